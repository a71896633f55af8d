<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Korišteni izvori glazbe</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interna glazba (SD kartica)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijski kanal</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Visoki tonovi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Izvor glazbe na početku sesije</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Glasnoća na početku sesije</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Izvor glazbe u stanju pripravnosti</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Glasnoća u stanju pripravnosti</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Naziv uređaja Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Novi naziv uređaja Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Prefiks naziva Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Novi prefiks naziva Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testni način</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX način odzračivanja</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX količina raspršivanja</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Količina raspršivanja u % (zadano 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Miris kabine</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Ljetni / zimski način</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Zimski način</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Ljetni način</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimatizacija</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Grijanje</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Grijanje maksimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatura u °F (maks. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatura u °C (maks. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Grijanje minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatura u °F (maks. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatura u °C (maks. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Grijanje početna temperatura</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatura u °F (maks. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatura u °C (maks. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Sobna temperatura</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Povrat toplog zraka</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Naknadni rad ventilatora</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Vrijeme u minutama (zadano 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatika ventilatora tijela</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Sati</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Poništi radne sate</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Interval čišćenja</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Interval zamjene</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Radni sati: niski tlak</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Interval zamjene (niski tlak): %1 h</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Poništi radne sate: niski tlak</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (niski tlak)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Radni sati poništeni: niski tlak</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Radni sati: solarij za lice</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Interval zamjene (solarij za lice): %1 h</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Poništi radne sate: solarij za lice</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (solarij za lice)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Radni sati poništeni: solarij za lice</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Radni sati: solarij za ramena</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Interval zamjene (solarij za ramena): %1 h</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Poništi radne sate: solarij za ramena</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (solarij za ramena)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Radni sati poništeni: solarij za ramena</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Radni sati: filtar</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Interval zamjene (filtar): %1 h</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Poništi radne sate: filtar</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (filtar)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Radni sati poništeni: filtar</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Radni sati: klima-uređaj</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Interval zamjene (klima-uređaj): %1 h</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Poništi radne sate: klima-uređaj</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (klima-uređaj)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Radni sati poništeni: klima-uređaj</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Ukupni radni sati</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Ukupni radni sati: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>poništi</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti ukupne radne sate? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Ukupni radni sati poništeni</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Radni sati: niski tlak tip A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Radni sati: niski tlak tip B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Radni sati: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: poništi</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (BRUMIX)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Radni sati poništeni: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Radni sati: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti radne sate (AROMA)? Držite tipku pritisnutom %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Radni sati poništeni: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijski kanal</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Početna</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Odabir programa</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Upravljanje studijskim kanalima</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimalno</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impuls</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Postavke Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® uvijek aktivan</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Prefiks Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Broj kabine Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Broj kabine Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Unesite broj kabine</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Naziv uređaja Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimalna glasnoća</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Visoki tonovi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijski kanal</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interna glazba (SD kartica)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimalna glasnoća</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Visoki tonovi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Studijski kanali</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimalno</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Unesite studijski kanal</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Upravljanje studijskim kanalima</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Broj studijskih kanala</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Broj studijskih kanala</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Unesite broj studijskih kanala. (Maks. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studijski kanal u pripravnosti</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studijski kanal na početku sesije</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studijski kanal tijekom sesije</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimalna glasnoća</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Visoki tonovi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Korišteni izvori glazbe</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Izvor glazbe u stanju pripravnosti</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Izvor glazbe na početku sesije</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interna glazba (SD kartica)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studijski kanali</translation>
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
        <translation>Glasnoća</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimalna glasnoća</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Visoki tonovi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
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
        <translation>Bez predodabira</translation>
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
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Unesite vrijeme</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Unesite datum (dan / mjesec / godina)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Ljetno/zimsko vrijeme</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Zimski način</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Ljetni način</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Ljetni / zimski način</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Tonovi tipki</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Unesite ton tipki (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Glasnoća tonova tipki</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Potvrda čišćenja</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - onemogući prijavu na unutarnjem zaslonu</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Sakrij servisne poruke</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Vrijeme isključenja u nuždi</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Unesite vrijeme isključenja u nuždi u minutama</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Aktivno vrijeme korisničkih postavki</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Unesite aktivno vrijeme u sekundama (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Odabir programa</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Ciljno vrijeme senzora</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Unesite ciljno vrijeme senzora u minutama.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Vrijeme PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Unesite vrijeme PRE-CONDITIONING u minutama.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Vrijeme POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Unesite vrijeme POST-CONDITIONING u minutama.</translation>
    </message>
</context>
</TS>
