<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglise</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Taani</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Rootsi</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norra</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Soome</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Eesti</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Läti</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Leedu</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Hollandi</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Prantsuse</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Itaalia</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hispaania</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Vene</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poola</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tšehhi</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungari</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Horvaadi</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumeenia</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Kreeka</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Türgi</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Ameerika inglise</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgaaria</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnia</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albaania</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Katalaani</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Puudub</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>MUGAVUSSEADED</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lõpeta</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>HÄDASEISKAMINE!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Palun vajutage nuppu uuesti</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Praegused teated</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Lahku</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Hooldusrežiim</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Puhastage seade!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Sisestage peakood</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Seade on peagi taas teie jaoks valmis!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kuidas soovite täna päevitada?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Südamlikult tere tulemast!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Alustage päevitamist start-nupu vajutamisega.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Õrn päevitus</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Õrn päevitus koos</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Keskmine päevitus</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Keskmine päevitus koos</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Intensiivne päevitus</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Intensiivne päevitus koos</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>koos Activating Lightiga.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>koos Beauty Light nahahooldusega</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Beauty Light nahahooldus &amp; Activating Light naha aktivaator</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Olete valinud madala UV-doosiga päevitusprogrammi.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Olete valinud keskmise UV-doosiga päevitusprogrammi.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Olete valinud intensiivse UV-doosiga päevitusprogrammi.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Sinine Activating Light tugevdab teie otseseid päevitustulemusi.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Päevitamise ajal hellitab Beauty Light teie nahka.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Beauty Light nahahooldus ja Activating Light naha aktivaator.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Madala UV-doosiga päevitusprogramm</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Keskmise UV-doosiga päevitusprogramm</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Intensiivse UV-doosiga päevitusprogramm</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSIIVSUS</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>NAHATÜÜP</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>TUNDLIK</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>KESKMINE</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIIVNE</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ÕRN</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>KESKMINE</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-vaba nahahooldus puhta Beauty Lightiga.&lt;br&gt;Sobib kõigile nahatüüpidele.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Määrake programmi roll</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; või &quot;external&quot;</translation>
    </message>
</context>
</TS>
