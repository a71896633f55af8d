<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Kasutatavad muusikaallikad</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Sisemine muusika (SD-kaart)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stuudiokanal</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Kõrged</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Madalad</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Muusikaallikas seansi alguses</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Helitugevus seansi alguses</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Muusikaallikas ooterežiimis</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Helitugevus ooterežiimis</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® seadme nimi</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Uus Bluetooth® seadme nimi: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth® nime eesliide</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Uus Bluetooth® nime eesliide: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testrežiim</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX õhutusrežiim</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX pihustuskogus</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Pihustuskogus % (vaikimisi 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabiini lõhn</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Suverežiim / talverežiim</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Talverežiim</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Suverežiim</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Kliimaseade</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Küte</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Küte maksimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatuur (°F, max 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatuur (°C, max 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Küte miinimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatuur (°F, max 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatuur (°C, max 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Küte algtemperatuur</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatuur (°F, max 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatuur (°C, max 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Ruumi temperatuur</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Sooja õhu tagastus</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Ventilaatori järelkäik</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutit</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Aeg minutites (vaikimisi 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Kehaventilaatori automaatika</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Tunnid</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Lähtesta töötunnid</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> tundi</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Puhastusintervall</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Vahetusintervall</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Töötunnid: madalrõhk</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Vahetusintervall (madalrõhk): %1 tundi</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Lähtesta töötunnid: madalrõhk</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (madalrõhk)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: madalrõhk</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Töötunnid: näopruunistaja</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Vahetusintervall (näopruunistaja): %1 tundi</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Lähtesta töötunnid: näopruunistaja</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (näopruunistaja)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: näopruunistaja</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Töötunnid: õlapruunistaja</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Vahetusintervall (õlapruunistaja): %1 tundi</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Lähtesta töötunnid: õlapruunistaja</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (õlapruunistaja)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: õlapruunistaja</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Töötunnid: filter</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Vahetusintervall (filter): %1 tundi</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Lähtesta töötunnid: filter</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (filter)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: filter</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Töötunnid: kliimaseade</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Vahetusintervall (kliimaseade): %1 tundi</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Lähtesta töötunnid: kliimaseade</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (kliimaseade)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: kliimaseade</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Töötunnid kokku</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Töötunnid kokku: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>lähtesta</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid kokku? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Töötunnid kokku lähtestatud</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Töötunnid: madalrõhk tüüp A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Töötunnid: madalrõhk tüüp B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Töötunnid: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: lähtesta</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (BRUMIX)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Töötunnid: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Kas lähtestada töötunnid (AROMA)? Hoidke nuppu %1 sekundit all.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Töötunnid lähtestatud: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Sisemine</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stuudiokanal</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmi valik</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Stuudiokanalite juhtimine</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Kümnend</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulss</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Bluetooth® seaded</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® alati sees</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth® eesliide</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth® kabiini number</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth® kabiini number</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Sisestage kabiini number</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® seadme nimi</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimaalne helitugevus</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Kõrged</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Madalad</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Sisemine</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stuudiokanal</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Sisemine muusika (SD-kaart)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimaalne helitugevus</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Kõrged</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Madalad</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Stuudiokanalid</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulss</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Kümnend</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Sisestage stuudiokanal</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Stuudiokanalite juhtimine</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Stuudiokanalite arv</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Stuudiokanalite arv</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Sisestage stuudiokanalite arv. (Maks. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Stuudiokanal ooterežiimis</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Stuudiokanal seansi alguses</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Stuudiokanal seansi ajal</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimaalne helitugevus</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Kõrged</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Madalad</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Kasutatavad muusikaallikad</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Muusikaallikas ooterežiimis</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Muusikaallikas seansi alguses</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Sisemine muusika (SD-kaart)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Stuudiokanalid</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
</context>
<context>
    <name>SoundVoiceGuideView</name>
    <message>
        <source>Voice Guide</source>
        <translation>Voice Guide</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Helitugevus</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksimaalne helitugevus</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Kõrged</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Madalad</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationControllerPsm</name>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>Ohne Vorauswahl</source>
        <translation>Eelvalikuta</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationView</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Kellaaeg</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Sisestage kellaaeg</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Sisestage kuupäev (päev / kuu / aasta)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Suve-/talveaeg</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Talverežiim</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Suverežiim</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Suverežiim / talverežiim</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Klahvitoonid</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Sisestage klahvitoon (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Klahvitoonide helitugevus</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Puhastuse kinnitus</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - keela sisenemine sisemisel ekraanil</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Peida hooldusteated</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Hädaväljalülituse aeg</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Sisestage hädaväljalülituse aeg minutites</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Kliendiseadete aktiivne aeg</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Sisestage aktiivne aeg sekundites (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmi valik</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Anduri sihtaeg</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Sisestage anduri sihtaeg minutites.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Aeg</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING aeg</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Sisestage PRE-CONDITIONING aeg minutites.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING aeg</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Sisestage POST-CONDITIONING aeg minutites.</translation>
    </message>
</context>
</TS>
