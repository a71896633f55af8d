<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no_no">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPRÅKVERSJON</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HOVEDSTYRING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODE</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-STYRING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-STYRING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-STYRING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-STYRING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMVALG</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLLSENTER</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TASTELYD</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-STYRING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>STEMMESTYRING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURASJONSSTYRING</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HUDSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-VIFTESTYRING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UTVIDELSESSTYRING</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRØMOVERVÅKING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>LYDSTYRING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>FJERNSERVICE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Masterkode</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Angi masterkode</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Endre masterkode</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kortgruppe</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Angi NFC-kortgruppe</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Endre NFC-kortgruppe</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Programvareinformasjon</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridisk informasjon og lisenser</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vil du tilbakestille innstillingene i Professional Set-up Manager? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Alle innstillinger tilbakestilt</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Brukte UV-programmer</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Tilbakestill innstillinger</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Meldingshistorikk</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Enhetsstatus</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Fabrikkdrift</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Skal funksjonen virkelig aktiveres? Den kan bare slås av via ServicePc! Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funksjonen er aktivert!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Fargevalg</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Farge </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Velg fargeprogram</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Driftstid dekorbelysning</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Angi tid i minutter (1441 min = På)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Fargeprogram</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Fargevalg</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Driftstid dekorlys</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagstimer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>til</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dagstimer Mandag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dagstimer Tirsdag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Dagstimer Onsdag</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Dagstimer Torsdag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Dagstimer Fredag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dagstimer Lørdag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dagstimer Søndag</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagstimer</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Angi IP-adresse</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnett</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Angi subnett</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standard gateway</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Angi standard gateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Foretrukket DNS-server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Angi foretrukket DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Angi alternativ DNS-server</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Apparat nr.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Nettilkobling (lese)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Servicemodus (lese/skrive)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Nettverksegenskaper</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnett</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standard gateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Foretrukket DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-adresse</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Tilbakestill brukte UV-programmer</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vil du tilbakestille de brukte UV-programmene? Hold knappen inne i %1 sekunder.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Brukte UV-programmer tilbakestilt</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Brukte UV-programmer</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIV</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIV</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skjerm for vifteetterløp</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Eget bilde / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-bilde / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskjerm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skjerm for vifteetterløp</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Bilder / videoer legges til.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB-minnepinner kan ikke leses for øyeblikket.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Det er ikke plass til de nye Orvane-bildene / videoene ved siden av de eksisterende på SD-kortet. De eksisterende beholdes.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Ikke alle egne bilder / videoer fra USB-minnepinnen får plass på SD-kortet.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskjerm</translation>
    </message>
</context>
</TS>
