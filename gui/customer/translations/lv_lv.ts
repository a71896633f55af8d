<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Vācu</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angļu</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dāņu</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Zviedru</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvēģu</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Somu</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Igauņu</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latviešu</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lietuviešu</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nīderlandiešu</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Franču</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Itāļu</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spāņu</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugāļu</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Krievu</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poļu</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Čehu</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungāru</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovēņu</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Horvātu</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbu</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumāņu</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grieķu</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turku</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Amerikāņu angļu</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgāru</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosniešu</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albāņu</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalāņu</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nav</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>KOMFORTA IESTATĪJUMI</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD karte</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>AVĀRIJAS IZSLĒGŠANA!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Lūdzu, nospiediet pogu vēlreiz</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Aktuālie ziņojumi</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Ziņojums</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Servisa režīms</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Notīriet ierīci!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Ievadiet galveno kodu</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Ierīce drīz atkal būs jums gatava!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kā jūs šodien vēlaties sauļoties?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Sirsnīgi laipni lūdzam!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Sāciet sauļošanos, nospiežot starta pogu.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Maigs iedegums</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Maigs iedegums ar</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Vidējs iedegums</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Vidējs iedegums ar</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensīvs iedegums</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensīvs iedegums ar</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>ar Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>ar Beauty Light ādas kopšanu</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light ādas kopšana &amp; Activating Light ādas aktivators</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Jūs esat izvēlējies sauļošanās programmu ar zemu UV devu.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Jūs esat izvēlējies sauļošanās programmu ar vidēju UV devu.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Jūs esat izvēlējies sauļošanās programmu ar intensīvu UV devu.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Zilā Activating Light gaisma pastiprina jūsu tiešos iedeguma rezultātus.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Sauļošanās laikā Beauty Light lutina jūsu ādu.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light ādas kopšana un Activating Light ādas aktivators.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Sauļošanās programma ar zemu UV devu</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Sauļošanās programma ar vidēju UV devu</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Sauļošanās programma ar intensīvu UV devu</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITĀTE</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>ĀDAS TIPS</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>JUTĪGS</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>VIDĒJS</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSĪVS</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>MAIGS</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>VIDĒJS</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Ādas kopšana bez UV ar tīru Beauty Light.&lt;br&gt;Piemērota visiem ādas tipiem.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Norādiet programmas lomu</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; vai &quot;external&quot;</translation>
    </message>
</context>
</TS>
