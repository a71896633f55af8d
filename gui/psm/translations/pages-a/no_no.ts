<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Brukte musikkilder</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Intern musikk (SD-kort)</translation>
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
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Musikkilde ved øktstart</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Lydstyrke ved øktstart</translation>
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
        <translation>Bluetooth®-enhetsnavn</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nytt Bluetooth®-enhetsnavn: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth®-navneprefiks</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nytt Bluetooth®-navneprefiks: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testmodus</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX luftemodus</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX sprøytemengde</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Sprøytemengde i % (standard 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabinduft</translation>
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
        <translation>Klimaanlegg</translation>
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
        <translation>Romtemperatur</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Varmluftresirkulering</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Viftens etterløp</translation>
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
        <translation>Automatisk kroppsvifte</translation>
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
        <translation>Tilbakestill driftstimer</translation>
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
        <translation>Rengjøringsintervall</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Bytteintervall</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Driftstimer lavtrykk</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Bytteintervall lavtrykk: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Tilbakestill driftstimer lavtrykk</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer lavtrykk? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Driftstimer lavtrykk tilbakestilt</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Driftstimer ansiktssolarium</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Bytteintervall ansiktssolarium: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Tilbakestill driftstimer ansiktssolarium</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer ansiktssolarium? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Driftstimer ansiktssolarium tilbakestilt</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Driftstimer skuldersolarium</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Bytteintervall skuldersolarium: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Tilbakestill driftstimer skuldersolarium</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer skuldersolarium? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Driftstimer skuldersolarium tilbakestilt</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Driftstimer filter</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Bytteintervall filter: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Tilbakestill driftstimer filter</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer filter? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Driftstimer filter tilbakestilt</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Driftstimer klimaanlegg</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Bytteintervall klimaanlegg: %1 timer</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Tilbakestill driftstimer klimaanlegg</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer klimaanlegg? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Driftstimer klimaanlegg tilbakestilt</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Totale driftstimer</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Totale driftstimer: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>tilbakestill</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille totale driftstimer? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Totale driftstimer tilbakestilt</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Driftstimer lavtrykk type A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Driftstimer lavtrykk type B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Driftstimer BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: tilbakestill</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer BRUMIX? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Driftstimer BRUMIX tilbakestilt</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Driftstimer AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Tilbakestille driftstimer AROMA? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Driftstimer AROMA tilbakestilt</translation>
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
        <translation>Tilbake</translation>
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
        <translation>Styring av studiokanaler</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Desimal</translation>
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
        <translation>Bluetooth®-innstillinger</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® alltid aktiv</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth®-prefiks</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth®-kabinnummer</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth®-kabinnummer</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Angi kabinnummer</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-enhetsnavn</translation>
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
        <translation>Bass</translation>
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
        <translation>Intern musikk (SD-kort)</translation>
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
        <translation>Bass</translation>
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
        <translation>Desimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Angi studiokanal</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Styring av studiokanaler</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Antall studiokanaler</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Antall studiokanaler</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Angi antall studiokanaler. (Maks. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studiokanal i standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studiokanal ved øktstart</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studiokanal under økt</translation>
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
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Brukte musikkilder</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Musikkilde i standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Musikkilde ved øktstart</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Intern musikk (SD-kort)</translation>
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
        <translation>Uten forhåndsvalg</translation>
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
        <translation>Klokkeslett</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Angi klokkeslett</translation>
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
        <translation>Angi dato (dag / måned / år)</translation>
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
        <translation>Angi tastetone (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Tastetonenes lydstyrke</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Rengjøringsbekreftelse</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - deaktiver innlogging på det indre displayet</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Skjul servicemeldinger</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Nødstopptid</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Angi nødstopptid i minutter</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Aktiv tid for kundeinnstillinger</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Angi aktiv tid i sekunder (20-500)</translation>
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
        <translation>Angi sensorens måltid i minutter.</translation>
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
        <translation>Angi PRE-CONDITIONING tid i minutter.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING tid</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Angi POST-CONDITIONING tid i minutter.</translation>
    </message>
</context>
</TS>
