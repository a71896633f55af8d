<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Temperaturbegrænser udsugningsluft</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Temperaturbegrænser overdel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Temperaturbegrænser underdel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Temperaturbegrænser sidedel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Temperaturbegrænser dør venstre</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Temperaturbegrænser dør højre</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Temperaturbegrænser ansigtsbruner for</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Temperaturbegrænser ansigtsbruner midt</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Temperaturbegrænser ansigtsbruner bag</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Temperaturbegrænser ansigtsbruner side</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Akryl dekor/overdel</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Akryl overdel</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Akryl overdel / temperaturbegrænser</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Akryl sidedel</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Akryl underdel/sidedel</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Akryl underdel</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Akryl skulderbruner</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Servicedør</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akryl 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akryl 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akryl 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akryl 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akryl 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akryl + højtrykslamper 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akryl + højtrykslamper 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filterglas ansigtsbruner</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filterglas ansigtsbruner for</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filterglas ansigtsbruner midt</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filterglas ansigtsbruner bag</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filterglas ansigtsbruner sidedel</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Højtryksenhed for 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Højtryksenhed midt 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Højtryksenhed bag 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Højtryksenhed side 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Højtryksenhed for 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Højtryksenhed midt 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Højtryksenhed bag 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Højtryksenhed side 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Højtryksenhed for 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Højtryksenhed midt 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Højtryksenhed bag 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Højtryksenhed side 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Højtryksenhed for 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Højtryksenhed midt 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Højtryksenhed bag 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Højtryksenhed side 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Højtrykslamper 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Højtrykslamper 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Højtrykslamper 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Højtrykslamper 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Højtrykslamper 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Højtrykslamper 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Højtrykslamper 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Højtrykslamper 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Højtrykslamper 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Højtrykslamper 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Højtrykslampe 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Højtrykslampe 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Uplausibel fejlkæde</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC-fejl ved initialisering</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Systemets tidsbase afviger</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Inkompatible softwareversioner</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Opdateringsfejl</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Underspænding</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lampetemp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Rumtemp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp.-forskel &gt; grænseværdi</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ansigtsbruner-blæser blokeret</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Ekstra controller</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Enhedspas</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Udvidelses(klima)-controller</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Ansigtsbruner-controller</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS-controller</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Betjeningspanel/display reagerer ikke</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audio-controller</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Forbindelse sensor &lt;=&gt; afbrudt</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Fjern-controller</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Stemmestyring</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Nødafbrydelsestid</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Nedlukning</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Koblingsfejl hovedkontaktor</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Relæovervågning ekstra controller</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>CS-overvågning ekstra controller</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lampekortfejl</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Konfiguration af strømovervågning fejlbehæftet</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide-kryptering fejlbehæftet</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Sprogfil mangler i betjeningspanelet</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Sprogfil mangler i audio-controlleren</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>VoiceGuide-kort mangler</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Musikkort mangler</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aromatæller udløbet</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix-tæller udløbet</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondensbeholder fuld</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Temperaturføler krop</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Komfortindstilling kasseret</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Kontakt venligst kundeservice.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Opstart</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Fjernstart</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Tidsbruning</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demotilstand</translation>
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
        <translation>Møntdrift</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Efterkøling</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Forindstilling</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Rengøring</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Forberedelse</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Servicestart</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estisk</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettisk</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litauisk</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovensk</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatisk</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbisk</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumænsk</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikansk engelsk</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarsk</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnisk</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albansk</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalansk</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KOMFORTINDSTILLINGER</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kort</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NØDSTOP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Tryk venligst på knappen igen</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuelle meldinger</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servicetilstand</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Rengør enheden!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Indtast masterkode</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Enheden er snart klar til dig igen!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hvordan vil du sole i dag?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Hjertelig velkommen!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Du starter din solning ved at trykke på startknappen.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Blid bruning</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Blid bruning med</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Mellem bruning</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Mellem bruning med</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensiv bruning</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensiv bruning med</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>med Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>med Beauty Light hudpleje</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light hudpleje &amp; Activating Light hudaktivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Du har valgt et soleprogram med lav UV-dosis.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Du har valgt et soleprogram med middel UV-dosis.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Du har valgt et soleprogram med intensiv UV-dosis.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Det blå Activating Light forstærker dine direkte bruningsresultater.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Under solingen forkæler Beauty Light din hud.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light hudpleje og Activating Light hudaktivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Soleprogram med lav UV-dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Soleprogram med middel UV-dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Soleprogram med intensiv UV-dosis</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITET</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>HUDTYPE</translation>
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
        <source>SANFT</source>
        <translation>BLID</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MELLEM</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-fri hudpleje med rent Beauty Light.&lt;br&gt;Egnet til alle hudtyper.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Angiv programmets rolle</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; eller &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Gem den første tegnede skærm som billede</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
</context>
</TS>
