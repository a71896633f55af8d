<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Naudojami muzikos šaltiniai</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Vidinė muzika (SD kortelė)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijos kanalas</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aukšti dažniai</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Žemi dažniai</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Muzikos šaltinis seanso pradžioje</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Garsumas seanso pradžioje</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Muzikos šaltinis budėjimo režimu</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Garsumas budėjimo režimu</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® įrenginio pavadinimas</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Naujas Bluetooth® įrenginio pavadinimas: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth® pavadinimo priešdėlis</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Naujas Bluetooth® pavadinimo priešdėlis: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX bandymo režimas</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX nuorinimo režimas</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX purškimo kiekis</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Purškimo kiekis % (numatyta 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabinos aromatas</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Vasaros režimas / žiemos režimas</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Žiemos režimas</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Vasaros režimas</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Kondicionavimas</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Šildymas</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Šildymas maksimumas</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatūra °F (maks. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatūra °C (maks. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Šildymas minimumas</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatūra °F (maks. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatūra °C (maks. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Šildymo pradžios temperatūra</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatūra °F (maks. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatūra °C (maks. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Patalpos temperatūra</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Šilto oro recirkuliacija</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Ventiliatoriaus veikimas po išjungimo</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Laikas minutėmis (numatyta 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Kūno ventiliatoriaus automatika</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Valandos</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Atstatyti darbo valandas</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> val.</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Valymo intervalas</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Keitimo intervalas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Darbo valandos: žemas slėgis</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Keitimo intervalas (žemas slėgis): %1 val.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Atstatyti darbo valandas: žemas slėgis</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (žemas slėgis)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: žemas slėgis</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Darbo valandos: veido įdegintuvas</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Keitimo intervalas (veido įdegintuvas): %1 val.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Atstatyti darbo valandas: veido įdegintuvas</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (veido įdegintuvas)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: veido įdegintuvas</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Darbo valandos: pečių įdegintuvas</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Keitimo intervalas (pečių įdegintuvas): %1 val.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Atstatyti darbo valandas: pečių įdegintuvas</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (pečių įdegintuvas)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: pečių įdegintuvas</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Darbo valandos: filtras</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Keitimo intervalas (filtras): %1 val.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Atstatyti darbo valandas: filtras</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (filtras)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: filtras</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Darbo valandos: kondicionierius</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Keitimo intervalas (kondicionierius): %1 val.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Atstatyti darbo valandas: kondicionierius</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (kondicionierius)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: kondicionierius</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Bendros darbo valandos</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Bendros darbo valandos: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>atstatyti</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti bendras darbo valandas? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Bendros darbo valandos atstatytos</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Darbo valandos: žemas slėgis tipas A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Darbo valandos: žemas slėgis tipas B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Darbo valandos: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: atstatyti</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (BRUMIX)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Darbo valandos: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Atstatyti darbo valandas (AROMA)? Laikykite mygtuką nuspaustą %1 sek.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Darbo valandos atstatytos: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Vidinis</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijos kanalas</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programos pasirinkimas</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Studijos kanalų valdymas</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Dešimtainis</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulsas</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Bluetooth® nustatymai</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® visada aktyvus</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth® priešdėlis</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth® kabinos numeris</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth® kabinos numeris</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Įveskite kabinos numerį</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® įrenginio pavadinimas</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Didžiausias garsumas</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aukšti dažniai</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Žemi dažniai</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Vidinis</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studijos kanalas</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Vidinė muzika (SD kortelė)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Didžiausias garsumas</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aukšti dažniai</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Žemi dažniai</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Studijos kanalai</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulsas</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Dešimtainis</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Įveskite studijos kanalą</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Studijos kanalų valdymas</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Studijos kanalų skaičius</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Studijos kanalų skaičius</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Įveskite studijos kanalų skaičių. (Daugiausia %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studijos kanalas budėjimo režimu</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studijos kanalas seanso pradžioje</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studijos kanalas seanso metu</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Didžiausias garsumas</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aukšti dažniai</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Žemi dažniai</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Naudojami muzikos šaltiniai</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Muzikos šaltinis budėjimo režimu</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Muzikos šaltinis seanso pradžioje</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Vidinė muzika (SD kortelė)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studijos kanalai</translation>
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
        <translation>Garsumas</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Didžiausias garsumas</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aukšti dažniai</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Žemi dažniai</translation>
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
        <translation>Be išankstinio pasirinkimo</translation>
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
        <translation>Laikas</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 val.</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Įveskite laiką</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 val.</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 val.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Įveskite datą (diena / mėnuo / metai)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Vasaros/žiemos laikas</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Žiemos režimas</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Vasaros režimas</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Vasaros režimas / žiemos režimas</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Mygtukų garsai</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Įveskite mygtukų garsą (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Mygtukų garsų garsumas</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Valymo patvirtinimas</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - išjungti prisijungimą vidiniame ekrane</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Slėpti techninės priežiūros pranešimus</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Avarinio išjungimo laikas</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Įveskite avarinio išjungimo laiką minutėmis</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Kliento nustatymų aktyvus laikas</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sek.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Įveskite aktyvų laiką sekundėmis (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programos pasirinkimas</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Jutiklio tikslinis laikas</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Įveskite jutiklio tikslinį laiką minutėmis.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING laikas</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Įveskite PRE-CONDITIONING laiką minutėmis.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING laikas</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Įveskite POST-CONDITIONING laiką minutėmis.</translation>
    </message>
</context>
</TS>
