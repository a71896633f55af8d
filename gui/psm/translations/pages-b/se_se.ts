<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="se_se">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPRÅKVERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HUVUDSTYRNING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NOD</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-STYRNING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-STYRNING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-STYRNING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-STYRNING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMVAL</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLLCENTER</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KNAPPLJUD</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-STYRNING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>RÖSTSTYRNING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATIONSSTYRNING</translation>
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
        <translation>FT-FLÄKTSTYRNING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>EXPANSIONSSTYRNING</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRÖMÖVERVAKNING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>LJUDSTYRNING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>FJÄRRSERVICE</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Masterkod</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ange masterkod</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Ändra masterkod</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kortgrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Ange NFC-kortgrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Ändra NFC-kortgrupp</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Programvaruinformation</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridisk information och licenser</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Välkomstskärm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skärm för fläktefterkörning</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Bilder / videor läggs till.</translation>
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
        <translation>Ljud</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Egen bild / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-bild / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Välkomstskärm</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skärm för fläktefterkörning</translation>
    </message>
</context>
</TS>
