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
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Ar atkurti Professional Set-up Manager nustatymus? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Visi nustatymai atkurti</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Naudotos UV programos</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Atkurti nustatymus</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Pranešimų istorija</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Įrenginio būsena</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Gamyklinis režimas</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Ar tikrai įjungti funkciją? Išjungti galima tik per ServicePc! Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funkcija įjungta!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Spalvos pasirinkimas</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Spalva </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Pasirinkite spalvų programą</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Dekoratyvinio apšvietimo veikimo laikas</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Įveskite laiką minutėmis (1441 min = Įjungta)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Spalvų programa</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Spalvos pasirinkimas</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Ryškumas</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Dekoratyvinės šviesos veikimo laikas</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dienos laikmatis</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Išjungta</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>nuo</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>iki</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Pirmadienis</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dienos laikmatis Pirmadienis</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Antradienis</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dienos laikmatis Antradienis</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Trečiadienis</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Dienos laikmatis Trečiadienis</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Ketvirtadienis</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Dienos laikmatis Ketvirtadienis</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Penktadienis</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Dienos laikmatis Penktadienis</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Šeštadienis</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dienos laikmatis Šeštadienis</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sekmadienis</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dienos laikmatis Sekmadienis</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dienos laikmatis</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adresas</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Įveskite IP adresą</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Potinklis</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Įveskite potinklį</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Numatytasis šliuzas</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Įveskite numatytąjį šliuzą</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Pageidaujamas DNS serveris</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Įveskite pageidaujamą DNS serverį</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatyvus DNS serveris</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Įveskite alternatyvų DNS serverį</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Tinklo nustatymai</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Įrenginio nr.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Internetinis ryšys (skaitymas)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Serviso režimas (skaityti/rašyti)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Tinklo nustatymai</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Tinklo ypatybės</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adresas</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Potinklis</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Numatytasis šliuzas</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Pageidaujamas DNS serveris</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatyvus DNS serveris</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC adresas</translation>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Atkurti naudotas UV programas</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Ar atkurti naudotas UV programas? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Naudotos UV programos atkurtos</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Naudotos UV programos</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>JAUTRI</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>VIDUTINĖ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSYVI</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atkurti</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventiliatoriaus papildomo veikimo ekranas</translation>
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
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB atmintinių šiuo metu nuskaityti negalima.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Nauji Orvane paveikslėliai / vaizdo įrašai netelpa SD kortelėje šalia esamų. Esami lieka.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Ne visi savi USB atmintinės paveikslėliai / vaizdo įrašai telpa SD kortelėje.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Pasveikimo ekranas</translation>
    </message>
</context>
</TS>
