<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Ištraukiamo oro temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Viršutinės dalies temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Apatinės dalies temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Šoninės dalies temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Kairių durų temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Dešinių durų temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Veido degintuvo temperatūros ribotuvas priekyje</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Veido degintuvo temperatūros ribotuvas viduryje</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Veido degintuvo temperatūros ribotuvas gale</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Veido degintuvo temperatūros ribotuvas šone</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekoras</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Dekoro/viršutinės dalies akrilas</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Viršutinės dalies akrilas</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Viršutinės dalies akrilas / temperatūros ribotuvas</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Šoninės dalies akrilas</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Apatinės/šoninės dalies akrilas</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Apatinės dalies akrilas</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Pečių degintuvo akrilas</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Serviso durys</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akrilas 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akrilas 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akrilas 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akrilas 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akrilas 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akrilas + aukšto slėgio lempos 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akrilas + aukšto slėgio lempos 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Veido degintuvo filtro stiklas</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Veido degintuvo filtro stiklas priekyje</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Veido degintuvo filtro stiklas viduryje</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Veido degintuvo filtro stiklas gale</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Veido degintuvo šoninės dalies filtro stiklas</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Aukšto slėgio blokas priekyje 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Aukšto slėgio blokas viduryje 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Aukšto slėgio blokas gale 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Aukšto slėgio blokas šone 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Aukšto slėgio blokas priekyje 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Aukšto slėgio blokas viduryje 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Aukšto slėgio blokas gale 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Aukšto slėgio blokas šone 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Aukšto slėgio blokas priekyje 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Aukšto slėgio blokas viduryje 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Aukšto slėgio blokas gale 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Aukšto slėgio blokas šone 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Aukšto slėgio blokas priekyje 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Aukšto slėgio blokas viduryje 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Aukšto slėgio blokas gale 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Aukšto slėgio blokas šone 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Aukšto slėgio lempos 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Aukšto slėgio lempos 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Aukšto slėgio lempos 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Aukšto slėgio lempos 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Aukšto slėgio lempos 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Aukšto slėgio lempos 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Aukšto slėgio lempos 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Aukšto slėgio lempos 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Aukšto slėgio lempos 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Aukšto slėgio lempos 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Aukšto slėgio lempa 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Aukšto slėgio lempa 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Neįtikima klaidų grandinė</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC klaida inicijuojant</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Sistemos laiko bazė nesutampa</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Nesuderinamos programinės įrangos versijos</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Atnaujinimo klaida</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Per maža įtampa</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lempų temp. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Patalpos temp. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Temp. skirtumas &gt; nustatyta vertė</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Veido degintuvo ventiliatorius užblokuotas</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Papildomas valdiklis</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Įrenginio pasas</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Išplėtimo (klimato) valdiklis</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Veido degintuvo valdiklis</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS valdiklis</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Valdymo pultas/ekranas nereaguoja</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Garso valdiklis</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Ryšys jutiklis &lt;=&gt; nutrūko</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Nuotolinis valdiklis</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Balso valdymas</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Avarinio išjungimo laikas</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Išjungimas</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Pagrindinio kontaktoriaus perjungimo klaida</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Papildomo valdiklio relių stebėjimas</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Papildomo valdiklio CS stebėjimas</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lempų plokštės klaida</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Srovės stebėjimo konfigūracija klaidinga</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>VoiceGuide šifravimas klaidingas</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Valdymo pulte trūksta kalbos failo</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Garso valdiklyje trūksta kalbos failo</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Trūksta VoiceGuide kortelės</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Trūksta muzikos kortelės</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aromato skaitiklis pasibaigė</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix skaitiklis pasibaigė</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondensato talpa pilna</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Kūno temperatūros jutiklis</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Komforto nustatymas atmestas</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Susisiekite su klientų aptarnavimo tarnyba.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Paleidimas</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Nuotolinis paleidimas</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Įdegis pagal laiką</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demonstracinis režimas</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Budėjimo režimas</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Monetų režimas</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Aušinimas po seanso</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Išankstinis nustatymas</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Sistemos testas</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Valymas</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servisas</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Pasiruošimas</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Serviso paleidimas</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Vokiečių</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglų</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danų</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Švedų</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvegų</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Suomių</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estų</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvių</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Olandų</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Prancūzų</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italų</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Ispanų</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalų</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rusų</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Lenkų</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Čekų</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Vengrų</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovėnų</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatų</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbų</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumunų</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Graikų</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turkų</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikiečių anglų</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarų</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnių</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanų</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalonų</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nėra</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KOMFORTO NUSTATYMAI</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD kortelė</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>AVARINIS IŠJUNGIMAS!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Paspauskite mygtuką dar kartą</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktualūs pranešimai</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Serviso režimas</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Išvalykite įrenginį!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Įveskite pagrindinį kodą</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Įrenginys netrukus vėl bus jums paruoštas!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kaip šiandien norėtumėte degintis?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Nuoširdžiai sveiki atvykę!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Deginimąsi pradėsite paspaudę paleidimo mygtuką.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Švelnus įdegis</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Švelnus įdegis su</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Vidutinis įdegis</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Vidutinis įdegis su</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensyvus įdegis</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensyvus įdegis su</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>su Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>su Beauty Light odos priežiūra</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light odos priežiūra &amp; Activating Light odos aktyvatorius</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Pasirinkote deginimosi programą su maža UV doze.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Pasirinkote deginimosi programą su vidutine UV doze.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Pasirinkote deginimosi programą su intensyvia UV doze.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Mėlyna Activating Light šviesa sustiprina jūsų tiesioginio įdegio rezultatus.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Deginimosi metu Beauty Light lepina jūsų odą.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light odos priežiūra ir Activating Light odos aktyvatorius.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Deginimosi programa su maža UV doze</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Deginimosi programa su vidutine UV doze</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Deginimosi programa su intensyvia UV doze</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSYVUMAS</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>ODOS TIPAS</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>JAUTRI</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>VIDUTINIS</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSYVUS</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ŠVELNUS</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>VIDUTINIS</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Odos priežiūra be UV su grynu Beauty Light.&lt;br&gt;Tinka visiems odos tipams.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Nurodykite programos vaidmenį</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; arba &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Išsaugoti pirmąjį nupieštą ekraną kaip paveikslėlį</translation>
    </message>
    <message>
        <source>file</source>
        <translation>failas</translation>
    </message>
</context>
</TS>
