<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Använda musikkällor</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Intern musik (SD-kort)</translation>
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
        <translation>Diskant</translation>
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
        <translation>Musikkälla vid passtart</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volym vid passtart</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikkälla i standby</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volym i standby</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-enhetsnamn</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nytt Bluetooth®-enhetsnamn: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth®-namnprefix</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nytt Bluetooth®-namnprefix: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testläge</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX avluftningsläge</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX spraymängd</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Spraymängd i % (standard 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Hyttdoft</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Sommardrift / vinterdrift</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Vinterdrift</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Sommardrift</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimatanläggning</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Värme</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Värme maxvärde</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatur i °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatur i °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Värme minvärde</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatur i °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatur i °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Värme starttemperatur</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatur i °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatur i °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Rumstemperatur</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Varmluftsåterföring</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Fläktefterkörning</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minuter</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Tid i minuter (standard 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatisk kroppsfläkt</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Återställ drifttimmar</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> timmar</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Rengöringsintervall</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Bytesintervall</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Drifttimmar lågtryck</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Bytesintervall lågtryck: %1 timmar</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Återställ drifttimmar lågtryck</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar lågtryck? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Drifttimmar lågtryck återställda</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Drifttimmar ansiktssolarium</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Bytesintervall ansiktssolarium: %1 timmar</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Återställ drifttimmar ansiktssolarium</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar ansiktssolarium? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Drifttimmar ansiktssolarium återställda</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Drifttimmar axelsolarium</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Bytesintervall axelsolarium: %1 timmar</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Återställ drifttimmar axelsolarium</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar axelsolarium? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Drifttimmar axelsolarium återställda</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Drifttimmar filter</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Bytesintervall filter: %1 timmar</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Återställ drifttimmar filter</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar filter? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Drifttimmar filter återställda</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Drifttimmar klimaanläggning</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Bytesintervall klimaanläggning: %1 timmar</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Återställ drifttimmar klimaanläggning</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar klimaanläggning? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Drifttimmar klimaanläggning återställda</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Totala drifttimmar</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Totala drifttimmar: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>återställ</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa de totala drifttimmarna? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Totala drifttimmar återställda</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Drifttimmar lågtryck typ A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Drifttimmar lågtryck typ B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Drifttimmar BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: återställ</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar BRUMIX? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Drifttimmar BRUMIX återställda</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Drifttimmar AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Återställa drifttimmar AROMA? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Drifttimmar AROMA återställda</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programval</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Styrning av studiokanaler</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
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
        <translation>Bluetooth®-inställningar</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® alltid aktiv</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth®-prefix</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth®-hyttnummer</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth®-hyttnummer</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Ange hyttnummer</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-enhetsnamn</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximal volym</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Diskant</translation>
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
        <translation>Av</translation>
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
        <translation>Intern musik (SD-kort)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximal volym</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Diskant</translation>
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
        <translation>Studiokanaler</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Ange studiokanal</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Styrning av studiokanaler</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Antal studiokanaler</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Antal studiokanaler</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Ange antal studiokanaler. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studiokanal i standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studiokanal vid passtart</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studiokanal under pass</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximal volym</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Diskant</translation>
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
        <translation>Använda musikkällor</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikkälla i standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Musikkälla vid passtart</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Intern musik (SD-kort)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiokanaler</translation>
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
        <translation>Volym</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximal volym</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Diskant</translation>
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
        <translation>Utan förval</translation>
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
        <translation>Tid</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Ange tid</translation>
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
        <translation>Ange datum (dag / månad / år)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Sommar-/vintertid</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Vinterdrift</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Sommardrift</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Sommardrift / vinterdrift</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Knappljud</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Ange knappljud (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Knappljudens volym</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Rengöringsbekräftelse</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - inaktivera inloggning på den inre displayen</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Dölj servicemeddelanden</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Nödavstängningstid</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Ange nödavstängningstid i minuter</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Aktiv tid för kundinställningar</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Ange aktiv tid i sekunder (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programval</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Sensor måltid</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Ange sensorns måltid i minuter.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING tid</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Ange PRE-CONDITIONING tid i minuter.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING tid</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Ange POST-CONDITIONING tid i minuter.</translation>
    </message>
</context>
</TS>
