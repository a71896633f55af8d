<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_ro">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSIUNE LIMBĂ</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>COMANDĂ PRINCIPALĂ</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NOD</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>COMANDĂ LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>COMANDĂ LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>COMANDĂ LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>COMANDĂ LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELECTARE PROGRAM</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRU DE COMANDĂ</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SUNET TASTE</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>COMANDĂ NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>COMANDĂ VOCALĂ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>COMANDĂ CONFIGURARE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENZOR PIELE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>COMANDĂ VENTILATOR FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLER DE EXTENSIE</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>AFIȘAJ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITORIZARE CURENT</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>COMANDĂ AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICE LA DISTANȚĂ</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Cod master</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introduceți codul master</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Schimbați codul master</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grup carduri NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Introduceți grupul de carduri NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Schimbați grupul de carduri NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informații software</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Note juridice și licențe</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecran de bun venit</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecran post-ventilare</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Se adaugă imagini / videoclipuri.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Buclă</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Imagine / video proprie</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Imagine / video Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecran de bun venit</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecran post-ventilare</translation>
    </message>
</context>
</TS>
