<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Sorgenti musicali utilizzate</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Musica interna (scheda SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canale studio</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Sorgente musicale a inizio sessione</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volume a inizio sessione</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Sorgente musicale in standby</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume in standby</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nome dispositivo Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nuovo nome dispositivo Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Prefisso nome Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nuovo prefisso nome Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX modalità test</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX modalità sfiato</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX quantità erogata</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Quantità erogata in % (predefinito 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Profumo cabina</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Modalità estate / inverno</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Modalità inverno</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Modalità estate</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climatizzazione</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Riscaldamento massimo</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatura in °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatura in °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Riscaldamento minimo</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatura in °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatura in °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Riscaldamento temperatura di avvio</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatura in °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatura in °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Ricircolo aria calda</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Post-ventilazione</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Tempo in minuti (predefinito 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Ventilazione corpo automatica</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Azzera ore di esercizio</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> ore</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Intervallo di pulizia</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Intervallo di sostituzione</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Ore di esercizio bassa pressione</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Intervallo di sostituzione bassa pressione: %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Azzera ore di esercizio bassa pressione</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio bassa pressione? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Ore di esercizio bassa pressione azzerate</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Ore di esercizio abbronzante viso</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Intervallo di sostituzione abbronzante viso: %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Azzera ore di esercizio abbronzante viso</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio abbronzante viso? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Ore di esercizio abbronzante viso azzerate</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Ore di esercizio abbronzante spalle</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Intervallo di sostituzione abbronzante spalle: %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Azzera ore di esercizio abbronzante spalle</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio abbronzante spalle? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Ore di esercizio abbronzante spalle azzerate</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Ore di esercizio filtro</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Intervallo di sostituzione filtro: %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Azzera ore di esercizio filtro</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio filtro? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Ore di esercizio filtro azzerate</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Ore di esercizio climatizzatore</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Intervallo di sostituzione climatizzatore: %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Azzera ore di esercizio climatizzatore</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio climatizzatore? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Ore di esercizio climatizzatore azzerate</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Ore di esercizio totali</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Ore di esercizio totali: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>azzerare</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio totali? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Ore di esercizio totali azzerate</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Ore di esercizio bassa pressione tipo A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Ore di esercizio bassa pressione tipo B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Ore di esercizio BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: azzerare</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio BRUMIX? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Ore di esercizio BRUMIX azzerate</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Ore di esercizio AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Azzerare le ore di esercizio AROMA? Tenere premuto il tasto per %1 secondi.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Ore di esercizio AROMA azzerate</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canale studio</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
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
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Selezione programma</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Comando canali studio</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulso</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Impostazioni Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® sempre attivo</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Prefisso Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Numero cabina Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Numero cabina Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Inserire il numero della cabina</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nome dispositivo Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume massimo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canale studio</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Musica interna (scheda SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume massimo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Canali studio</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulso</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Inserire il canale studio</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Comando canali studio</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Numero di canali studio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Numero di canali studio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Inserire il numero di canali studio. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Canale studio in standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Canale studio a inizio sessione</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Canale studio durante la sessione</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume massimo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Sorgenti musicali utilizzate</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Sorgente musicale in standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Sorgente musicale a inizio sessione</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Musica interna (scheda SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Canali studio</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
</context>
<context>
    <name>SoundVoiceGuideView</name>
    <message>
        <source>Voice Guide</source>
        <translation>Voice Guide</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume massimo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationControllerPsm</name>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>Ohne Vorauswahl</source>
        <translation>Nessuna preselezione</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationView</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Inserire l'ora</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Inserire la data (giorno / mese / anno)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Ora legale/solare</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Modalità inverno</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Modalità estate</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Modalità estate / inverno</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Toni tasti</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Inserire il tono tasti (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Volume toni tasti</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Conferma pulizia</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - disattiva login sul display interno</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Nascondi messaggi di servizio</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Tempo di spegnimento di emergenza</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Inserire il tempo di spegnimento di emergenza in minuti</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Tempo attivo impostazioni cliente</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Inserire il tempo attivo in secondi (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Selezione programma</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Tempo obiettivo sensore</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Inserire il tempo obiettivo del sensore in minuti.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Tempo PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Inserire il tempo PRE-CONDITIONING in minuti.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Tempo POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Inserire il tempo POST-CONDITIONING in minuti.</translation>
    </message>
</context>
</TS>
