<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estisch</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lets</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikaans Engels</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanees</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalaans</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>COMFORTINSTELLINGEN</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NOODSTOP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Druk nogmaals op de knop</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Actuele meldingen</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Apparaat reinigen!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mastercode invoeren</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Het apparaat is binnenkort weer voor u klaar!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hoe wilt u vandaag zonnen?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Hartelijk welkom!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>U begint met zonnen door op de startknop te drukken.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Zachte bruining</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Zachte bruining met</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Gemiddelde bruining</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Gemiddelde bruining met</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensieve bruining</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensieve bruining met</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>met Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>met Beauty Light huidverzorging</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light huidverzorging &amp; Activating Light huidactivator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>U hebt een zonprogramma met een lage UV-dosis gekozen.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>U hebt een zonprogramma met een gemiddelde UV-dosis gekozen.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>U hebt een zonprogramma met een intensieve UV-dosis gekozen.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Het blauwe Activating Light versterkt uw directe bruiningsresultaten.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Tijdens het zonnen verwent Beauty Light uw huid.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light huidverzorging en Activating Light huidactivator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Zonprogramma met lage UV-dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Zonprogramma met gemiddelde UV-dosis</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Zonprogramma met intensieve UV-dosis</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITEIT</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>HUIDTYPE</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>GEVOELIG</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>GEMIDDELD</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIEF</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ZACHT</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>GEMIDDELD</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-vrije huidverzorging met puur Beauty Light.&lt;br&gt;Geschikt voor alle huidtypes.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Geef de rol van het programma op</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; of &quot;external&quot;</translation>
    </message>
</context>
</TS>
