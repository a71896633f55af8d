<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_lv">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VALODAS VERSIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>GALVENĀ VADĪBA</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>MEZGLS</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED VADĪBA 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED VADĪBA 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED VADĪBA 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED VADĪBA 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMAS IZVĒLE</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>VADĪBAS CENTRS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TAUSTIŅU SKAŅA</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC VADĪBA</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>BALSS VADĪBA</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURĀCIJAS VADĪBA</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ĀDAS SENSORS</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILATORA VADĪBA</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>PAPLAŠINĀJUMA KONTROLIERIS</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLEJS</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRĀVAS UZRAUDZĪBA</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO VADĪBA</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>SARGTAIMERIS</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ATTĀLINĀTĀ APKOPE</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Galvenais kods</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ievadiet galveno kodu</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Mainīt galveno kodu</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC karšu grupa</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Ievadiet NFC karšu grupu</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Mainīt NFC karšu grupu</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Programmatūras informācija</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridiskā informācija un licences</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Sveiciena ekrāns</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilatora pēcdarbības ekrāns</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Attēli / video tiek pievienoti.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Cilpa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Skaņa</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Savs attēls / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane attēls / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Sveiciena ekrāns</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilatora pēcdarbības ekrāns</translation>
    </message>
</context>
</TS>
