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
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Obnovit nastavení v Professional Set-up Manager? Podržte tlačítko %1 sekund.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Všechna nastavení obnovena</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Použité UV programy</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Obnovit nastavení</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Historie hlášení</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Stav zařízení</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tovární režim</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Opravdu aktivovat funkci? Vypnout ji lze jen přes ServicePc! Podržte tlačítko %1 sekund.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funkce byla aktivována!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Výběr barvy</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Barva </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Vyberte barevný program</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Doba běhu dekoračního osvětlení</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Zadejte čas v minutách (1441 min = Zap.)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Barevný program</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Výběr barvy</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Doba běhu dekoračního světla</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Denní časovač</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Denní časovač Pondělí</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Denní časovač Úterý</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Denní časovač Středa</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Denní časovač Čtvrtek</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Denní časovač Pátek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Denní časovač Sobota</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Denní časovač Neděle</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Denní časovač</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Zadejte IP adresu</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Podsíť</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Zadejte podsíť</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Výchozí brána</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Zadejte výchozí bránu</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Upřednostňovaný server DNS</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Zadejte upřednostňovaný server DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativní server DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Zadejte alternativní server DNS</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Č. zařízení</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Online připojení (čtení)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Servisní režim (čtení/zápis)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Vlastnosti sítě</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Podsíť</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Výchozí brána</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Upřednostňovaný server DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativní server DNS</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC adresa</translation>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Vynulovat použité UV programy</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat použité UV programy? Podržte tlačítko %1 sekund.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Použité UV programy vynulovány</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Použité UV programy</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>CITLIVÁ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>STŘEDNÍ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENZIVNÍ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovat</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Obrazovka doběhu ventilátoru</translation>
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
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB flash disky nyní nelze číst.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Nové obrázky / videa Orvane se nevejdou na SD kartu vedle stávajících. Stávající zůstávají.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Ne všechny vlastní obrázky / videa z USB flash disku se vejdou na SD kartu.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Uvítací obrazovka</translation>
    </message>
</context>
</TS>
