<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Izmantotie mūzikas avoti</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Iekšējā mūzika (SD karte)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijas kanāls</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Augstās frekvences</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basi</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Mūzikas avots seansa sākumā</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Skaļums seansa sākumā</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Mūzikas avots gaidstāvē</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Skaļums gaidstāvē</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® ierīces nosaukums</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Jauns Bluetooth® ierīces nosaukums: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth® nosaukuma prefikss</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Jauns Bluetooth® nosaukuma prefikss: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testa režīms</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX atgaisošanas režīms</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX izsmidzināmais daudzums</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Izsmidzināmais daudzums % (noklusējums 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabīnes aromāts</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Vasaras režīms / ziemas režīms</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Ziemas režīms</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Vasaras režīms</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Kondicionēšana</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Apkure</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Apkure maksimums</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatūra °F (maks. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatūra °C (maks. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Apkure minimums</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatūra °F (maks. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatūra °C (maks. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Apkures sākuma temperatūra</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatūra °F (maks. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatūra °C (maks. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Telpas temperatūra</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Siltā gaisa recirkulācija</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Ventilatora pēcdarbība</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minūtes</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Laiks minūtēs (noklusējums 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Ķermeņa ventilatora automātika</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Atiestatīt darba stundas</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> stundas</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Tīrīšanas intervāls</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Maiņas intervāls</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Darba stundas: zemspiediens</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Maiņas intervāls (zemspiediens): %1 stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Atiestatīt darba stundas: zemspiediens</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (zemspiediens)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: zemspiediens</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Darba stundas: sejas iedeguma lampa</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Maiņas intervāls (sejas iedeguma lampa): %1 stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Atiestatīt darba stundas: sejas iedeguma lampa</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (sejas iedeguma lampa)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: sejas iedeguma lampa</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Darba stundas: plecu iedeguma lampa</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Maiņas intervāls (plecu iedeguma lampa): %1 stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Atiestatīt darba stundas: plecu iedeguma lampa</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (plecu iedeguma lampa)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: plecu iedeguma lampa</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Darba stundas: filtrs</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Maiņas intervāls (filtrs): %1 stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Atiestatīt darba stundas: filtrs</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (filtrs)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: filtrs</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Darba stundas: kondicionieris</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Maiņas intervāls (kondicionieris): %1 stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Atiestatīt darba stundas: kondicionieris</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (kondicionieris)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: kondicionieris</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Kopējās darba stundas</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Kopējās darba stundas: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>atiestatīt</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt kopējās darba stundas? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Kopējās darba stundas atiestatītas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Darba stundas: zemspiediens tips A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Darba stundas: zemspiediens tips B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Darba stundas: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: atiestatīt</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (BRUMIX)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Darba stundas: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atiestatīt darba stundas (AROMA)? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Darba stundas atiestatītas: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Iekšējais</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijas kanāls</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmas izvēle</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Studijas kanālu vadība</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimāls</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulss</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Bluetooth® iestatījumi</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® vienmēr aktīvs</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth® prefikss</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth® kabīnes numurs</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth® kabīnes numurs</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Ievadiet kabīnes numuru</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® ierīces nosaukums</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimālais skaļums</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Augstās frekvences</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basi</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Iekšējais</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijas kanāls</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Iekšējā mūzika (SD karte)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimālais skaļums</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Augstās frekvences</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basi</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Studijas kanāli</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulss</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimāls</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Ievadiet studijas kanālu</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Studijas kanālu vadība</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Studijas kanālu skaits</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Studijas kanālu skaits</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Ievadiet studijas kanālu skaitu. (Maks. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studijas kanāls gaidstāvē</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studijas kanāls seansa sākumā</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studijas kanāls seansa laikā</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimālais skaļums</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Augstās frekvences</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basi</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Izmantotie mūzikas avoti</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Mūzikas avots gaidstāvē</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Mūzikas avots seansa sākumā</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Iekšējā mūzika (SD karte)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studijas kanāli</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
</context>
<context>
    <name>SoundVoiceGuideView</name>
    <message>
        <source>Voice Guide</source>
        <translation>Voice Guide</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Skaļums</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimālais skaļums</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Augstās frekvences</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basi</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationControllerPsm</name>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>Ohne Vorauswahl</source>
        <translation>Bez iepriekšējas izvēles</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationView</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Ievadiet laiku</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Ievadiet datumu (diena / mēnesis / gads)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Vasaras/ziemas laiks</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Ziemas režīms</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Vasaras režīms</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Vasaras režīms / ziemas režīms</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Taustiņu skaņas</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Ievadiet taustiņu skaņu (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Taustiņu skaņu skaļums</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Tīrīšanas apstiprinājums</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - atspējot pieteikšanos iekšējā displejā</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Slēpt servisa ziņojumus</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Avārijas izslēgšanas laiks</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Ievadiet avārijas izslēgšanas laiku minūtēs</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Klienta iestatījumu aktīvais laiks</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Ievadiet aktīvo laiku sekundēs (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmas izvēle</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Sensora mērķa laiks</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Ievadiet sensora mērķa laiku minūtēs.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING laiks</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Ievadiet PRE-CONDITIONING laiku minūtēs.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING laiks</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Ievadiet POST-CONDITIONING laiku minūtēs.</translation>
    </message>
</context>
</TS>
