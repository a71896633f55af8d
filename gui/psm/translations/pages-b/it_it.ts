<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_it">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSIONE LINGUA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>CONTROLLO PRINCIPALE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODO</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>CONTROLLO LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>CONTROLLO LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>CONTROLLO LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>CONTROLLO LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELEZIONE PROGRAMMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRO DI CONTROLLO</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SUONO TASTI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>CONTROLLO NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>CONTROLLO VOCALE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONTROLLO CONFIGURAZIONE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENSORE PELLE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>CONTROLLO VENTOLA FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLLER DI ESPANSIONE</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITORAGGIO CORRENTE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>CONTROLLO AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ASSISTENZA REMOTA</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Codice master</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Inserire il codice master</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Modificare il codice master</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Gruppo carte NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Inserire il gruppo carte NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Modificare il gruppo carte NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informazioni software</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Note legali e licenze</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Ripristinare le impostazioni del Professional Set-up Manager? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Tutte le impostazioni ripristinate</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programmi UV utilizzati</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Ripristina impostazioni</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Cronologia messaggi</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Stato apparecchio</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Modalità fabbrica</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Attivare davvero la funzione? Si può disattivare solo tramite ServicePc! Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>La funzione è stata attivata!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Scelta colore</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Colore </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Selezionare il programma colori</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Durata illuminazione decorativa</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Inserire il tempo in minuti (1441 min = On)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Programma colori</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Scelta colore</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Durata luce decorativa</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Timer giornaliero</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>da</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Timer giornaliero Lunedì</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Timer giornaliero Martedì</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Timer giornaliero Mercoledì</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Timer giornaliero Giovedì</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Timer giornaliero Venerdì</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Timer giornaliero Sabato</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Timer giornaliero Domenica</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Timer giornaliero</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Inserire indirizzo IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Inserire subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Inserire gateway predefinito</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Server DNS preferito</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Inserire server DNS preferito</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Server DNS alternativo</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Inserire server DNS alternativo</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>N. apparecchio</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Connessione online (lettura)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Modalità assistenza (lettura/scrittura)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Proprietà di rete</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Server DNS preferito</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Server DNS alternativo</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Indirizzo MAC</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Azzera programmi UV utilizzati</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare i programmi UV utilizzati? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Programmi UV utilizzati azzerati</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programmi UV utilizzati</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSIBILE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Schermata post-ventilazione</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Immagine / video propri</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Immagine / video Orvane</translation>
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
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Schermata di benvenuto</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Schermata post-ventilazione</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Aggiunta di immagini / video in corso.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Al momento le chiavette USB non possono essere lette.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Le nuove immagini / video Orvane non entrano nella scheda SD accanto a quelli esistenti. Quelli esistenti restano.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Non tutte le immagini / i video propri della chiavetta USB entrano nella scheda SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Schermata di benvenuto</translation>
    </message>
</context>
</TS>
