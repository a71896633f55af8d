<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ee_ee">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>KEELEVERSIOON</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>PEAJUHTIMINE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>SÕLM</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-JUHTIMINE 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-JUHTIMINE 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-JUHTIMINE 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-JUHTIMINE 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMIVALIK</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>JUHTIMISKESKUS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KLAHVIHELI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-JUHTIMINE</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>HÄÄLJUHTIMINE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATSIOONI JUHTIMINE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>NAHAANDUR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILAATORI JUHTIMINE</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>LAIENDUSKONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>EKRAAN</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>VOOLU JÄLGIMINE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>HELIJUHTIMINE</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>VALVETAIMER</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>KAUGHOOLDUS</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Peakood</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Sisesta peakood</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Muuda peakoodi</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kaardigrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Sisesta NFC-kaardigrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Muuda NFC-kaardigruppi</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Tarkvarateave</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Õigusteave ja litsentsid</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada Professional Set-up Manageri seaded? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Kõik seaded lähtestatud</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Kasutatud UV-programmid</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Lähtesta seaded</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Teadete ajalugu</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Aeg</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Seadme olek</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tehaserežiim</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas funktsioon tõesti aktiveerida? Väljalülitamine on võimalik ainult ServicePc kaudu! Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funktsioon on aktiveeritud!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Värvivalik</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Värv </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Valige värviprogramm</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Dekoratiivvalgustuse tööaeg</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Sisestage aeg minutites (1441 min = Sees)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Värviprogramm</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Värvivalik</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Heledus</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Dekoratiivvalguse tööaeg</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Päevataimer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>alates</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>kuni</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Esmaspäev</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Päevataimer Esmaspäev</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Teisipäev</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Päevataimer Teisipäev</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Kolmapäev</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Päevataimer Kolmapäev</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Neljapäev</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Päevataimer Neljapäev</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Reede</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Päevataimer Reede</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Laupäev</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Päevataimer Laupäev</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Pühapäev</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Päevataimer Pühapäev</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Päevataimer</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-aadress</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Sisestage IP-aadress</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Alamvõrk</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Sisestage alamvõrk</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Vaikelüüs</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Sisestage vaikelüüs</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Eelistatud DNS-server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Sisestage eelistatud DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatiivne DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Sisestage alternatiivne DNS-server</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Võrguseaded</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Seadme nr</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Võrguühendus (lugemine)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Hooldusrežiim (lugemine/kirjutamine)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Võrguseaded</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Võrgu omadused</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-aadress</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Alamvõrk</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Vaikelüüs</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Eelistatud DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatiivne DNS-server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-aadress</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Lähtesta kasutatud UV-programmid</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada kasutatud UV-programmid? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Kasutatud UV-programmid lähtestatud</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Kasutatud UV-programmid</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>TUNDLIK</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>KESKMINE</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIIVNE</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilaatori järeltöö kuva</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Oma pilt / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane pilt / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Kordus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Tervituskuva</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilaatori järeltöö kuva</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Pilte / videoid lisatakse.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB-mälupulki ei saa praegu lugeda.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Uued Orvane pildid / videod ei mahu olemasolevate kõrvale SD-kaardile. Olemasolevad jäävad alles.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Kõik USB-mälupulga omad pildid / videod ei mahu SD-kaardile.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Tervituskuva</translation>
    </message>
</context>
</TS>
