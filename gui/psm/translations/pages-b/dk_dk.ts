<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dk_dk">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPROGVERSION</translation>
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
        <translation>KONTROLCENTER</translation>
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
        <translation>KONFIGURATIONSSTYRING</translation>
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
        <translation>FT-BLÆSERSTYRING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UDVIDELSESSTYRING</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRØMOVERVÅGNING</translation>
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
        <translation>Tilbage</translation>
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
        <translation>Indtast masterkode</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Skift masterkode</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kortgruppe</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Indtast NFC-kortgruppe</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Skift NFC-kortgruppe</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Softwareoplysninger</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridiske oplysninger og licenser</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskærm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skærm for blæserefterløb</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Billeder / videoer tilføjes.</translation>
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
        <translation>Eget billede / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-billede / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskærm</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skærm for blæserefterløb</translation>
    </message>
</context>
</TS>
