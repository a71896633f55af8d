<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_gb">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>LANGUAGE VERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>MAIN CONTROL</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODE</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED CONTROL 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED CONTROL 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED CONTROL 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED CONTROL 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAM SELECT</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CONTROL CENTER</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KEY SOUND</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC CONTROL</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>VOICE CONTROL</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONFIGURATION CONTROL</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SKIN SENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT FAN CONTROL</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>EXTENSION CONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>CURRENT MONITORING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO CONTROL</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>REMOTE SERVICE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Master code</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Enter master code</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Change master code</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC card group</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Enter NFC card group</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Change NFC card group</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Software information</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Legal notices and licences</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the settings in the Professional Set-up Manager? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>All settings reset</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Used UV programs</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Message history</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Device status</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Factory operation</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Really activate this function? It can only be switched off with ServicePc! Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>The function has been activated!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Colour </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Select colour program</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Decorative lighting run time</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Enter time in minutes (1441 min = On)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Colour program</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Decorative lighting run time</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Day timer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Day timer Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Day timer Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Day timer Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Day timer Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Day timer Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Day timer Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Day timer Sunday</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Day timer</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Enter IP address</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Enter subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Enter default gateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Preferred DNS server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Enter preferred DNS server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternative DNS server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Enter alternative DNS server</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Device no.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Online connection (read)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Service mode (read/write)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Network properties</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Preferred DNS server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternative DNS server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC address</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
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
        <translation>Reset used UV programs</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the used UV programs? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Used UV programs reset</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Used UV programs</translation>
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
        <translation>Fan run-on screen</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Own picture / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane picture / video</translation>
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
        <translation>Sound</translation>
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
        <translation>Fan run-on screen</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Pictures / videos are being added.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB sticks cannot be read at the moment.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>The new Orvane pictures / videos do not fit on the SD card beside the existing ones. The existing ones are kept.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Not all of the studio's own pictures / videos on the USB stick fit on the SD card.</translation>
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
