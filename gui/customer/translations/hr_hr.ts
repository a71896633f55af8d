<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Njemački</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danski</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Švedski</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norveški</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finski</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonski</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvijski</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litavski</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nizozemski</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Talijanski</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Španjolski</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ruski</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poljski</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Češki</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Mađarski</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovenski</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Hrvatski</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumunjski</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grčki</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turski</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Američki engleski</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bugarski</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosanski</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanski</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalonski</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nijedan</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>POSTAVKE UDOBNOSTI</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD kartica</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Početna</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Završi</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>ISKLJUČENJE U NUŽDI!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Molimo ponovno pritisnite tipku</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Trenutačne poruke</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetiraj</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Napusti</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servisni način rada</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Očistite uređaj!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Unesite glavni kod</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Uređaj će uskoro ponovno biti spreman za vas!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kako se danas želite sunčati?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Srdačna dobrodošlica!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Sunčanje započinjete pritiskom na tipku Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Blagi ten</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Blagi ten s</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Srednji ten</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Srednji ten s</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intenzivni ten</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intenzivni ten s</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>s Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>s njegom kože Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Njega kože Beauty Light &amp; aktivator kože Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Odabrali ste program sunčanja s niskom dozom UV zračenja.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Odabrali ste program sunčanja sa srednjom dozom UV zračenja.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Odabrali ste program sunčanja s intenzivnom dozom UV zračenja.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Plavi Activating Light pojačava vaše izravne rezultate tamnjenja.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Tijekom sunčanja Beauty Light njeguje vašu kožu.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Njega kože Beauty Light i aktivator kože Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Program sunčanja s niskom dozom UV zračenja</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Program sunčanja sa srednjom dozom UV zračenja</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Program sunčanja s intenzivnom dozom UV zračenja</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENZITET</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TIP KOŽE</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>OSJETLJIVA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>SREDNJE</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENZIVNO</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>BLAGO</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>SREDNJE</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Njega kože bez UV zračenja s čistim Beauty Light.&lt;br&gt;Prikladno za sve tipove kože.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Navedite ulogu programa</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; ili &quot;external&quot;</translation>
    </message>
</context>
</TS>
