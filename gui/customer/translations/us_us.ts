<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Temperature limiter exhaust air</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Temperature limiter canopy</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Temperature limiter bench</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Temperature limiter side panel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Temperature limiter door left</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Temperature limiter door right</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Temperature limiter face tanner front</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Temperature limiter face tanner center</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Temperature limiter face tanner rear</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Temperature limiter face tanner side</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Decor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acrylic decor/canopy</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acrylic canopy</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acrylic canopy / temperature limiter</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acrylic side panel</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acrylic bench/side panel</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acrylic bench</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acrylic shoulder tanner</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Service door</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Acrylic 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Acrylic 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Acrylic 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Acrylic 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Acrylic 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Acrylic + HP lamps 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acrylic + HP lamps 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filter glass face tanner</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filter glass face tanner front</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filter glass face tanner center</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filter glass face tanner rear</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filter glass face tanner side panel</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>HP unit front 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>HP unit center 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>HP unit rear 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>HP unit side 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>HP unit front 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>HP unit center 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>HP unit rear 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>HP unit side 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>HP unit front 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>HP unit center 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>HP unit rear 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>HP unit side 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>HP unit front 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>HP unit center 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>HP unit rear 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>HP unit side 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>HP lamps 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>HP lamps 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>HP lamps 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>HP lamps 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>HP lamps 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>HP lamps 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>HP lamps 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>HP lamps 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>HP lamps 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>HP lamps 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>HP lamp 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>HP lamp 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Implausible error sequence</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC error at initialization</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>System time base deviates</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Incompatible software versions</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Update error</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lamp temp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Room temp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp. difference &gt; set value</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Face tanner fan blocked</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Additional controller</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Device passport</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Expansion (climate) controller</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Face tanner controller</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS controller</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Control panel/display unit not responding</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audio controller</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Connection sensor &lt;=&gt; interrupted</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Remote controller</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Voice control</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Emergency shutdown time</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Main contactor switching fault</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Relay monitoring additional controller</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>CS monitoring additional controller</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lamp card error</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Current monitoring configuration faulty</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide encryption faulty</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Language file missing in control panel</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Language file missing in audio controller</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>VoiceGuide card missing</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Music card missing</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aroma counter expired</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix counter expired</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Condensate tank full</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Body temperature sensor</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Comfort setting discarded</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Please contact customer service.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Booting</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Remote start</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Timed tanning</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo mode</translation>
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
        <translation>Coin operation</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Cool-down</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Presetting</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>System test</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Pre-run</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Service start</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>American English</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>COMFORT SETTINGS</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>EMERGENCY STOP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Please press the button again</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Current reports</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Clean the device!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Enter master code</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>The device will soon be ready for you again!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>How would you like to tan today?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Start your tanning session by pressing the start button.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Gentle tan</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Gentle tan with</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Medium tan</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Medium tan with</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensive tan</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensive tan with</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>with Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>with Beauty Light skin care</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light skin care &amp; Activating Light skin activator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>You have selected a tanning program with a low UV dose.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>You have selected a tanning program with a medium UV dose.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>You have selected a tanning program with an intensive UV dose.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>The blue Activating Light intensifies your direct tanning results.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Beauty Light pampers your skin during the tanning session.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light skin care and Activating Light skin activator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Tanning program with a low UV dose</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Tanning program with a medium UV dose</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Tanning program with an intensive UV dose</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITY</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>SKIN TYPE</translation>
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
        <translation>GENTLE</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-free skin care with pure Beauty Light.&lt;br&gt;Suitable for all skin types.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Specify the role of the program</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; or &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Save the first screen drawn as a picture</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
</context>
</TS>
