<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Inglese americano</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosniaco</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanese</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>IMPOSTAZIONI COMFORT</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>ARRESTO DI EMERGENZA!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Premere di nuovo il tasto</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Messaggi attuali</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Modalità assistenza</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Pulire l'apparecchio!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Inserire il codice master</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>L'apparecchio sarà presto di nuovo pronto per voi!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Come desiderate abbronzarvi oggi?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Benvenuti!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Iniziate la vostra abbronzatura premendo il tasto Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Abbronzatura delicata</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Abbronzatura delicata con</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Abbronzatura media</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Abbronzatura media con</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Abbronzatura intensa</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Abbronzatura intensa con</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>con Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>con cura della pelle Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Cura della pelle Beauty Light &amp; attivatore cutaneo Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Avete scelto un programma di abbronzatura con bassa dose di UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Avete scelto un programma di abbronzatura con media dose di UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Avete scelto un programma di abbronzatura con dose intensa di UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>L'Activating Light blu intensifica i vostri risultati di abbronzatura diretta.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Durante l'abbronzatura Beauty Light coccola la vostra pelle.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Cura della pelle Beauty Light e attivatore cutaneo Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Programma di abbronzatura con bassa dose di UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Programma di abbronzatura con media dose di UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Programma di abbronzatura con dose intensa di UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITÀ</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>FOTOTIPO</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSIBILE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSO</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>DELICATO</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Cura della pelle senza UV con puro Beauty Light.&lt;br&gt;Adatta a tutti i tipi di pelle.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Specificare il ruolo del programma</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; o &quot;external&quot;</translation>
    </message>
</context>
</TS>
