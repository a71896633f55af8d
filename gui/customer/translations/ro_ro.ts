<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Limitator de temperatură aer evacuat</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Limitator de temperatură partea superioară</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Limitator de temperatură partea inferioară</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Limitator de temperatură panou lateral</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Limitator de temperatură ușă stânga</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Limitator de temperatură ușă dreapta</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Limitator de temperatură bronzator facial față</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Limitator de temperatură bronzator facial mijloc</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Limitator de temperatură bronzator facial spate</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Limitator de temperatură bronzator facial lateral</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Decor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acril decor/partea superioară</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acril partea superioară</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acril partea superioară / limitator de temperatură</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acril panou lateral</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acril partea inferioară/panou lateral</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acril partea inferioară</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acril bronzator umeri</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Ușă de service</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Acril 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Acril 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Acril 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Acril 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Acril 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Acril + lămpi de înaltă presiune 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acril + lămpi de înaltă presiune 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Sticlă filtrantă bronzator facial</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Sticlă filtrantă bronzator facial față</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Sticlă filtrantă bronzator facial mijloc</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Sticlă filtrantă bronzator facial spate</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Sticlă filtrantă bronzator facial panou lateral</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Unitate de înaltă presiune față 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Unitate de înaltă presiune mijloc 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Unitate de înaltă presiune spate 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Unitate de înaltă presiune laterală 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Unitate de înaltă presiune față 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Unitate de înaltă presiune mijloc 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Unitate de înaltă presiune spate 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Unitate de înaltă presiune laterală 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Unitate de înaltă presiune față 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Unitate de înaltă presiune mijloc 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Unitate de înaltă presiune spate 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Unitate de înaltă presiune laterală 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Unitate de înaltă presiune față 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Unitate de înaltă presiune mijloc 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Unitate de înaltă presiune spate 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Unitate de înaltă presiune laterală 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Lămpi de înaltă presiune 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Lămpi de înaltă presiune 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Lămpi de înaltă presiune 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Lămpi de înaltă presiune 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Lămpi de înaltă presiune 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Lămpi de înaltă presiune 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Lămpi de înaltă presiune 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Lămpi de înaltă presiune 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Lămpi de înaltă presiune 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Lămpi de înaltă presiune 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Lampă de înaltă presiune 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Lampă de înaltă presiune 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Secvență de erori neplauzibilă</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Eroare CRC la inițializare</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Baza de timp a sistemului diferă</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Versiuni software incompatibile</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Eroare de actualizare</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Subtensiune</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. lămpi &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. cameră &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Dif. temp. &gt; valoare prestabilită</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilator bronzator facial blocat</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Controler suplimentar</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Pașaportul aparatului</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Controler de extensie (climatizare)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Controler bronzator facial</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Controler CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Panoul de comandă/afișajul nu răspunde</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Controler audio</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Conexiune senzor &lt;=&gt; întreruptă</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Controler la distanță</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Comandă vocală</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Timp de oprire de urgență</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Eroare de comutare contactor principal</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Monitorizare relee controler suplimentar</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Monitorizare CS controler suplimentar</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Eroare placă lămpi</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Configurație monitorizare curent eronată</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Criptare VoiceGuide eronată</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Lipsește fișierul de limbă din panoul de comandă</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Lipsește fișierul de limbă din controlerul audio</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Lipsește cardul VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Lipsește cardul de muzică</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Contor aromă expirat</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Contor Brumix expirat</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Rezervor de condens plin</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Senzor temperatură corp</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Setare de confort anulată</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Vă rugăm să contactați serviciul clienți.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Pornire la distanță</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Bronzare temporizată</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Mod demo</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Funcționare cu monede</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Răcire ulterioară</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Presetare</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Test sistem</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Curățare</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Pregătire</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Pornire service</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Daneză</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Suedeză</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvegiană</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandeză</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonă</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Letonă</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituaniană</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Neerlandeză</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Cehă</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Maghiară</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovenă</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croată</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Sârbă</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greacă</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turcă</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Engleză americană</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgară</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosniacă</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albaneză</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalană</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Niciuna</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>SETĂRI DE CONFORT</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Card SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Încheiere</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>OPRIRE DE URGENȚĂ!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Vă rugăm să apăsați din nou butonul</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Mesaje actuale</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Mod service</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Curățați aparatul!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introduceți codul master</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Aparatul va fi în curând din nou pregătit pentru dumneavoastră!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Cum doriți să vă bronzați astăzi?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Bun venit!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Începeți ședința de bronzare apăsând butonul Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Bronz delicat</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Bronz delicat cu</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Bronz mediu</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Bronz mediu cu</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Bronz intens</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Bronz intens cu</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>cu Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>cu îngrijirea pielii Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>îngrijirea pielii Beauty Light &amp; activatorul pielii Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Ați selectat un program de bronzare cu doză UV scăzută.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Ați selectat un program de bronzare cu doză UV medie.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Ați selectat un program de bronzare cu doză UV intensă.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Activating Light albastru intensifică rezultatele bronzului direct.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>În timpul bronzării, Beauty Light vă răsfață pielea.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Îngrijirea pielii Beauty Light și activator al pielii Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Program de bronzare cu doză UV scăzută</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Program de bronzare cu doză UV medie</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Program de bronzare cu doză UV intensă</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITATE</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TIP DE PIELE</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSIBIL</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIU</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENS</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>DELICAT</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDIU</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Îngrijire a pielii fără UV cu Beauty Light pur.&lt;br&gt;Potrivită pentru toate tipurile de piele.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Specificați rolul programului</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; sau &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Salvează primul ecran desenat ca imagine</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fișier</translation>
    </message>
</context>
</TS>
