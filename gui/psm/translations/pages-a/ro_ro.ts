<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Surse de muzică utilizate</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Muzică internă (card SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal studio</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Înalte</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Sursă muzică la începutul sesiunii</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volum la începutul sesiunii</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Sursă muzică în standby</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volum în standby</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nume dispozitiv Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nume nou dispozitiv Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Prefix nume Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Prefix nou nume Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX mod test</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX mod aerisire</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX cantitate pulverizată</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Cantitate pulverizată în % (implicit 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Parfum cabină</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Mod vară / mod iarnă</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Mod iarnă</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Mod vară</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climatizare</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Încălzire</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Încălzire maxim</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatura în °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatura în °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Încălzire minim</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatura în °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatura în °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Încălzire temperatură de pornire</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatura în °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatura în °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Temperatura camerei</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Recirculare aer cald</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Post-ventilare</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minute</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Timp în minute (implicit 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Ventilator corp automat</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Resetare ore de funcționare</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> ore</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Interval de curățare</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Interval de înlocuire</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Ore de funcționare: presiune joasă</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Interval de înlocuire (presiune joasă): %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Resetare ore de funcționare: presiune joasă</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (presiune joasă)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Ore de funcționare resetate: presiune joasă</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Ore de funcționare: bronzator facial</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Interval de înlocuire (bronzator facial): %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Resetare ore de funcționare: bronzator facial</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (bronzator facial)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Ore de funcționare resetate: bronzator facial</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Ore de funcționare: bronzator umeri</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Interval de înlocuire (bronzator umeri): %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Resetare ore de funcționare: bronzator umeri</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (bronzator umeri)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Ore de funcționare resetate: bronzator umeri</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Ore de funcționare: filtru</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Interval de înlocuire (filtru): %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Resetare ore de funcționare: filtru</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (filtru)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Ore de funcționare resetate: filtru</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Ore de funcționare: aer condiționat</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Interval de înlocuire (aer condiționat): %1 ore</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Resetare ore de funcționare: aer condiționat</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (aer condiționat)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Ore de funcționare resetate: aer condiționat</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Ore de funcționare totale</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Ore de funcționare totale: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>resetare</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare totale? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Ore de funcționare totale resetate</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Ore de funcționare: presiune joasă tip A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Ore de funcționare: presiune joasă tip B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Ore de funcționare: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: resetare</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (BRUMIX)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Ore de funcționare resetate: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Ore de funcționare: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Resetați orele de funcționare (AROMA)? Țineți apăsat butonul %1 secunde.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Ore de funcționare resetate: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal studio</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Selectare program</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Comanda canalelor studio</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Zecimal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impuls</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Setări Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® mereu activ</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Prefix Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Număr cabină Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Număr cabină Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Introduceți numărul cabinei</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nume dispozitiv Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volum maxim</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Înalte</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal studio</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Muzică internă (card SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volum maxim</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Înalte</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Canale studio</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Zecimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Introduceți canalul studio</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Comanda canalelor studio</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Număr de canale studio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Număr de canale studio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Introduceți numărul de canale studio. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Canal studio în standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Canal studio la începutul sesiunii</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Canal studio în timpul sesiunii</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volum maxim</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Înalte</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Surse de muzică utilizate</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Sursă muzică în standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Sursă muzică la începutul sesiunii</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Muzică internă (card SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Canale studio</translation>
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
        <translation>Volum</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volum maxim</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Înalte</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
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
        <translation>Fără preselecție</translation>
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
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Introduceți ora</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Introduceți data (zi / lună / an)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Ora de vară/iarnă</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Mod iarnă</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Mod vară</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Mod vară / mod iarnă</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Sunete taste</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Introduceți sunetul tastelor (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Volum sunete taste</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Confirmare curățare</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - dezactivare autentificare pe afișajul interior</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Ascunde mesajele de service</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Timp de oprire de urgență</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Introduceți timpul de oprire de urgență în minute</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Timp activ setări client</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Introduceți timpul activ în secunde (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Selectare program</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Timp țintă senzor</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Introduceți timpul țintă al senzorului în minute.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Timp PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Introduceți timpul PRE-CONDITIONING în minute.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Timp POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Introduceți timpul POST-CONDITIONING în minute.</translation>
    </message>
</context>
</TS>
