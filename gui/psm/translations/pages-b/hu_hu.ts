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
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja a Professional Set-up Manager beállításait? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Minden beállítás visszaállítva</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Használt UV-programok</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Beállítások visszaállítása</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Üzenetelőzmények</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Készülék állapota</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Gyári üzem</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Valóban bekapcsolja a funkciót? Kikapcsolni csak ServicePc-vel lehet! Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>A funkció bekapcsolva!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Színválasztás</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Szín </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Színprogram kiválasztása</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Díszvilágítás működési ideje</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Adja meg az időt percben (1441 perc = Be)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Színprogram</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Színválasztás</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Díszfény működési ideje</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Napi időzítő</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>ettől</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>eddig</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Napi időzítő Hétfő</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Napi időzítő Kedd</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Napi időzítő Szerda</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Napi időzítő Csütörtök</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Napi időzítő Péntek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Napi időzítő Szombat</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Napi időzítő Vasárnap</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Napi időzítő</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>IP-cím megadása</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Alhálózat</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Alhálózat megadása</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Alapértelmezett átjáró</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Alapértelmezett átjáró megadása</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Elsődleges DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Elsődleges DNS-kiszolgáló megadása</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Másodlagos DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Másodlagos DNS-kiszolgáló megadása</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Hálózati beállítások</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Készülékszám</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Online kapcsolat (olvasás)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Szervizmód (olvasás/írás)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Hálózati beállítások</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Hálózati tulajdonságok</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Alhálózat</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Alapértelmezett átjáró</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Elsődleges DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Másodlagos DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-cím</translation>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Használt UV-programok nullázása</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Nullázza a használt UV-programokat? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Használt UV-programok nullázva</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Használt UV-programok</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>ÉRZÉKENY</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>KÖZEPES</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENZÍV</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nullázás</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilátor utánfutás képernyő</translation>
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
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Az USB-meghajtók jelenleg nem olvashatók.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Az új Orvane képek / videók nem férnek el az SD-kártyán a meglévők mellett. A meglévők megmaradnak.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Az USB-meghajtó saját képei / videói nem férnek el mind az SD-kártyán.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Üdvözlőképernyő</translation>
    </message>
</context>
</TS>
