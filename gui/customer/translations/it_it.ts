<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Limitatore di temperatura aria di scarico</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Limitatore di temperatura parte superiore</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Limitatore di temperatura parte inferiore</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Limitatore di temperatura pannello laterale</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Limitatore di temperatura porta sinistra</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Limitatore di temperatura porta destra</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Limitatore di temperatura abbronzatore viso anteriore</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Limitatore di temperatura abbronzatore viso centrale</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Limitatore di temperatura abbronzatore viso posteriore</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Limitatore di temperatura abbronzatore viso laterale</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Decoro</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acrilico decoro/parte superiore</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acrilico parte superiore</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acrilico parte superiore / limitatore di temperatura</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acrilico pannello laterale</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acrilico parte inferiore/pannello laterale</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acrilico parte inferiore</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acrilico abbronzatore spalle</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Porta di servizio</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Acrilico 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Acrilico 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Acrilico 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Acrilico 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Acrilico 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Acrilico + lampade ad alta pressione 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acrilico + lampade ad alta pressione 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Vetro filtrante abbronzatore viso</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Vetro filtrante abbronzatore viso anteriore</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Vetro filtrante abbronzatore viso centrale</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Vetro filtrante abbronzatore viso posteriore</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Vetro filtrante abbronzatore viso pannello laterale</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Unità ad alta pressione anteriore 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Unità ad alta pressione centrale 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Unità ad alta pressione posteriore 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Unità ad alta pressione laterale 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Unità ad alta pressione anteriore 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Unità ad alta pressione centrale 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Unità ad alta pressione posteriore 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Unità ad alta pressione laterale 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Unità ad alta pressione anteriore 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Unità ad alta pressione centrale 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Unità ad alta pressione posteriore 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Unità ad alta pressione laterale 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Unità ad alta pressione anteriore 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Unità ad alta pressione centrale 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Unità ad alta pressione posteriore 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Unità ad alta pressione laterale 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Lampade ad alta pressione 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Lampade ad alta pressione 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Lampade ad alta pressione 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Lampade ad alta pressione 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Lampade ad alta pressione 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Lampade ad alta pressione 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Lampade ad alta pressione 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Lampade ad alta pressione 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Lampade ad alta pressione 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Lampade ad alta pressione 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Lampada ad alta pressione 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Lampada ad alta pressione 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Sequenza di errori non plausibile</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Errore CRC in inizializzazione</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Base dei tempi di sistema divergente</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Versioni software incompatibili</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Errore di aggiornamento</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Sottotensione</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. lampade &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. ambiente &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Diff. temp. &gt; valore impostato</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventola abbronzatore viso bloccata</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Controller aggiuntivo</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Passaporto apparecchio</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Controller espansione (clima)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Controller abbronzatore viso</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Controller CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Pannello comandi/display non risponde</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Controller audio</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Collegamento sensore &lt;=&gt; interrotto</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Controller remoto</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Comando vocale</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Tempo di spegnimento di emergenza</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Errore di commutazione contattore principale</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Monitoraggio relè controller aggiuntivo</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Monitoraggio CS controller aggiuntivo</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Errore scheda lampade</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Configurazione monitoraggio corrente errata</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Crittografia VoiceGuide errata</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>File della lingua mancante nel pannello comandi</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>File della lingua mancante nel controller audio</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Scheda VoiceGuide mancante</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Scheda musica mancante</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Contatore aroma scaduto</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Contatore Brumix scaduto</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Serbatoio condensa pieno</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Sensore temperatura corpo</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Impostazione comfort annullata</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Contattare l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Avvio remoto</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Abbronzatura a tempo</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Modalità demo</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Funzionamento a gettoni</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Post-raffreddamento</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Test di sistema</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Avvio assistenza</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Inglese americano</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosniaco</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanese</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>IMPOSTAZIONI COMFORT</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>ARRESTO DI EMERGENZA!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Premere di nuovo il tasto</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Messaggi attuali</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Modalità assistenza</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Pulire l&apos;apparecchio!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Inserire il codice master</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>L&apos;apparecchio sarà presto di nuovo pronto per voi!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Come desiderate abbronzarvi oggi?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Benvenuti!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Iniziate la vostra abbronzatura premendo il tasto Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Abbronzatura delicata</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Abbronzatura delicata con</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Abbronzatura media</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Abbronzatura media con</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Abbronzatura intensa</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Abbronzatura intensa con</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>con Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>con cura della pelle Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>cura della pelle Beauty Light &amp; attivatore cutaneo Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Avete scelto un programma di abbronzatura con bassa dose di UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Avete scelto un programma di abbronzatura con media dose di UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Avete scelto un programma di abbronzatura con dose intensa di UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>L&apos;Activating Light blu intensifica i vostri risultati di abbronzatura diretta.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Durante l&apos;abbronzatura Beauty Light coccola la vostra pelle.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Cura della pelle Beauty Light e attivatore cutaneo Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Programma di abbronzatura con bassa dose di UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Programma di abbronzatura con media dose di UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Programma di abbronzatura con dose intensa di UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITÀ</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>FOTOTIPO</translation>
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
        <translation>INTENSO</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>DELICATO</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Cura della pelle senza UV con puro Beauty Light.&lt;br&gt;Adatta a tutti i tipi di pelle.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Specificare il ruolo del programma</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; o &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Salva la prima schermata disegnata come immagine</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
</context>
</TS>
