<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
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
        <translation>Latvisk</translation>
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
        <translation>Tsjekkisk</translation>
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
        <translation>Rumensk</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Gresk</translation>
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
        <translation>Katalansk</translation>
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
        <translation>KOMFORTINNSTILLINGER</translation>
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
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NØDSTOPP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Trykk på knappen igjen</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Rengjør apparatet!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Angi masterkode</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Apparatet er snart klart for deg igjen!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hvordan vil du sole deg i dag?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Hjertelig velkommen!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Du starter solingen ved å trykke på startknappen.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Mild brunfarge</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Mild brunfarge med</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Middels brunfarge</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Middels brunfarge med</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensiv brunfarge</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensiv brunfarge med</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>med Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>med Beauty Light hudpleie</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light hudpleie &amp; Activating Light hudaktivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Du har valgt et soleprogram med lav UV-dose.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Du har valgt et soleprogram med middels UV-dose.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Du har valgt et soleprogram med intensiv UV-dose.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Det blå Activating Light forsterker de direkte bruningsresultatene dine.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Under solingen skjemmer Beauty Light bort huden din.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light hudpleie og Activating Light hudaktivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Soleprogram med lav UV-dose</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Soleprogram med middels UV-dose</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Soleprogram med intensiv UV-dose</translation>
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
        <translation>MIDDELS</translation>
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
        <translation>MIDDELS</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-fri hudpleie med rent Beauty Light.&lt;br&gt;Egnet for alle hudtyper.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Angi programmets rolle</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; eller &quot;external&quot;</translation>
    </message>
</context>
</TS>
