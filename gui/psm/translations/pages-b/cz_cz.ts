<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cz_cz">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>JAZYKOVÁ VERZE</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HLAVNÍ ŘÍZENÍ</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>UZEL</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>ŘÍZENÍ LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>ŘÍZENÍ LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>ŘÍZENÍ LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>ŘÍZENÍ LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>VOLBA PROGRAMU</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>ŘÍDICÍ CENTRUM</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ZVUK TLAČÍTEK</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>ŘÍZENÍ NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>HLASOVÉ OVLÁDÁNÍ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>ŘÍZENÍ KONFIGURACE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>KOŽNÍ SENZOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>ŘÍZENÍ VENTILÁTORU FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>ROZŠIŘUJÍCÍ ŘADIČ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLEJ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>HLÍDÁNÍ PROUDU</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>ŘÍZENÍ ZVUKU</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>VZDÁLENÝ SERVIS</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Hlavní kód</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Zadejte hlavní kód</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Změnit hlavní kód</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Skupina karet NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Zadejte skupinu karet NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Změnit skupinu karet NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informace o softwaru</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Právní upozornění a licence</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Uvítací obrazovka</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Obrazovka doběhu ventilátoru</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Přidávají se obrázky / videa.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Smyčka</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Vlastní obrázek / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Obrázek / video Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Uvítací obrazovka</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Obrazovka doběhu ventilátoru</translation>
    </message>
</context>
</TS>
