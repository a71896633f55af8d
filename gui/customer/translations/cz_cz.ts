<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Omezovač teploty odpadního vzduchu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Omezovač teploty horního dílu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Omezovač teploty spodního dílu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Omezovač teploty bočního dílu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Omezovač teploty levých dveří</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Omezovač teploty pravých dveří</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Omezovač teploty obličejového soláru vpředu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Omezovač teploty obličejového soláru uprostřed</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Omezovač teploty obličejového soláru vzadu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Omezovač teploty obličejového soláru na boku</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Akrylát dekoru/horního dílu</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Akrylát horního dílu</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Akrylát horního dílu / omezovač teploty</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Akrylát bočního dílu</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Akrylát spodního/bočního dílu</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Akrylát spodního dílu</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Akrylát ramenního soláru</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Servisní dveře</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akrylát 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akrylát 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akrylát 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akrylát 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akrylát 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akrylát + vysokotlaké lampy 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akrylát + vysokotlaké lampy 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filtrační sklo obličejového soláru</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filtrační sklo obličejového soláru vpředu</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filtrační sklo obličejového soláru uprostřed</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filtrační sklo obličejového soláru vzadu</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filtrační sklo obličejového soláru, boční díl</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Vysokotlaká jednotka vpředu 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Vysokotlaká jednotka uprostřed 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Vysokotlaká jednotka vzadu 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Vysokotlaká jednotka na boku 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Vysokotlaká jednotka vpředu 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Vysokotlaká jednotka uprostřed 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Vysokotlaká jednotka vzadu 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Vysokotlaká jednotka na boku 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Vysokotlaká jednotka vpředu 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Vysokotlaká jednotka uprostřed 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Vysokotlaká jednotka vzadu 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Vysokotlaká jednotka na boku 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Vysokotlaká jednotka vpředu 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Vysokotlaká jednotka uprostřed 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Vysokotlaká jednotka vzadu 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Vysokotlaká jednotka na boku 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Vysokotlaké lampy 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Vysokotlaké lampy 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Vysokotlaké lampy 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Vysokotlaké lampy 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Vysokotlaké lampy 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Vysokotlaké lampy 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Vysokotlaké lampy 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Vysokotlaké lampy 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Vysokotlaké lampy 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Vysokotlaké lampy 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Vysokotlaká lampa 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Vysokotlaká lampa 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Nevěrohodný řetězec chyb</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Chyba CRC při inicializaci</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Odchylka systémové časové základny</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Nekompatibilní verze softwaru</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Chyba aktualizace</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Podpětí</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Tepl. lamp &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Tepl. místnosti &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Rozdíl tepl. &gt; zadaná hodnota</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilátor obličejového soláru zablokován</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Přídavný řadič</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Pas zařízení</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Řadič rozšíření (klima)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Řadič obličejového soláru</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Řadič CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Ovládací panel/displej nereaguje</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audio řadič</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Spojení senzor &lt;=&gt; přerušeno</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Vzdálený řadič</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Hlasové ovládání</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Doba nouzového vypnutí</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Vypínání</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Chyba spínání hlavního stykače</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Hlídání relé přídavného řadiče</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Hlídání CS přídavného řadiče</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Chyba karty lamp</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Chybná konfigurace hlídání proudu</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Chybné šifrování VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Chybí jazykový soubor v ovládacím panelu</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Chybí jazykový soubor v audio řadiči</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Chybí karta VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Chybí hudební karta</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Počítadlo aroma vypršelo</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Počítadlo Brumix vypršelo</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Nádoba na kondenzát plná</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Teplotní čidlo těla</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Nastavení komfortu zrušeno</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Kontaktujte prosím zákaznický servis.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Vzdálený start</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Opalování podle času</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo režim</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Pohotovostní režim</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Provoz na mince</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Dochlazování</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Přednastavení</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Test systému</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Čištění</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Servisní start</translation>
    </message>
</context>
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
        <translation>péčí o pleť Beauty Light &amp; aktivátorem pleti Activating Light</translation>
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
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Uložit první vykreslenou obrazovku jako obrázek</translation>
    </message>
    <message>
        <source>file</source>
        <translation>soubor</translation>
    </message>
</context>
</TS>
