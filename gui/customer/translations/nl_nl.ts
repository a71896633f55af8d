<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Temperatuurbegrenzer afvoerlucht</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Temperatuurbegrenzer bovenkap</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Temperatuurbegrenzer ligbank</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Temperatuurbegrenzer zijpaneel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Temperatuurbegrenzer deur links</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Temperatuurbegrenzer deur rechts</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Temperatuurbegrenzer gezichtsbruiner voor</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Temperatuurbegrenzer gezichtsbruiner midden</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Temperatuurbegrenzer gezichtsbruiner achter</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Temperatuurbegrenzer gezichtsbruiner zijkant</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Decor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acryl decor/bovenkap</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acryl bovenkap</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acryl bovenkap / temperatuurbegrenzer</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acryl zijpaneel</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acryl ligbank/zijpaneel</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acryl ligbank</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acryl schouderbruiner</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Servicedeur</translation>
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
        <translation>Acryl + hogedruklampen 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acryl + hogedruklampen 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filterglas gezichtsbruiner</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filterglas gezichtsbruiner voor</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filterglas gezichtsbruiner midden</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filterglas gezichtsbruiner achter</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filterglas gezichtsbruiner zijpaneel</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Hogedrukunit voor 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Hogedrukunit midden 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Hogedrukunit achter 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Hogedrukunit zijkant 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Hogedrukunit voor 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Hogedrukunit midden 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Hogedrukunit achter 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Hogedrukunit zijkant 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Hogedrukunit voor 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Hogedrukunit midden 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Hogedrukunit achter 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Hogedrukunit zijkant 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Hogedrukunit voor 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Hogedrukunit midden 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Hogedrukunit achter 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Hogedrukunit zijkant 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Hogedruklampen 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Hogedruklampen 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Hogedruklampen 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Hogedruklampen 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Hogedruklampen 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Hogedruklampen 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Hogedruklampen 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Hogedruklampen 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Hogedruklampen 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Hogedruklampen 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Hogedruklamp 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Hogedruklamp 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Niet-plausibele foutketen</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC-fout bij initialisatie</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Systeemtijdbasis wijkt af</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Incompatibele softwareversies</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Updatefout</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Onderspanning</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lamptemp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Ruimtetemp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp.-verschil &gt; instelwaarde</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilator gezichtsbruiner geblokkeerd</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Extra controller</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Apparaatpas</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Uitbreidings(klimaat)controller</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Controller gezichtsbruiner</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS-controller</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Bedieningspaneel/display reageert niet</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audiocontroller</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Verbinding sensor &lt;=&gt; onderbroken</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Remote-controller</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Spraakbesturing</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Noodafschakeltijd</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Schakelfout hoofdmagneetschakelaar</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Relaisbewaking extra controller</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>CS-bewaking extra controller</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lampkaartfout</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Configuratie stroombewaking foutief</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide-versleuteling foutief</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Taalbestand ontbreekt in bedieningspaneel</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Taalbestand ontbreekt in audiocontroller</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>VoiceGuide-kaart ontbreekt</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Muziekkaart ontbreekt</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aromateller verlopen</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix-teller verlopen</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Condensaatreservoir vol</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Temperatuursensor lichaam</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Comfortinstelling verworpen</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Neem contact op met de klantenservice.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Start op afstand</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Tijdbruinen</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Muntbedrijf</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Nakoeling</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Systeemtest</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Reiniging</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Voorloop</translation>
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
        <translation>Duits</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estisch</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lets</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikaans Engels</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanees</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalaans</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>COMFORTINSTELLINGEN</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NOODSTOP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Druk nogmaals op de knop</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Actuele meldingen</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Apparaat reinigen!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mastercode invoeren</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Het apparaat is binnenkort weer voor u klaar!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hoe wilt u vandaag zonnen?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Hartelijk welkom!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>U begint met zonnen door op de startknop te drukken.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Zachte bruining</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Zachte bruining met</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Gemiddelde bruining</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Gemiddelde bruining met</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensieve bruining</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensieve bruining met</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>met Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>met Beauty Light huidverzorging</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light huidverzorging &amp; Activating Light huidactivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>U hebt een zonprogramma met een lage UV-dosis gekozen.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>U hebt een zonprogramma met een gemiddelde UV-dosis gekozen.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>U hebt een zonprogramma met een intensieve UV-dosis gekozen.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Het blauwe Activating Light versterkt uw directe bruiningsresultaten.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Tijdens het zonnen verwent Beauty Light uw huid.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light huidverzorging en Activating Light huidactivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Zonprogramma met lage UV-dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Zonprogramma met gemiddelde UV-dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Zonprogramma met intensieve UV-dosis</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITEIT</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>HUIDTYPE</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>GEVOELIG</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>GEMIDDELD</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIEF</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ZACHT</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>GEMIDDELD</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-vrije huidverzorging met puur Beauty Light.&lt;br&gt;Geschikt voor alle huidtypes.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Geef de rol van het programma op</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; of &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Het eerste getekende scherm als afbeelding opslaan</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
</context>
</TS>
