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
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welcome Screen</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Lüfternachlauf Screen</translation>
    </message>
</context>
</TS>
