<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Anvendte musikkilder</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Intern musik (SD-kort)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiekanal</translation>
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
        <translation>Musikkilde ved sessionsstart</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Lydstyrke ved sessionsstart</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikkilde i standby</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Lydstyrke i standby</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-enhedsnavn</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nyt Bluetooth®-enhedsnavn: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth®-navnepræfiks</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nyt Bluetooth®-navnepræfiks: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testtilstand</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX udluftningstilstand</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX sprøjtemængde</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Sprøjtemængde i % (standard 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabineduft</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Sommerdrift / vinterdrift</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Vinterdrift</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Sommerdrift</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimaanlæg</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Varme</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Varme maksimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatur i °F (maks. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatur i °C (maks. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Varme minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatur i °F (maks. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatur i °C (maks. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Varme starttemperatur</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatur i °F (maks. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatur i °C (maks. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Rumtemperatur</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Varmluftrecirkulering</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Ventilatorefterløb</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutter</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Tid i minutter (standard 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatisk kropsventilator</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Nulstil driftstimer</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> timer</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Rengøringsinterval</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Udskiftningsinterval</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Driftstimer lavtryk</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Udskiftningsinterval lavtryk: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Nulstil driftstimer lavtryk</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer lavtryk? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Driftstimer lavtryk nulstillet</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Driftstimer ansigtssolarie</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Udskiftningsinterval ansigtssolarie: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Nulstil driftstimer ansigtssolarie</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer ansigtssolarie? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Driftstimer ansigtssolarie nulstillet</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Driftstimer skuldersolarie</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Udskiftningsinterval skuldersolarie: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Nulstil driftstimer skuldersolarie</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer skuldersolarie? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Driftstimer skuldersolarie nulstillet</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Driftstimer filter</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Udskiftningsinterval filter: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Nulstil driftstimer filter</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer filter? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Driftstimer filter nulstillet</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Driftstimer klimaanlæg</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Udskiftningsinterval klimaanlæg: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Nulstil driftstimer klimaanlæg</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer klimaanlæg? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Driftstimer klimaanlæg nulstillet</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Samlede driftstimer</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Samlede driftstimer: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>nulstil</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil de samlede driftstimer? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Samlede driftstimer nulstillet</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Driftstimer lavtryk type A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Driftstimer lavtryk type B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Driftstimer BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: nulstil</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer BRUMIX? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Driftstimer BRUMIX nulstillet</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Driftstimer AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nulstil driftstimer AROMA? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Driftstimer AROMA nulstillet</translation>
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
        <translation>Studiekanal</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Tilbage</translation>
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
        <translation>Programvalg</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Styring af studiekanaler</translation>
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
        <translation>Bluetooth®-indstillinger</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® altid aktiv</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth®-præfiks</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth®-kabinenummer</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth®-kabinenummer</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Indtast kabinenummer</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-enhedsnavn</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimal lydstyrke</translation>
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
        <translation>Fra</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiekanal</translation>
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
        <translation>Maksimal lydstyrke</translation>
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
        <translation>Studiekanaler</translation>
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
        <translation>Indtast studiekanal</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Styring af studiekanaler</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Antal studiekanaler</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Antal studiekanaler</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Indtast antal studiekanaler. (Maks. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studiekanal i standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studiekanal ved sessionsstart</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studiekanal under session</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimal lydstyrke</translation>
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
        <translation>Anvendte musikkilder</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikkilde i standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Musikkilde ved sessionsstart</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Intern musik (SD-kort)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiekanaler</translation>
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
        <translation>Lydstyrke</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimal lydstyrke</translation>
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
        <translation>Uden forvalg</translation>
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
        <translation>Klokkeslæt</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Indtast klokkeslæt</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 t</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 t</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Indtast dato (dag / måned / år)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Sommer-/vintertid</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Vinterdrift</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Sommerdrift</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Sommerdrift / vinterdrift</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Tastetoner</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Indtast tastetone (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Tastetonernes lydstyrke</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Rengøringsbekræftelse</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - deaktiver login på det indvendige display</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Skjul servicemeddelelser</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Nødstoptid</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Indtast nødstoptid i minutter</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Aktiv tid for kundeindstillinger</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Indtast aktiv tid i sekunder (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programvalg</translation>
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
        <translation>Indtast sensorens måltid i minutter.</translation>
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
        <translation>Indtast PRE-CONDITIONING tid i minutter.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING tid</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Indtast POST-CONDITIONING tid i minutter.</translation>
    </message>
</context>
</TS>
