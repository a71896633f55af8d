<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_lv">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VALODAS VERSIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>GALVENĀ VADĪBA</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>MEZGLS</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED VADĪBA 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED VADĪBA 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED VADĪBA 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED VADĪBA 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMAS IZVĒLE</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>VADĪBAS CENTRS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TAUSTIŅU SKAŅA</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC VADĪBA</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>BALSS VADĪBA</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURĀCIJAS VADĪBA</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ĀDAS SENSORS</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILATORA VADĪBA</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>PAPLAŠINĀJUMA KONTROLIERIS</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLEJS</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRĀVAS UZRAUDZĪBA</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO VADĪBA</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>SARGTAIMERIS</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ATTĀLINĀTĀ APKOPE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Galvenais kods</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ievadiet galveno kodu</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Mainīt galveno kodu</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC karšu grupa</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Ievadiet NFC karšu grupu</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Mainīt NFC karšu grupu</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Programmatūras informācija</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridiskā informācija un licences</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vai atiestatīt Professional Set-up Manager iestatījumus? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Visi iestatījumi atiestatīti</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Izmantotās UV programmas</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Atiestatīt iestatījumus</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Ziņojumu vēsture</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Ierīces statuss</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Rūpnīcas režīms</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vai tiešām aktivizēt funkciju? Izslēgt to var tikai ar ServicePc! Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funkcija ir aktivizēta!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Krāsas izvēle</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Krāsa </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Izvēlieties krāsu programmu</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Dekoratīvā apgaismojuma darbības laiks</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Ievadiet laiku minūtēs (1441 min = Ieslēgts)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Krāsu programma</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Krāsas izvēle</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Spilgtums</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Dekoratīvās gaismas darbības laiks</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dienas taimeris</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>no</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>līdz</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Pirmdiena</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dienas taimeris Pirmdiena</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Otrdiena</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dienas taimeris Otrdiena</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Trešdiena</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Dienas taimeris Trešdiena</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Ceturtdiena</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Dienas taimeris Ceturtdiena</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Piektdiena</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Dienas taimeris Piektdiena</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sestdiena</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dienas taimeris Sestdiena</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Svētdiena</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dienas taimeris Svētdiena</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dienas taimeris</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adrese</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Ievadiet IP adresi</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Apakštīkls</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Ievadiet apakštīklu</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Noklusējuma vārteja</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Ievadiet noklusējuma vārteju</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Vēlamais DNS serveris</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Ievadiet vēlamo DNS serveri</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatīvais DNS serveris</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Ievadiet alternatīvo DNS serveri</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Tīkla iestatījumi</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Ierīces nr.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Tiešsaistes savienojums (lasīšana)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Servisa režīms (lasīšana/rakstīšana)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Tīkla iestatījumi</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Tīkla rekvizīti</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adrese</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Apakštīkls</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Noklusējuma vārteja</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Vēlamais DNS serveris</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatīvais DNS serveris</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC adrese</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Atiestatīt izmantotās UV programmas</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vai atiestatīt izmantotās UV programmas? Turiet pogu nospiestu %1 sekundes.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Izmantotās UV programmas atiestatītas</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Izmantotās UV programmas</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>JUTĪGA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>VIDĒJA</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSĪVA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atiestatīt</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilatora pēcdarbības ekrāns</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Savs attēls / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane attēls / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Cilpa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Skaņa</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Sveiciena ekrāns</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ventilatora pēcdarbības ekrāns</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Attēli / video tiek pievienoti.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB zibatmiņas pašlaik nevar nolasīt.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Jaunie Orvane attēli / video neietilpst SD kartē blakus esošajiem. Esošie paliek.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Ne visi USB zibatmiņas paša attēli / video ietilpst SD kartē.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Sveiciena ekrāns</translation>
    </message>
</context>
</TS>
