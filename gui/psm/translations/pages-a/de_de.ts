<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Genutzte Musikquellen</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interne Musik (SD-Karte)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiokanal</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Musikquelle Besonnungsstart</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Lautstärke Besonnungsstart</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikquelle Standby</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Lautstärke Standby</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Gerätebezeichnung Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Neue Gerätebezeichnung Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Präfixbezeichnung Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Neue Präfixbezeichnung Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX Testmodus</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX Entlüftungsmodus</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX Ausstoßmenge</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Ausstoßmenge in % (default 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabinenduft</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Sommerbetrieb / Winterbetrieb</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Winterbetrieb</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Sommerbetrieb</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Heizung Maximalwert</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatur in °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatur in °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Heizung Minimalwert</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatur in °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatur in °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Heizung Starttemperatur</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatur in °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatur in °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Raumtemperatur</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Warmluftrückführung</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Lüfternachlauf</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Zeit in Minuten (default 3Min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Körperlüfterautomatik</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Betriebsstunden zurücksetzen</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Reinigungsintervall</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Wechselintervall</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Betriebsstunden Niederdruck</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Wechselintervall Niederdruck: %1 Stunden</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Betriebsstunden Niederdruck zurücksetzen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Betriebsstunden Niederdruck zurückgesetzt</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Betriebsstunden Gesichtsbräuner</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Wechselintervall Gesichtsbräuner: %1 Stunden</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Betriebsstunden Gesichtsbräuner zurücksetzen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Betriebsstunden Gesichtsbräuner zurückgesetzt</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Betriebsstunden Schulterbräuner</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Wechselintervall Schulterbräuner: %1 Stunden</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Betriebsstunden Schulterbräuner zurücksetzen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Betriebsstunden Schulterbräuner zurückgesetzt</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Betriebsstunden Filter</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Wechselintervall Filter: %1 Stunden</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Betriebsstunden Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Betriebsstunden Filter zurückgesetzt</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Betriebsstunden Klimagerät</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Wechselintervall Klimagerät: %1 Stunden</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Betriebsstunden Klimagerät zurücksetzen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Betriebsstunden Klimagerät zurückgesetzt</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Gesamtbetriebsstunden</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Gesamtbetriebsstunden </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Gesamtbetriebsstunden zurückgesetzt</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Betriebsstunden Niederdruck Typ A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Betriebsstunden Niederdruck Typ B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Betriebsstunden BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation> zurücksetzen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Betriebsstunden BRUMIX zurückgesetzt</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Betriebsstunden AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Betriebsstunden AROMA zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiokanal</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmauswahl</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Ansteuerung der Studiokanäle</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Einstellungen Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® dauerhaft aktiv</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth® Präfix</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth® Kabinen-Nummer</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth ® Kabinen-Nummer</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Kabinen-Nummer eingeben</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Gerätebezeichnung Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiokanal</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interne Musik (SD-Karte)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiokanäle</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Studiokanal eingeben</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Ansteuerung der Studiokanäle</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Anzahl Studiokanäle</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Anzahl der Studiokanäle</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Anzahl der Studiokanäle eingeben. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studiokanal Standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Start Studiokanal Besonnung</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studiokanal Besonnung</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Genutzte Musikquellen</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikquelle Standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Musikquelle Besonnungsstart</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interne Musik (SD-Karte)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiokanäle</translation>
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
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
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
        <translation>Ohne Vorauswahl</translation>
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
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 Uhr</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Uhrzeit eingeben</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Datum eingeben (Tag / Monat / Jahr)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Sommer-/Winterbetrieb</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Winterbetrieb</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Sommerbetrieb</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Sommerbetrieb / Winterbetrieb</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Tastentöne</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Tastentöne (1 - 3) eingeben</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Lautstärke Tastentöne</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Reinigungsbestätigung</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - Login im Innendisplay inaktiv schalten</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Servicemeldungen verstecken</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Notabschaltzeit</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Notabschaltzeit in Minuten eingeben</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Aktivzeit Kundeneinstellungen</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Aktivzeit in Sekunde eingeben (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmauswahl</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Sensor Zielzeit</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Sensor Zielzeit in Minuten eingeben.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING Zeit</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>PRE-CONDITIONING Zeit in Minuten eingeben.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING Zeit</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>POST-CONDITIONING Zeit in Minuten eingeben.</translation>
    </message>
</context>
</TS>
