<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_ro">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSIUNE LIMBĂ</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>COMANDĂ PRINCIPALĂ</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NOD</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>COMANDĂ LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>COMANDĂ LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>COMANDĂ LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>COMANDĂ LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELECTARE PROGRAM</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRU DE COMANDĂ</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SUNET TASTE</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>COMANDĂ NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>COMANDĂ VOCALĂ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>COMANDĂ CONFIGURARE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENZOR PIELE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>COMANDĂ VENTILATOR FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLER DE EXTENSIE</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>AFIȘAJ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITORIZARE CURENT</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>COMANDĂ AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICE LA DISTANȚĂ</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Cod master</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introduceți codul master</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Schimbați codul master</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grup carduri NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Introduceți grupul de carduri NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Schimbați grupul de carduri NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informații software</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Note juridice și licențe</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați setările din Professional Set-up Manager? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Toate setările resetate</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programe UV utilizate</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Resetare setări</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Istoric mesaje</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Starea aparatului</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Mod fabrică</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Activați într-adevăr funcția? Dezactivarea este posibilă doar prin ServicePc! Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funcția a fost activată!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Selectare culoare</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Culoare </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Selectați programul de culori</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Durata iluminării decorative</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Introduceți timpul în minute (1441 min = Pornit)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Program de culori</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Selectare culoare</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Durata luminii decorative</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Temporizator zilnic</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Pornit</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Oprit</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>de la</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>până la</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Luni</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Temporizator zilnic Luni</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Marți</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Temporizator zilnic Marți</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Miercuri</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Temporizator zilnic Miercuri</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Joi</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Temporizator zilnic Joi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Vineri</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Temporizator zilnic Vineri</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sâmbătă</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Temporizator zilnic Sâmbătă</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Duminică</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Temporizator zilnic Duminică</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Temporizator zilnic</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresă IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Introduceți adresa IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subrețea</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Introduceți subrețeaua</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Gateway implicit</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Introduceți gateway-ul implicit</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Server DNS preferat</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Introduceți serverul DNS preferat</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Server DNS alternativ</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Introduceți serverul DNS alternativ</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Setări de rețea</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Nr. aparat</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Conexiune online (citire)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Mod service (citire/scriere)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Setări de rețea</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Proprietăți rețea</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresă IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subrețea</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Gateway implicit</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Server DNS preferat</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Server DNS alternativ</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Adresă MAC</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Resetare programe UV utilizate</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați programele UV utilizate? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Programe UV utilizate resetate</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programe UV utilizate</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSIBIL</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIU</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIV</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecran post-ventilare</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Imagine / video proprie</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Imagine / video Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Buclă</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecran de bun venit</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecran post-ventilare</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Se adaugă imagini / videoclipuri.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Stick-urile USB nu pot fi citite momentan.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Noile imagini / videoclipuri Orvane nu încap pe cardul SD lângă cele existente. Cele existente se păstrează.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Nu toate imaginile / videoclipurile proprii de pe stick-ul USB încap pe cardul SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecran de bun venit</translation>
    </message>
</context>
</TS>
