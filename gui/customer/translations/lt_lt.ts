<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="de_DE">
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
</context>
</TS>
