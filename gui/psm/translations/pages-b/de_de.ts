<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_de">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPRACHVERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HAUPTSTEUERUNG</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>KNOTEN</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-STEUERUNG 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-STEUERUNG 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-STEUERUNG 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-STEUERUNG 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMWAHL</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>BEDIENZENTRALE</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TASTENTON</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-STEUERUNG</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>SPRACHSTEUERUNG</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATIONSSTEUERUNG</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HAUTSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-LÜFTERSTEUERUNG</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>ERWEITERUNGSSTEUERUNG</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STROMÜBERWACHUNG</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIOSTEUERUNG</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>FERNWARTUNG</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Mastercode</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mastercode eingeben</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Mastercode ändern</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC Kartenkreis</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>NFC Kartenkreis eingeben</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>NFC Kartenkreis ändern</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Softwareinformationen</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Rechtliche Hinweise und Lizenzen</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Alle Einstellungen zurückgesetzt</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Genutzte UV-Programme</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Meldungen Historie</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Bräunerstatus</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Werksbetrieb</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Die Funktion wurde aktiviert!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Farbauswahl </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Farbprogramm auswählen</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Laufzeit Dekorbeleuchtung</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Zeit in Minuten eingeben (1441min = On)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Farbprogramm</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Laufzeit Dekorleuchtung</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Tagestimer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>von</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Tagestimer Montag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Tagestimer Dienstag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Tagestimer Mittwoch</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Tagestimer Donnerstag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Tagestimer Freitag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Tagestimer Samstag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Tagestimer Sonntag</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Tagestimer</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>SUB-Net</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>SUB-Net eingeben</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standard Gateway</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Standard Gateway eingeben</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Bevorzugter DNS-Server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Bevorzugter DNS-Server eingeben</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativer DNS-Server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Alternativer DNS-Server eingeben</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Netzwerk Einstellungen</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Geräte Nr.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Online Verbindung (Lesen)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Service Modus (Lesen/Schreiben)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Netzwerk Einstellungen</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Netzwerk Eigenschaften</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>SUB-Net</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standard Gateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Bevorzugter DNS-Server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativer DNS-Server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Mac-Adresse</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Genutzte UV-Programme zurücksetzen</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Genutzte UV-Programme zurückgesetzt</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Genutzte UV-Programme</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Lüfternachlauf Screen</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Eigenes Bild / Video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane Bild / Video</translation>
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
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welcome Screen</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Lüfternachlauf Screen</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Bilder / Videos werden hinzugefügt.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB-Sticks können zurzeit nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welcome Screen</translation>
    </message>
</context>
</TS>
