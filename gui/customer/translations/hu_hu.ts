<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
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
</context>
</TS>
