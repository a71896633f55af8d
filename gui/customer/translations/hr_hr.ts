<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Graničnik temperature ispušnog zraka</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Graničnik temperature gornjeg dijela</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Graničnik temperature donjeg dijela</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Graničnik temperature bočnog dijela</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Graničnik temperature lijevih vrata</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Graničnik temperature desnih vrata</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Graničnik temperature solarija za lice sprijeda</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Graničnik temperature solarija za lice u sredini</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Graničnik temperature solarija za lice straga</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Graničnik temperature solarija za lice bočno</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Akril dekora/gornjeg dijela</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Akril gornjeg dijela</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Akril gornjeg dijela / graničnik temperature</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Akril bočnog dijela</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Akril donjeg/bočnog dijela</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Akril donjeg dijela</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Akril solarija za ramena</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Servisna vrata</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akril 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akril 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akril 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akril 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akril 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akril + visokotlačne žarulje 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akril + visokotlačne žarulje 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Filtarsko staklo solarija za lice</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Filtarsko staklo solarija za lice sprijeda</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Filtarsko staklo solarija za lice u sredini</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Filtarsko staklo solarija za lice straga</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Filtarsko staklo solarija za lice, bočni dio</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Visokotlačna jedinica sprijeda 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Visokotlačna jedinica u sredini 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Visokotlačna jedinica straga 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Visokotlačna jedinica bočno 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Visokotlačna jedinica sprijeda 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Visokotlačna jedinica u sredini 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Visokotlačna jedinica straga 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Visokotlačna jedinica bočno 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Visokotlačna jedinica sprijeda 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Visokotlačna jedinica u sredini 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Visokotlačna jedinica straga 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Visokotlačna jedinica bočno 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Visokotlačna jedinica sprijeda 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Visokotlačna jedinica u sredini 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Visokotlačna jedinica straga 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Visokotlačna jedinica bočno 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Visokotlačne žarulje 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Visokotlačne žarulje 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Visokotlačne žarulje 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Visokotlačne žarulje 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Visokotlačne žarulje 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Visokotlačne žarulje 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Visokotlačne žarulje 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Visokotlačne žarulje 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Visokotlačne žarulje 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Visokotlačne žarulje 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Visokotlačna žarulja 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Visokotlačna žarulja 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Nevjerodostojan lanac pogrešaka</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC pogreška pri inicijalizaciji</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Odstupanje vremenske baze sustava</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Nekompatibilne verzije softvera</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Pogreška ažuriranja</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Podnapon</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. žarulja &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. prostorije &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Razlika temp. &gt; zadana vrijednost</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilator solarija za lice blokiran</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Dodatni kontroler</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Putovnica uređaja</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Kontroler proširenja (klima)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Kontroler solarija za lice</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS kontroler</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Upravljačka ploča/zaslon ne reagira</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audio kontroler</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Veza senzor &lt;=&gt; prekinuta</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Udaljeni kontroler</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Glasovno upravljanje</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Vrijeme isključenja u nuždi</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Isključivanje</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Pogreška uklapanja glavnog sklopnika</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Nadzor releja dodatnog kontrolera</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>CS nadzor dodatnog kontrolera</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Pogreška kartice žarulja</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Neispravna konfiguracija nadzora struje</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Neispravno VoiceGuide šifriranje</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Nedostaje jezična datoteka u upravljačkoj ploči</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Nedostaje jezična datoteka u audio kontroleru</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Nedostaje VoiceGuide kartica</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Nedostaje glazbena kartica</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Brojač arome istekao</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brojač Brumix istekao</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Spremnik kondenzata pun</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Senzor temperature tijela</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Postavka udobnosti odbačena</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Obratite se korisničkoj službi.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Pokretanje</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Daljinsko pokretanje</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Vremensko sunčanje</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo način rada</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stanje pripravnosti</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Rad na kovanice</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Naknadno hlađenje</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Prethodno podešavanje</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Test sustava</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Čišćenje</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Priprema</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Servisno pokretanje</translation>
    </message>
</context>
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
        <translation>njegom kože Beauty Light &amp; aktivatorom kože Activating Light</translation>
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
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Spremi prvi iscrtani zaslon kao sliku</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datoteka</translation>
    </message>
</context>
</TS>
