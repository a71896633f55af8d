<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_it">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSIONE LINGUA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>CONTROLLO PRINCIPALE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODO</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>CONTROLLO LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>CONTROLLO LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>CONTROLLO LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>CONTROLLO LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELEZIONE PROGRAMMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRO DI CONTROLLO</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SUONO TASTI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>CONTROLLO NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>CONTROLLO VOCALE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONTROLLO CONFIGURAZIONE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENSORE PELLE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>CONTROLLO VENTOLA FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLLER DI ESPANSIONE</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITORAGGIO CORRENTE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>CONTROLLO AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ASSISTENZA REMOTA</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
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
        <translation>Codice master</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Inserire il codice master</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Modificare il codice master</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Gruppo carte NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Inserire il gruppo carte NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Modificare il gruppo carte NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informazioni software</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Note legali e licenze</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Schermata di benvenuto</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Schermata post-ventilazione</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Aggiunta di immagini / video in corso.</translation>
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
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Immagine / video propri</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Immagine / video Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Schermata di benvenuto</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Schermata post-ventilazione</translation>
    </message>
</context>
</TS>
