<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>American English</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>COMFORT SETTINGS</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>EMERGENCY STOP!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Please press the button again</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Current reports</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Clean the device!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Enter master code</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>The device will soon be ready for you again!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>How would you like to tan today?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Start your tanning session by pressing the start button.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Gentle tan</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Gentle tan with</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Medium tan</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Medium tan with</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensive tan</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensive tan with</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>with Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>with Beauty Light skin care</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light skin care &amp; Activating Light skin activator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>You have selected a tanning programme with a low UV dose.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>You have selected a tanning programme with a medium UV dose.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>You have selected a tanning programme with an intensive UV dose.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>The blue Activating Light intensifies your direct tanning results.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Beauty Light pampers your skin during the tanning session.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light skin care and Activating Light skin activator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Tanning programme with a low UV dose</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Tanning programme with a medium UV dose</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Tanning programme with an intensive UV dose</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITY</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>SKIN TYPE</translation>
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
        <translation>GENTLE</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-free skin care with pure Beauty Light.&lt;br&gt;Suitable for all skin types.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Specify the role of the program</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; or &quot;external&quot;</translation>
    </message>
</context>
</TS>
