<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="de_DE">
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
        <translation>Îngrijirea pielii Beauty Light &amp; activator al pielii Activating Light</translation>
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
</context>
</TS>
