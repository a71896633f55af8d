<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dk_dk">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPROGVERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HOVEDSTYRING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODE</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-STYRING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-STYRING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-STYRING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-STYRING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMVALG</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLCENTER</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TASTELYD</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-STYRING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>STEMMESTYRING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATIONSSTYRING</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HUDSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-BLÆSERSTYRING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UDVIDELSESSTYRING</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRØMOVERVÅGNING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>LYDSTYRING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>FJERNSERVICE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Masterkode</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Indtast masterkode</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Skift masterkode</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kortgruppe</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Indtast NFC-kortgruppe</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Skift NFC-kortgruppe</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Softwareoplysninger</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridiske oplysninger og licenser</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vil du nulstille indstillingerne i Professional Set-up Manager? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Alle indstillinger nulstillet</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Brugte UV-programmer</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Nulstil indstillinger</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Meldingshistorik</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Enhedsstatus</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Fabriksdrift</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Skal funktionen virkelig aktiveres? Den kan kun slås fra via ServicePc! Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funktionen er aktiveret!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Farvevalg</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Farve </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Vælg farveprogram</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Driftstid dekorbelysning</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Indtast tid i minutter (1441 min = Til)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Farveprogram</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Farvevalg</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Driftstid dekorlys</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagstimer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Fra</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>til</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dagstimer Mandag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dagstimer Tirsdag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Dagstimer Onsdag</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Dagstimer Torsdag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Dagstimer Fredag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dagstimer Lørdag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dagstimer Søndag</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagstimer</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Indtast IP-adresse</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Indtast subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Indtast standardgateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Foretrukken DNS-server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Indtast foretrukken DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Indtast alternativ DNS-server</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Apparat nr.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Onlineforbindelse (læse)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Servicetilstand (læse/skrive)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Netværksegenskaber</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Foretrukken DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-adresse</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Nulstil brugte UV-programmer</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vil du nulstille de brugte UV-programmer? Hold knappen inde i %1 sekunder.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Brugte UV-programmer nulstillet</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Brugte UV-programmer</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIV</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIV</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skærm for blæserefterløb</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Eget billede / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-billede / video</translation>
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
        <translation>Lyd</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskærm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skærm for blæserefterløb</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Billeder / videoer tilføjes.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB-nøgler kan ikke læses i øjeblikket.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Der er ikke plads til de nye Orvane-billeder / videoer ved siden af de eksisterende på SD-kortet. De eksisterende bevares.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Der er ikke plads til alle egne billeder / videoer fra USB-nøglen på SD-kortet.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Velkomstskærm</translation>
    </message>
</context>
</TS>
