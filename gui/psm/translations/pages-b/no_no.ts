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
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskjerm</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skjerm for vifteetterløp</translation>
    </message>
</context>
</TS>
