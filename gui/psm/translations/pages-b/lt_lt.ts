<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_lt">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>KALBOS VERSIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>PAGRINDINIS VALDIKLIS</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>MAZGAS</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED VALDIKLIS 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED VALDIKLIS 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED VALDIKLIS 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED VALDIKLIS 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMOS PASIRINKIMAS</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>VALDYMO CENTRAS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>MYGTUKŲ GARSAS</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC VALDIKLIS</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>BALSO VALDYMAS</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGŪRACIJOS VALDIKLIS</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ODOS JUTIKLIS</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILIATORIAUS VALDIKLIS</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>IŠPLĖTIMO VALDIKLIS</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>EKRANAS</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>SROVĖS STEBĖJIMAS</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>GARSO VALDIKLIS</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>SARGINIS LAIKMATIS</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>NUOTOLINIS APTARNAVIMAS</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Pagrindinis kodas</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Įveskite pagrindinį kodą</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Keisti pagrindinį kodą</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC kortelių grupė</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Įveskite NFC kortelių grupę</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Keisti NFC kortelių grupę</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Programinės įrangos informacija</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Teisinė informacija ir licencijos</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Pasveikimo ekranas</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventiliatoriaus papildomo veikimo ekranas</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Pridedami paveikslėliai / vaizdo įrašai.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Kartojimas</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Garsas</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Savas paveikslėlis / vaizdo įrašas</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane paveikslėlis / vaizdo įrašas</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Pasveikimo ekranas</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventiliatoriaus papildomo veikimo ekranas</translation>
    </message>
</context>
</TS>
