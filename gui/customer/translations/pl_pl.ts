<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Ogranicznik temperatury powietrza wywiewanego</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Ogranicznik temperatury części górnej</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Ogranicznik temperatury części dolnej</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Ogranicznik temperatury panelu bocznego</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Ogranicznik temperatury drzwi lewych</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Ogranicznik temperatury drzwi prawych</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Ogranicznik temperatury opalacza twarzy przód</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Ogranicznik temperatury opalacza twarzy środek</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Ogranicznik temperatury opalacza twarzy tył</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Ogranicznik temperatury opalacza twarzy bok</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Akryl dekoru/części górnej</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Akryl części górnej</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Akryl części górnej / ogranicznik temperatury</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Akryl panelu bocznego</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Akryl części dolnej/panelu bocznego</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Akryl części dolnej</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Akryl opalacza ramion</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Drzwi serwisowe</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akryl 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akryl 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akryl 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akryl 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akryl 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akryl + lampy wysokociśnieniowe 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akryl + lampy wysokociśnieniowe 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Szyba filtrująca opalacza twarzy</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Szyba filtrująca opalacza twarzy przód</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Szyba filtrująca opalacza twarzy środek</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Szyba filtrująca opalacza twarzy tył</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Szyba filtrująca opalacza twarzy, panel boczny</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Moduł wysokociśnieniowy przód 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Moduł wysokociśnieniowy środek 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Moduł wysokociśnieniowy tył 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Moduł wysokociśnieniowy bok 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Moduł wysokociśnieniowy przód 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Moduł wysokociśnieniowy środek 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Moduł wysokociśnieniowy tył 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Moduł wysokociśnieniowy bok 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Moduł wysokociśnieniowy przód 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Moduł wysokociśnieniowy środek 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Moduł wysokociśnieniowy tył 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Moduł wysokociśnieniowy bok 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Moduł wysokociśnieniowy przód 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Moduł wysokociśnieniowy środek 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Moduł wysokociśnieniowy tył 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Moduł wysokociśnieniowy bok 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Lampy wysokociśnieniowe 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Lampy wysokociśnieniowe 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Lampy wysokociśnieniowe 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Lampy wysokociśnieniowe 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Lampy wysokociśnieniowe 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Lampy wysokociśnieniowe 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Lampy wysokociśnieniowe 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Lampy wysokociśnieniowe 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Lampy wysokociśnieniowe 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Lampy wysokociśnieniowe 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Lampa wysokociśnieniowa 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Lampa wysokociśnieniowa 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Nieprawdopodobny łańcuch błędów</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Błąd CRC podczas inicjalizacji</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Rozbieżna podstawa czasu systemu</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Niezgodne wersje oprogramowania</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Błąd aktualizacji</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Zbyt niskie napięcie</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. lamp &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. pomieszczenia &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Różnica temp. &gt; wartość zadana</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Wentylator opalacza twarzy zablokowany</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Sterownik dodatkowy</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Paszport urządzenia</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Sterownik rozszerzenia (klimatyzacja)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Sterownik opalacza twarzy</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Sterownik CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Panel obsługi/wyświetlacz nie reaguje</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Sterownik audio</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Połączenie czujnik &lt;=&gt; przerwane</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Sterownik zdalny</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Sterowanie głosowe</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Czas wyłączenia awaryjnego</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Błąd przełączania stycznika głównego</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Nadzór przekaźników sterownika dodatkowego</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Nadzór CS sterownika dodatkowego</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Błąd karty lamp</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Błędna konfiguracja nadzoru prądu</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Błędne szyfrowanie VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Brak pliku językowego w panelu obsługi</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Brak pliku językowego w sterowniku audio</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Brak karty VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Brak karty muzycznej</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Licznik aromatu wyczerpany</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Licznik Brumix wyczerpany</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Zbiornik kondensatu pełny</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Czujnik temperatury ciała</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Ustawienie komfortu odrzucone</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Prosimy o kontakt z serwisem.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Zdalny start</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Opalanie czasowe</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Tryb demo</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Praca na monety</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Chłodzenie końcowe</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Ustawienie wstępne</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Test systemu</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Start serwisowy</translation>
    </message>
</context>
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
        <translation>pielęgnacją skóry Beauty Light &amp; aktywatorem skóry Activating Light</translation>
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
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Zapisz pierwszy narysowany ekran jako obraz</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
</context>
</TS>
