<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_hu">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>NYELVI VÁLTOZAT</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>FŐVEZÉRLÉS</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>CSOMÓPONT</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-VEZÉRLÉS 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-VEZÉRLÉS 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-VEZÉRLÉS 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-VEZÉRLÉS 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMVÁLASZTÁS</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>VEZÉRLŐKÖZPONT</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>BILLENTYŰHANG</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-VEZÉRLÉS</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>BESZÉDVEZÉRLÉS</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURÁCIÓS VEZÉRLÉS</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>BŐRÉRZÉKELŐ</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILÁTORVEZÉRLÉS</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>BŐVÍTŐ VEZÉRLŐ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>KIJELZŐ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>ÁRAMFELÜGYELET</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>HANGVEZÉRLÉS</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>TÁVSZERVIZ</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Mesterkód</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mesterkód megadása</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Mesterkód módosítása</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kártyacsoport</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>NFC-kártyacsoport megadása</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>NFC-kártyacsoport módosítása</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Szoftverinformációk</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Jogi nyilatkozatok és licencek</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Üdvözlőképernyő</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilátor utánfutás képernyő</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Képek / videók hozzáadása folyamatban.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Ismétlés</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Saját kép / videó</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane kép / videó</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Üdvözlőképernyő</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilátor utánfutás képernyő</translation>
    </message>
</context>
</TS>
