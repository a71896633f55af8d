<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ee_ee">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>KEELEVERSIOON</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>PEAJUHTIMINE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>SÕLM</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-JUHTIMINE 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-JUHTIMINE 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-JUHTIMINE 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-JUHTIMINE 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMIVALIK</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>JUHTIMISKESKUS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KLAHVIHELI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-JUHTIMINE</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>HÄÄLJUHTIMINE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATSIOONI JUHTIMINE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>NAHAANDUR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILAATORI JUHTIMINE</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>LAIENDUSKONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>EKRAAN</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>VOOLU JÄLGIMINE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>HELIJUHTIMINE</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>VALVETAIMER</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>KAUGHOOLDUS</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Peakood</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Sisesta peakood</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Muuda peakoodi</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kaardigrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Sisesta NFC-kaardigrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Muuda NFC-kaardigruppi</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Tarkvarateave</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Õigusteave ja litsentsid</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Tervituskuva</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilaatori järeltöö kuva</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Pilte / videoid lisatakse.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Kordus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Oma pilt / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane pilt / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Tervituskuva</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilaatori järeltöö kuva</translation>
    </message>
</context>
</TS>
