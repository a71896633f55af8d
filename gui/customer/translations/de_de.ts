<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Temperaturbegrenzer Abluft</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Temperaturbegrenzer OT</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Temperaturbegrenzer UT</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Temperaturbegrenzer Seitenteil</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Temperaturbegrenzer Tür links</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Temperaturbegrenzer Tür rechts</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Temperaturbegrenzer GB vorne</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Temperaturbegrenzer GB mitte</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Temperaturbegrenzer GB hinten</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Temperaturbegrenzer GB Seite</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acryl Dekor/OT</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acryl OT</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acryl OT / Temperaturbegrenzer</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acryl ST</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acryl UT/ST</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acryl UT</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acryl Schulterbräuner</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Service-Tür</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Acryl 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Acryl 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Acryl 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Acryl 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Acryl 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Acryl + HD 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acryl + HD 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filterscheibe GB</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filterscheibe GB vorne</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filterscheibe GB mitte</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filterscheibe GB hinten</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filterscheibe GB ST</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>HD-Einheit vorne 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>HD-Einheit mitte 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>HD-Einheit hinten 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>HD-Einheit seite 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>HD-Einheit vorne 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>HD-Einheit mitte 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>HD-Einheit hinten 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>HD-Einheit seite 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>HD-Einheit vorne 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>HD-Einheit mitte 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>HD-Einheit hinten 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>HD-Einheit seite 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>HD-Einheit vorne 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>HD-Einheit mitte 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>HD-Einheit hinten 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>HD-Einheit seite 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>HD 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>HD 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>HD 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>HD 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>HD 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>HD 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>HD 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>HD 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>HD 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>HD 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>HD 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>HD 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>unplausible Fehlerkette</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC-Fehler Initialisierung</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Systemzeitbasis abweichend</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>inkompatible Softwareversionen</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Update-Fehler</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Unterspannung</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lampentemp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Raumtemp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp.-Diff. &gt; Vorgabe</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>GB-Lüfter blockiert</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Zusatz-Controller</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Gerätepass</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Erweiterung(Klima)-Controller</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>GB-Controller</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS-Controller</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Bedienteil/Anzeigeeinheit reagiert nicht</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audio-Controller</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Verbindung Sensor &lt;=&gt; unterbrochen</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Remote-Controller</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Sprachsteuerung</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Notabschaltzeit</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Schaltfehler Hauptschütz</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Relaisüberwachung Zusatzcontroller</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>CS-Überwachung Zusatzcontroller</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lampenkartenfehler</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Konfiguration Stromüberwachung fehlerhaft</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide-Verschlüsselung fehlerhaft</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Fehlende Sprachdatei im Bedienteil</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Fehlende Sprachdatei im Audiocontroller</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Fehlende VoiceGuide-Karte</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Fehlende Musik-Karte</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aroma-Zähler abgelaufen</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix-Zähler abgelaufen</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondensatbehälter voll</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Temperaturfühler Körper</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Komforteinstellung verworfen</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Bitte den Kundendienst kontaktieren.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Booting</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Remote-Start</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Zeitbräunung</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo-Modus</translation>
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
        <translation>Münzerbetrieb</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Nachlauf</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Vorlauf</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Service-Start</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikanisches Englisch</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanisch</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KOMFORT EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-Card</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NOTFALL AUS!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Bitte Taste erneut drücken</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuelle-Meldungen</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Service Modus</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Gerät reinigen!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mastercode eingeben</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Das Gerät ist bald wieder für Sie bereit!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Wie möchten Sie heute sonnen?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Herzlich Willkommen!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Sanfte Bräune</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Sanfte Bräune mit</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Mittlere Bräune</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Mittlere Bräune mit</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensive Bräune</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensive Bräune mit</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>mit Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>mit Beauty Light Hautpflege</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light Hautpflege und Activating Light Hautaktivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Besonnungsprogramm mit geringer UV-Dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Besonnungsprogramm mit mittlerer UV-Dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Besonnungsprogramm mit intensiver UV-Dosis</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITÄT</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>HAUTTYP</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>SANFT</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MiTTEL</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Rolle des Programms angeben</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; oder &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Den ersten gezeichneten Bildschirm als Bild speichern</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
</context>
</TS>
