<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_pl">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>WERSJA JĘZYKOWA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>STEROWANIE GŁÓWNE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>WĘZEŁ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>STEROWANIE LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>STEROWANIE LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>STEROWANIE LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>STEROWANIE LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>WYBÓR PROGRAMU</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRUM STEROWANIA</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>DŹWIĘK PRZYCISKÓW</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>STEROWANIE NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>STEROWANIE GŁOSOWE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>STEROWANIE KONFIGURACJĄ</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>CZUJNIK SKÓRY</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>STEROWANIE WENTYLATOREM FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>KONTROLER ROZSZERZEŃ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>WYŚWIETLACZ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITOROWANIE PRĄDU</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>STEROWANIE AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERWIS ZDALNY</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Kod główny</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Wprowadź kod główny</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Zmień kod główny</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grupa kart NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Wprowadź grupę kart NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Zmień grupę kart NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informacje o oprogramowaniu</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Informacje prawne i licencje</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ekran wybiegu wentylatora</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Dodawanie obrazów / filmów.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Własny obraz / film</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Obraz / film Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ekran wybiegu wentylatora</translation>
    </message>
</context>
</TS>
