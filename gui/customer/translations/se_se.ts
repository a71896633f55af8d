<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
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
</context>
</TS>
