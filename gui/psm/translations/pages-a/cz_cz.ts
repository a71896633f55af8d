<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Používané zdroje hudby</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interní hudba (SD karta)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiový kanál</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Výšky</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basy</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Zdroj hudby na začátku sezení</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Hlasitost na začátku sezení</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Zdroj hudby v pohotovosti</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Hlasitost v pohotovosti</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Název zařízení Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nový název zařízení Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Předpona názvu Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nová předpona názvu Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testovací režim</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX režim odvzdušnění</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX množství rozprašování</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Množství rozprašování v % (výchozí 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Vůně kabiny</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Letní / zimní provoz</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Zimní provoz</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Letní provoz</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimatizace</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Topení</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Topení maximum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Teplota v °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Teplota v °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Topení minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Teplota v °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Teplota v °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Topení startovní teplota</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Teplota v °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Teplota v °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Teplota místnosti</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Zpětné vedení teplého vzduchu</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Doběh ventilátoru</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Čas v minutách (výchozí 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatika ventilátoru těla</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Vynulovat provozní hodiny</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> hod.</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Interval čištění</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Interval výměny</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Provozní hodiny: nízký tlak</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Interval výměny (nízký tlak): %1 hod.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Vynulovat provozní hodiny: nízký tlak</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (nízký tlak)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: nízký tlak</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Provozní hodiny: opalovač obličeje</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Interval výměny (opalovač obličeje): %1 hod.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Vynulovat provozní hodiny: opalovač obličeje</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (opalovač obličeje)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: opalovač obličeje</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Provozní hodiny: opalovač ramen</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Interval výměny (opalovač ramen): %1 hod.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Vynulovat provozní hodiny: opalovač ramen</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (opalovač ramen)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: opalovač ramen</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Provozní hodiny: filtr</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Interval výměny (filtr): %1 hod.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Vynulovat provozní hodiny: filtr</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (filtr)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: filtr</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Provozní hodiny: klimatizace</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Interval výměny (klimatizace): %1 hod.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Vynulovat provozní hodiny: klimatizace</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (klimatizace)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: klimatizace</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Celkové provozní hodiny</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Celkové provozní hodiny: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>vynulovat</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat celkové provozní hodiny? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Celkové provozní hodiny vynulovány</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Provozní hodiny: nízký tlak typ A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Provozní hodiny: nízký tlak typ B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Provozní hodiny: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: vynulovat</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (BRUMIX)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Provozní hodiny: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vynulovat provozní hodiny (AROMA)? Podržte tlačítko %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Provozní hodiny vynulovány: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiový kanál</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Výběr programu</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Řízení studiových kanálů</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Desítkové</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Nastavení Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® trvale aktivní</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Předpona Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Číslo kabiny Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Číslo kabiny Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Zadejte číslo kabiny</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Název zařízení Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximální hlasitost</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Výšky</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basy</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiový kanál</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interní hudba (SD karta)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximální hlasitost</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Výšky</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basy</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiové kanály</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Desítkové</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Zadejte studiový kanál</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Řízení studiových kanálů</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Počet studiových kanálů</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Počet studiových kanálů</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Zadejte počet studiových kanálů. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studiový kanál v pohotovosti</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studiový kanál na začátku sezení</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studiový kanál během sezení</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximální hlasitost</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Výšky</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basy</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Používané zdroje hudby</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Zdroj hudby v pohotovosti</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Zdroj hudby na začátku sezení</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interní hudba (SD karta)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiové kanály</translation>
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
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximální hlasitost</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Výšky</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basy</translation>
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
        <translation>Bez předvolby</translation>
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
        <translation>Čas</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Zadejte čas</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Zadejte datum (den / měsíc / rok)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Letní/zimní čas</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Zimní provoz</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Letní provoz</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Letní / zimní provoz</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Tóny tlačítek</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Zadejte tón tlačítek (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Hlasitost tónů tlačítek</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Potvrzení čištění</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - zakázat přihlášení na vnitřním displeji</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Skrýt servisní hlášení</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Doba nouzového vypnutí</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Zadejte dobu nouzového vypnutí v minutách</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Doba aktivity nastavení zákazníka</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Zadejte dobu aktivity v sekundách (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Výběr programu</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Cílový čas senzoru</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Zadejte cílový čas senzoru v minutách.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Čas PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Zadejte čas PRE-CONDITIONING v minutách.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Čas POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Zadejte čas POST-CONDITIONING v minutách.</translation>
    </message>
</context>
</TS>
