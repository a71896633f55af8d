<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_nl">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>TAALVERSIE</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HOOFDBESTURING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>KNOOPPUNT</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-BESTURING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-BESTURING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-BESTURING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-BESTURING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMAKEUZE</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>BEDIENINGSCENTRUM</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TOETSGELUID</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-BESTURING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>SPRAAKBESTURING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONFIGURATIEBESTURING</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HUIDSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-VENTILATORBESTURING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UITBREIDINGSCONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STROOMBEWAKING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIOBESTURING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICE OP AFSTAND</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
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
        <translation>Mastercode invoeren</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Mastercode wijzigen</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kaartgroep</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>NFC-kaartgroep invoeren</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>NFC-kaartgroep wijzigen</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Software-informatie</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridische informatie en licenties</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welkomstscherm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Scherm ventilatornaloop</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Afbeeldingen / video's worden toegevoegd.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Eigen afbeelding / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-afbeelding / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welkomstscherm</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Scherm ventilatornaloop</translation>
    </message>
</context>
</TS>
