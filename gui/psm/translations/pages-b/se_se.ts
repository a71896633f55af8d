<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="se_se">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPRÅKVERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HUVUDSTYRNING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NOD</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-STYRNING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-STYRNING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-STYRNING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-STYRNING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMVAL</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLLCENTER</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KNAPPLJUD</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-STYRNING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>RÖSTSTYRNING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATIONSSTYRNING</translation>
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
        <translation>FT-FLÄKTSTYRNING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>EXPANSIONSSTYRNING</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRÖMÖVERVAKNING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>LJUDSTYRNING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>FJÄRRSERVICE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Masterkod</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ange masterkod</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Ändra masterkod</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kortgrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Ange NFC-kortgrupp</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Ändra NFC-kortgrupp</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Programvaruinformation</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridisk information och licenser</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vill du återställa inställningarna i Professional Set-up Manager? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Alla inställningar återställda</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Använda UV-program</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Återställ inställningar</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Meddelandehistorik</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Enhetsstatus</translation>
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
        <translation>Ska funktionen verkligen aktiveras? Den kan bara stängas av via ServicePc! Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funktionen har aktiverats!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Färgval</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Färg </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Välj färgprogram</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Drifttid dekorbelysning</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Ange tid i minuter (1441 min = På)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Färgprogram</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Färgval</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Drifttid dekorljus</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagstimer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>från</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>till</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dagstimer Måndag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dagstimer Tisdag</translation>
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
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dagstimer Lördag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dagstimer Söndag</translation>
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
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Ange IP-adress</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnät</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Ange subnät</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Ange standardgateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Önskad DNS-server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Ange önskad DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Ange alternativ DNS-server</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Enhetsnr</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Onlineanslutning (läsa)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Serviceläge (läsa/skriva)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Nätverksegenskaper</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnät</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Önskad DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-adress</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Återställ använda UV-program</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vill du återställa de använda UV-programmen? Håll knappen intryckt i %1 sekunder.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Använda UV-program återställda</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Använda UV-program</translation>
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
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skärm för fläktefterkörning</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Egen bild / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-bild / video</translation>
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
        <translation>Ljud</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Välkomstskärm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Skärm för fläktefterkörning</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Bilder / videor läggs till.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB-minnen kan inte läsas för tillfället.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Det finns inte plats för de nya Orvane-bilderna / videorna bredvid de befintliga på SD-kortet. De befintliga behålls.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Inte alla egna bilder / videor från USB-minnet får plats på SD-kortet.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Välkomstskärm</translation>
    </message>
</context>
</TS>
