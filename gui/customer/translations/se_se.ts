<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Temperaturbegränsare frånluft</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Temperaturbegränsare överdel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Temperaturbegränsare underdel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Temperaturbegränsare sidodel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Temperaturbegränsare dörr vänster</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Temperaturbegränsare dörr höger</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Temperaturbegränsare ansiktssolare fram</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Temperaturbegränsare ansiktssolare mitt</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Temperaturbegränsare ansiktssolare bak</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Temperaturbegränsare ansiktssolare sida</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Akryl dekor/överdel</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Akryl överdel</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Akryl överdel / temperaturbegränsare</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Akryl sidodel</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Akryl underdel/sidodel</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Akryl underdel</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Akryl axelsolare</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Servicedörr</translation>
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
        <translation>Akryl + högtryckslampor 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akryl + högtryckslampor 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filterglas ansiktssolare</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filterglas ansiktssolare fram</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filterglas ansiktssolare mitt</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filterglas ansiktssolare bak</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filterglas ansiktssolare sidodel</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Högtrycksenhet fram 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Högtrycksenhet mitt 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Högtrycksenhet bak 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Högtrycksenhet sida 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Högtrycksenhet fram 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Högtrycksenhet mitt 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Högtrycksenhet bak 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Högtrycksenhet sida 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Högtrycksenhet fram 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Högtrycksenhet mitt 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Högtrycksenhet bak 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Högtrycksenhet sida 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Högtrycksenhet fram 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Högtrycksenhet mitt 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Högtrycksenhet bak 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Högtrycksenhet sida 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Högtryckslampor 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Högtryckslampor 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Högtryckslampor 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Högtryckslampor 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Högtryckslampor 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Högtryckslampor 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Högtryckslampor 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Högtryckslampor 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Högtryckslampor 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Högtryckslampor 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Högtryckslampa 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Högtryckslampa 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Orimlig felkedja</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC-fel vid initiering</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Systemets tidsbas avviker</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Inkompatibla programvaruversioner</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Uppdateringsfel</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Underspänning</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lamptemp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Rumstemp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp.-skillnad &gt; gränsvärde</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ansiktssolarens fläkt blockerad</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Extra styrenhet</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Enhetspass</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Expansionsstyrenhet (klimat)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Styrenhet ansiktssolare</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS-styrenhet</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Manöverpanel/display svarar inte</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Ljudstyrenhet</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Anslutning sensor &lt;=&gt; bruten</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Fjärrstyrenhet</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Röststyrning</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Nödavstängningstid</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Avstängning</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Kopplingsfel huvudkontaktor</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Reläövervakning extra styrenhet</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>CS-övervakning extra styrenhet</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lampkortsfel</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Konfiguration strömövervakning felaktig</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide-kryptering felaktig</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Språkfil saknas i manöverpanelen</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Språkfil saknas i ljudstyrenheten</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>VoiceGuide-kort saknas</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Musikkort saknas</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aromräknare utgången</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix-räknare utgången</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondensbehållare full</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Temperaturgivare kropp</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Komfortinställning förkastad</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Kontakta kundtjänst.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Startar</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Fjärrstart</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Tidssolning</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demoläge</translation>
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
        <translation>Myntdrift</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Efterkylning</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Förinställning</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Rengöring</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Förberedelse</translation>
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
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estniska</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettiska</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litauiska</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatiska</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbiska</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikansk engelska</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgariska</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosniska</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanska</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalanska</translation>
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
        <translation>KOMFORTINSTÄLLNINGAR</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kort</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NÖDSTOPP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Tryck på knappen igen</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuella meddelanden</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Serviceläge</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Rengör enheten!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ange masterkod</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Enheten är snart redo för dig igen!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hur vill du sola i dag?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Hjärtligt välkommen!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Du startar din solning genom att trycka på startknappen.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Mild solbränna</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Mild solbränna med</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Medelstark solbränna</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Medelstark solbränna med</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensiv solbränna</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensiv solbränna med</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>med Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>med Beauty Light hudvård</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light hudvård &amp; Activating Light hudaktivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Du har valt ett solprogram med låg UV-dos.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Du har valt ett solprogram med medelhög UV-dos.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Du har valt ett solprogram med intensiv UV-dos.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Det blå Activating Light förstärker dina direkta solningsresultat.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Under solningen skämmer Beauty Light bort din hud.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light hudvård och Activating Light hudaktivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Solprogram med låg UV-dos</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Solprogram med medelhög UV-dos</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Solprogram med intensiv UV-dos</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITET</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>HUDTYP</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>KÄNSLIG</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDEL</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIV</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>MILD</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDEL</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-fri hudvård med rent Beauty Light.&lt;br&gt;Passar alla hudtyper.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Ange programmets roll</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; eller &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Spara den första ritade skärmen som bild</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
</context>
</TS>
