<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Angielski amerykański</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bośniacki</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albański</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Kataloński</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>USTAWIENIA KOMFORTU</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Karta SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>WYŁĄCZENIE AWARYJNE!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Proszę ponownie nacisnąć przycisk</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktualne komunikaty</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Tryb serwisowy</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Wyczyść urządzenie!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Wprowadź kod główny</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Urządzenie wkrótce znów będzie dla Ciebie gotowe!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Jak chcesz się dziś opalać?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Serdecznie witamy!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Rozpocznij opalanie, naciskając przycisk Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Delikatna opalenizna</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Delikatna opalenizna z</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Średnia opalenizna</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Średnia opalenizna z</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensywna opalenizna</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensywna opalenizna z</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>z Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>z pielęgnacją skóry Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Pielęgnacja skóry Beauty Light &amp; aktywator skóry Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Wybrano program opalania z niską dawką UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Wybrano program opalania ze średnią dawką UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Wybrano program opalania z intensywną dawką UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Niebieskie Activating Light wzmacnia bezpośrednie efekty opalania.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Podczas opalania Beauty Light rozpieszcza Twoją skórę.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Pielęgnacja skóry Beauty Light i aktywator skóry Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Program opalania z niską dawką UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Program opalania ze średnią dawką UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Program opalania z intensywną dawką UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSYWNOŚĆ</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TYP SKÓRY</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>WRAŻLIWA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>ŚREDNI</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSYWNY</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>DELIKATNY</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>ŚREDNI</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Pielęgnacja skóry bez UV z czystym Beauty Light.&lt;br&gt;Odpowiednia dla wszystkich typów skóry.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Określ rolę programu</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; lub &quot;external&quot;</translation>
    </message>
</context>
</TS>
