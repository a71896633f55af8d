<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Elszívott levegő hőmérséklet-korlátozója</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Felső rész hőmérséklet-korlátozója</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Alsó rész hőmérséklet-korlátozója</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Oldalsó rész hőmérséklet-korlátozója</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Bal ajtó hőmérséklet-korlátozója</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Jobb ajtó hőmérséklet-korlátozója</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Arcbarnító hőmérséklet-korlátozója elöl</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Arcbarnító hőmérséklet-korlátozója középen</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Arcbarnító hőmérséklet-korlátozója hátul</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Arcbarnító hőmérséklet-korlátozója oldalt</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Dekor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Dekor/felső rész akrilüvege</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Felső rész akrilüvege</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Felső rész akrilüvege / hőmérséklet-korlátozó</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Oldalsó rész akrilüvege</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Alsó/oldalsó rész akrilüvege</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Alsó rész akrilüvege</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Vállbarnító akrilüvege</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Szervizajtó</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Akrilüveg 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Akrilüveg 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Akrilüveg 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Akrilüveg 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Akrilüveg 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Akrilüveg + nagynyomású lámpák 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Akrilüveg + nagynyomású lámpák 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Arcbarnító szűrőüvege</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Arcbarnító szűrőüvege elöl</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Arcbarnító szűrőüvege középen</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Arcbarnító szűrőüvege hátul</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Arcbarnító oldalsó szűrőüvege</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Nagynyomású egység elöl 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Nagynyomású egység középen 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Nagynyomású egység hátul 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Nagynyomású egység oldalt 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Nagynyomású egység elöl 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Nagynyomású egység középen 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Nagynyomású egység hátul 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Nagynyomású egység oldalt 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Nagynyomású egység elöl 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Nagynyomású egység középen 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Nagynyomású egység hátul 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Nagynyomású egység oldalt 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Nagynyomású egység elöl 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Nagynyomású egység középen 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Nagynyomású egység hátul 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Nagynyomású egység oldalt 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Nagynyomású lámpák 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Nagynyomású lámpák 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Nagynyomású lámpák 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Nagynyomású lámpák 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Nagynyomású lámpák 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Nagynyomású lámpák 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Nagynyomású lámpák 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Nagynyomású lámpák 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Nagynyomású lámpák 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Nagynyomású lámpák 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Nagynyomású lámpa 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Nagynyomású lámpa 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Nem plauzibilis hibalánc</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>CRC-hiba inicializáláskor</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Eltérő rendszeridőalap</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Nem kompatibilis szoftververziók</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Frissítési hiba</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Alacsony feszültség</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Lámpahőm. &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Helyiség hőm. &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Hőm.-különbség &gt; előírt érték</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Arcbarnító ventilátora blokkolva</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Kiegészítő vezérlő</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Készülékútlevél</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Bővítő (klíma) vezérlő</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Arcbarnító vezérlő</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>CS vezérlő</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Kezelőegység/kijelző nem válaszol</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Audiovezérlő</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Kapcsolat érzékelő &lt;=&gt; megszakadt</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Távoli vezérlő</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Hangvezérlés</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Vészleállítási idő</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Főkontaktor kapcsolási hiba</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Kiegészítő vezérlő relé-felügyelete</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Kiegészítő vezérlő CS-felügyelete</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Lámpakártya-hiba</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Hibás áramfelügyelet-konfiguráció</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Hibás VoiceGuide-titkosítás</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Hiányzó nyelvi fájl a kezelőegységben</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Hiányzó nyelvi fájl az audiovezérlőben</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Hiányzó VoiceGuide-kártya</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Hiányzó zenekártya</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Aromaszámláló lejárt</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Brumix-számláló lejárt</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Kondenzátumtartály megtelt</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Testhőmérséklet-érzékelő</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Kényelmi beállítás elvetve</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Kérjük, forduljon az ügyfélszolgálathoz.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Távoli indítás</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Időzített barnítás</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Bemutató mód</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Készenlét</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Érmés üzem</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Utóhűtés</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Előbeállítás</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Rendszerteszt</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Tisztítás</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Előkészítés</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Szerviz indítása</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvég</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Észt</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litván</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Szlovén</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Horvát</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Szerb</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Román</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikai angol</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bolgár</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnyák</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albán</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalán</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KÉNYELMI BEÁLLÍTÁSOK</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kártya</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>VÉSZLEÁLLÍTÁS!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Kérjük, nyomja meg újra a gombot</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuális üzenetek</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Szervizmód</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Tisztítsa meg a készüléket!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Adja meg a mesterkódot</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>A készülék hamarosan ismét az Ön rendelkezésére áll!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hogyan szeretne ma barnulni?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Szívélyesen üdvözöljük!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>A barnulást a Start gomb megnyomásával kezdheti meg.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Enyhe barnaság</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Enyhe barnaság és</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Közepes barnaság</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Közepes barnaság és</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intenzív barnaság</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intenzív barnaság és</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>Activating Light fénnyel.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>Beauty Light bőrápolással</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light bőrápolás &amp; Activating Light bőraktivátor</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Alacsony UV-dózisú barnító programot választott.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Közepes UV-dózisú barnító programot választott.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Intenzív UV-dózisú barnító programot választott.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>A kék Activating Light fokozza a közvetlen barnulási eredményeket.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>A barnulás alatt a Beauty Light kényezteti a bőrét.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light bőrápolás és Activating Light bőraktivátor.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Alacsony UV-dózisú barnító program</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Közepes UV-dózisú barnító program</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Intenzív UV-dózisú barnító program</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENZITÁS</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>BŐRTÍPUS</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>ÉRZÉKENY</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>KÖZEPES</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENZÍV</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ENYHE</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>KÖZEPES</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-mentes bőrápolás tiszta Beauty Light fénnyel.&lt;br&gt;Minden bőrtípusra alkalmas.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Adja meg a program szerepét</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; vagy &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Az első kirajzolt képernyő mentése képként</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fájl</translation>
    </message>
</context>
</TS>
