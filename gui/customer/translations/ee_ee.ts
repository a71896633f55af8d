<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Väljatõmbeõhu temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Ülaosa temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Alaosa temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Külgpaneeli temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Vasaku ukse temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Parema ukse temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Näopäevitaja temperatuuripiiraja ees</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Näopäevitaja temperatuuripiiraja keskel</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Näopäevitaja temperatuuripiiraja taga</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Näopäevitaja temperatuuripiiraja küljel</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekoor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Dekoori/ülaosa akrüülklaas</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Ülaosa akrüülklaas</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Ülaosa akrüülklaas / temperatuuripiiraja</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Külgpaneeli akrüülklaas</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Alaosa/külgpaneeli akrüülklaas</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Alaosa akrüülklaas</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Õlapäevitaja akrüülklaas</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Hooldusuks</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akrüülklaas 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akrüülklaas 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akrüülklaas 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akrüülklaas 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akrüülklaas 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akrüülklaas + kõrgrõhulambid 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akrüülklaas + kõrgrõhulambid 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Näopäevitaja filterklaas</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Näopäevitaja filterklaas ees</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Näopäevitaja filterklaas keskel</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Näopäevitaja filterklaas taga</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Näopäevitaja külgpaneeli filterklaas</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Kõrgrõhuplokk ees 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Kõrgrõhuplokk keskel 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Kõrgrõhuplokk taga 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Kõrgrõhuplokk küljel 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Kõrgrõhuplokk ees 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Kõrgrõhuplokk keskel 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Kõrgrõhuplokk taga 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Kõrgrõhuplokk küljel 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Kõrgrõhuplokk ees 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Kõrgrõhuplokk keskel 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Kõrgrõhuplokk taga 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Kõrgrõhuplokk küljel 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Kõrgrõhuplokk ees 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Kõrgrõhuplokk keskel 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Kõrgrõhuplokk taga 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Kõrgrõhuplokk küljel 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Kõrgrõhulambid 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Kõrgrõhulambid 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Kõrgrõhulambid 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Kõrgrõhulambid 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Kõrgrõhulambid 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Kõrgrõhulambid 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Kõrgrõhulambid 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Kõrgrõhulambid 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Kõrgrõhulambid 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Kõrgrõhulambid 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Kõrgrõhulamp 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Kõrgrõhulamp 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Ebausutav veaahel</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC-viga lähtestamisel</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Süsteemi ajabaas erineb</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Ühildumatud tarkvaraversioonid</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Uuendusviga</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Alapinge</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lambi temp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Ruumi temp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp. erinevus &gt; seadeväärtus</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Näopäevitaja ventilaator blokeeritud</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Lisakontroller</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Seadme pass</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Laienduse (kliima) kontroller</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Näopäevitaja kontroller</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS-kontroller</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Juhtpaneel/näidik ei reageeri</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Helikontroller</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Ühendus andur &lt;=&gt; katkenud</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Kaugkontroller</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Häälejuhtimine</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Hädaväljalülituse aeg</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Väljalülitamine</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Peakontaktori lülitusviga</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Lisakontrolleri releede jälgimine</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Lisakontrolleri CS-jälgimine</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lambikaardi viga</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Voolujälgimise konfiguratsioon vigane</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide&apos;i krüpteering vigane</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Juhtpaneelis puudub keelefail</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Helikontrolleris puudub keelefail</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>VoiceGuide&apos;i kaart puudub</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Muusikakaart puudub</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aroomiloendur aegunud</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumixi loendur aegunud</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondensaadimahuti täis</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Keha temperatuuriandur</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Mugavusseade tühistatud</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Palun võtke ühendust klienditeenindusega.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Käivitumine</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Kaugkäivitus</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Ajapõhine päevitus</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demorežiim</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Ooterežiim</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Mündirežiim</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Järeljahutus</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Eelseadistus</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Süsteemitest</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Puhastus</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hooldus</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Ettevalmistus</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Hoolduse käivitus</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglise</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Taani</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Rootsi</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norra</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Soome</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Eesti</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Läti</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Leedu</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Hollandi</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Prantsuse</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Itaalia</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hispaania</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Vene</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poola</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tšehhi</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungari</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Horvaadi</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumeenia</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Kreeka</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Türgi</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Ameerika inglise</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgaaria</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnia</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albaania</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalaani</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Puudub</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>MUGAVUSSEADED</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lõpeta</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>HÄDASEISKAMINE!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Palun vajutage nuppu uuesti</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Praegused teated</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Lahku</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Hooldusrežiim</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Puhastage seade!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Sisestage peakood</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Seade on peagi taas teie jaoks valmis!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kuidas soovite täna päevitada?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Südamlikult tere tulemast!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Alustage päevitamist start-nupu vajutamisega.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Õrn päevitus</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Õrn päevitus koos</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Keskmine päevitus</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Keskmine päevitus koos</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensiivne päevitus</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensiivne päevitus koos</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>koos Activating Lightiga.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>koos Beauty Light nahahooldusega</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light nahahooldus &amp; Activating Light naha aktivaator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Olete valinud madala UV-doosiga päevitusprogrammi.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Olete valinud keskmise UV-doosiga päevitusprogrammi.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Olete valinud intensiivse UV-doosiga päevitusprogrammi.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Sinine Activating Light tugevdab teie otseseid päevitustulemusi.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Päevitamise ajal hellitab Beauty Light teie nahka.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light nahahooldus ja Activating Light naha aktivaator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Madala UV-doosiga päevitusprogramm</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Keskmise UV-doosiga päevitusprogramm</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Intensiivse UV-doosiga päevitusprogramm</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSIIVSUS</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>NAHATÜÜP</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>TUNDLIK</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>KESKMINE</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIIVNE</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ÕRN</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>KESKMINE</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-vaba nahahooldus puhta Beauty Lightiga.&lt;br&gt;Sobib kõigile nahatüüpidele.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Määrake programmi roll</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; või &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Salvesta esimene joonistatud ekraan pildina</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fail</translation>
    </message>
</context>
</TS>
