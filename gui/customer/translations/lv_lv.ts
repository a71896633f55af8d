<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Izplūdes gaisa temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Augšdaļas temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Apakšdaļas temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Sānu paneļa temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Kreiso durvju temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Labo durvju temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Sejas sauļotāja temperatūras ierobežotājs priekšā</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Sejas sauļotāja temperatūras ierobežotājs vidū</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Sejas sauļotāja temperatūras ierobežotājs aizmugurē</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Sejas sauļotāja temperatūras ierobežotājs sānos</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekors</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Dekora/augšdaļas akrils</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Augšdaļas akrils</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Augšdaļas akrils / temperatūras ierobežotājs</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Sānu paneļa akrils</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Apakšdaļas/sānu paneļa akrils</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Apakšdaļas akrils</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Plecu sauļotāja akrils</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Servisa durvis</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akrils 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akrils 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akrils 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akrils 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akrils 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akrils + augstspiediena lampas 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akrils + augstspiediena lampas 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Sejas sauļotāja filtra stikls</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Sejas sauļotāja filtra stikls priekšā</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Sejas sauļotāja filtra stikls vidū</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Sejas sauļotāja filtra stikls aizmugurē</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Sejas sauļotāja sānu paneļa filtra stikls</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Augstspiediena bloks priekšā 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Augstspiediena bloks vidū 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Augstspiediena bloks aizmugurē 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Augstspiediena bloks sānos 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Augstspiediena bloks priekšā 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Augstspiediena bloks vidū 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Augstspiediena bloks aizmugurē 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Augstspiediena bloks sānos 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Augstspiediena bloks priekšā 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Augstspiediena bloks vidū 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Augstspiediena bloks aizmugurē 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Augstspiediena bloks sānos 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Augstspiediena bloks priekšā 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Augstspiediena bloks vidū 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Augstspiediena bloks aizmugurē 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Augstspiediena bloks sānos 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Augstspiediena lampas 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Augstspiediena lampas 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Augstspiediena lampas 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Augstspiediena lampas 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Augstspiediena lampas 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Augstspiediena lampas 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Augstspiediena lampas 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Augstspiediena lampas 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Augstspiediena lampas 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Augstspiediena lampas 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Augstspiediena lampa 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Augstspiediena lampa 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Neticama kļūdu ķēde</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC kļūda inicializācijā</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Sistēmas laika bāze atšķiras</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Nesaderīgas programmatūras versijas</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Atjaunināšanas kļūda</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Pazemināts spriegums</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lampu temp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Telpas temp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp. starpība &gt; iestatītā vērtība</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Sejas sauļotāja ventilators bloķēts</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Papildu kontrolieris</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Ierīces pase</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Paplašinājuma (klimata) kontrolieris</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Sejas sauļotāja kontrolieris</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS kontrolieris</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Vadības panelis/displejs nereaģē</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audio kontrolieris</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Savienojums sensors &lt;=&gt; pārtraukts</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Attālinātais kontrolieris</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Balss vadība</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Avārijas izslēgšanas laiks</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Izslēgšana</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Galvenā kontaktora pārslēgšanas kļūda</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Papildu kontroliera releju uzraudzība</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Papildu kontroliera CS uzraudzība</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lampu kartes kļūda</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Strāvas uzraudzības konfigurācija kļūdaina</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide šifrēšana kļūdaina</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Vadības panelī trūkst valodas faila</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Audio kontrolierī trūkst valodas faila</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Trūkst VoiceGuide kartes</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Trūkst mūzikas kartes</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aromāta skaitītājs beidzies</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix skaitītājs beidzies</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondensāta tvertne pilna</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Ķermeņa temperatūras sensors</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Komforta iestatījums atmests</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Lūdzu, sazinieties ar klientu servisu.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Sāknēšana</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Attālināta palaišana</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Sauļošanās pēc laika</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demonstrācijas režīms</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Gaidstāve</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Monētu režīms</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Pēcdzesēšana</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Iepriekšējs iestatījums</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Sistēmas tests</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Tīrīšana</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviss</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Sagatavošana</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Servisa palaišana</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Vācu</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angļu</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dāņu</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Zviedru</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvēģu</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Somu</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Igauņu</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latviešu</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lietuviešu</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nīderlandiešu</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Franču</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Itāļu</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spāņu</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugāļu</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Krievu</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poļu</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Čehu</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungāru</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovēņu</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Horvātu</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbu</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumāņu</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grieķu</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turku</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikāņu angļu</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgāru</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosniešu</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albāņu</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalāņu</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nav</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KOMFORTA IESTATĪJUMI</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD karte</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>AVĀRIJAS IZSLĒGŠANA!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Lūdzu, nospiediet pogu vēlreiz</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuālie ziņojumi</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Ziņojums</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servisa režīms</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Notīriet ierīci!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ievadiet galveno kodu</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Ierīce drīz atkal būs jums gatava!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kā jūs šodien vēlaties sauļoties?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Sirsnīgi laipni lūdzam!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Sāciet sauļošanos, nospiežot starta pogu.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Maigs iedegums</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Maigs iedegums ar</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Vidējs iedegums</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Vidējs iedegums ar</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensīvs iedegums</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensīvs iedegums ar</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>ar Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>ar Beauty Light ādas kopšanu</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light ādas kopšana &amp; Activating Light ādas aktivators</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Jūs esat izvēlējies sauļošanās programmu ar zemu UV devu.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Jūs esat izvēlējies sauļošanās programmu ar vidēju UV devu.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Jūs esat izvēlējies sauļošanās programmu ar intensīvu UV devu.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Zilā Activating Light gaisma pastiprina jūsu tiešos iedeguma rezultātus.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Sauļošanās laikā Beauty Light lutina jūsu ādu.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light ādas kopšana un Activating Light ādas aktivators.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Sauļošanās programma ar zemu UV devu</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Sauļošanās programma ar vidēju UV devu</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Sauļošanās programma ar intensīvu UV devu</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITĀTE</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>ĀDAS TIPS</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>JUTĪGS</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>VIDĒJS</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSĪVS</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>MAIGS</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>VIDĒJS</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Ādas kopšana bez UV ar tīru Beauty Light.&lt;br&gt;Piemērota visiem ādas tipiem.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Norādiet programmas lomu</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; vai &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Saglabāt pirmo uzzīmēto ekrānu kā attēlu</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fails</translation>
    </message>
</context>
</TS>
