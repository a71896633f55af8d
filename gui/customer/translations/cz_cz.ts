<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dánština</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norština</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finština</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonština</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lotyština</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litevština</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovinština</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Chorvatština</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Srbština</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumunština</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Řečtina</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Americká angličtina</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulharština</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosenština</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albánština</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalánština</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Žádný</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>NASTAVENÍ KOMFORTU</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD karta</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>NOUZOVÉ VYPNUTÍ!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Stiskněte prosím tlačítko znovu</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuální hlášení</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Hlášení</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Opustit</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servisní režim</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Vyčistěte zařízení!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Zadejte hlavní kód</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Zařízení bude brzy opět připraveno!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Jak se chcete dnes opalovat?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Srdečně vítejte!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Opalování zahájíte stisknutím tlačítka Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Jemné opálení</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Jemné opálení s</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Střední opálení</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Střední opálení s</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intenzivní opálení</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intenzivní opálení s</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>s Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>s péčí o pleť Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Péče o pleť Beauty Light &amp; aktivátor pleti Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Zvolili jste program opalování s nízkou dávkou UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Zvolili jste program opalování se střední dávkou UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Zvolili jste program opalování s intenzivní dávkou UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Modré Activating Light zesiluje vaše přímé výsledky opálení.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Během opalování Beauty Light hýčká vaši pleť.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Péče o pleť Beauty Light a aktivátor pleti Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Program opalování s nízkou dávkou UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Program opalování se střední dávkou UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Program opalování s intenzivní dávkou UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENZITA</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TYP PLETI</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>CITLIVÁ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>STŘEDNÍ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENZIVNÍ</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>JEMNÉ</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>STŘEDNÍ</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Péče o pleť bez UV s čistým Beauty Light.&lt;br&gt;Vhodné pro všechny typy pleti.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Zadejte roli programu</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; nebo &quot;external&quot;</translation>
    </message>
</context>
</TS>
