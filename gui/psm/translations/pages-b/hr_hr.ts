<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_hr">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>JEZIČNA VERZIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>GLAVNO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>ČVOR</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED UPRAVLJANJE 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED UPRAVLJANJE 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED UPRAVLJANJE 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED UPRAVLJANJE 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>ODABIR PROGRAMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLNI CENTAR</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ZVUK TIPKI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC UPRAVLJANJE</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>GLASOVNO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>UPRAVLJANJE KONFIGURACIJOM</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENZOR KOŽE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>UPRAVLJANJE VENTILATOROM FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UPRAVLJAČ PROŠIRENJA</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ZASLON</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>NADZOR STRUJE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>DALJINSKI SERVIS</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Početna</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Glavni kod</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Unesite glavni kod</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Promijenite glavni kod</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grupa NFC kartica</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Unesite grupu NFC kartica</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Promijenite grupu NFC kartica</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informacije o softveru</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Pravne napomene i licence</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Zaslon dobrodošlice</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Zaslon naknadnog rada ventilatora</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Dodaju se slike / videozapisi.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Ponavljanje</translation>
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
        <translation>Vlastita slika / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane slika / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Zaslon dobrodošlice</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Zaslon naknadnog rada ventilatora</translation>
    </message>
</context>
</TS>
