<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikanisches Englisch</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanisch</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KOMFORT EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-Card</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NOTFALL AUS!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Bitte Taste erneut drücken</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuelle-Meldungen</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Service Modus</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Gerät reinigen!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mastercode eingeben</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Das Gerät ist bald wieder für Sie bereit!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Wie möchten Sie heute sonnen?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Herzlich Willkommen!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Sanfte Bräune</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Sanfte Bräune mit</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Mittlere Bräune</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Mittlere Bräune mit</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensive Bräune</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensive Bräune mit</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>mit Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>mit Beauty Light Hautpflege</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light Hautpflege und Activating Light Hautaktivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Besonnungsprogramm mit geringer UV-Dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Besonnungsprogramm mit mittlerer UV-Dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Besonnungsprogramm mit intensiver UV-Dosis</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITÄT</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>HAUTTYP</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>SANFT</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MiTTEL</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Rolle des Programms angeben</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; oder &quot;external&quot;</translation>
    </message>
</context>
</TS>
