<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Gebruikte muziekbronnen</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interne muziek (SD-kaart)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiokanaal</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Hoge tonen</translation>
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
        <translation>Muziekbron bij sessiestart</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volume bij sessiestart</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Muziekbron in stand-by</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume in stand-by</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-apparaatnaam</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nieuwe Bluetooth®-apparaatnaam: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth®-naamprefix</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nieuw Bluetooth®-naamprefix: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX testmodus</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX ontluchtingsmodus</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX spuithoeveelheid</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Spuithoeveelheid in % (standaard 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Cabinegeur</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Zomerbedrijf / winterbedrijf</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Winterbedrijf</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Zomerbedrijf</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Airconditioning</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Verwarming</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Verwarming maximum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatuur in °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatuur in °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Verwarming minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatuur in °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatuur in °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Verwarming starttemperatuur</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatuur in °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatuur in °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Ruimtetemperatuur</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Warmeluchtrecirculatie</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Ventilatornaloop</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Tijd in minuten (standaard 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatische lichaamsventilator</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Bedrijfsuren resetten</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> uur</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Reinigingsinterval</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Vervangingsinterval</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Bedrijfsuren lagedruk</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Vervangingsinterval lagedruk: %1 uur</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Bedrijfsuren lagedruk resetten</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren lagedruk resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Bedrijfsuren lagedruk gereset</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Bedrijfsuren gezichtsbruiner</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Vervangingsinterval gezichtsbruiner: %1 uur</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Bedrijfsuren gezichtsbruiner resetten</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren gezichtsbruiner resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Bedrijfsuren gezichtsbruiner gereset</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Bedrijfsuren schouderbruiner</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Vervangingsinterval schouderbruiner: %1 uur</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Bedrijfsuren schouderbruiner resetten</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren schouderbruiner resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Bedrijfsuren schouderbruiner gereset</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Bedrijfsuren filter</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Vervangingsinterval filter: %1 uur</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Bedrijfsuren filter resetten</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren filter resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Bedrijfsuren filter gereset</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Bedrijfsuren airco</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Vervangingsinterval airco: %1 uur</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Bedrijfsuren airco resetten</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren airco resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Bedrijfsuren airco gereset</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Totale bedrijfsuren</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Totale bedrijfsuren: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>resetten</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Totale bedrijfsuren resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Totale bedrijfsuren gereset</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Bedrijfsuren lagedruk type A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Bedrijfsuren lagedruk type B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Bedrijfsuren BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: resetten</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren BRUMIX resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Bedrijfsuren BRUMIX gereset</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Bedrijfsuren AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Bedrijfsuren AROMA resetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Bedrijfsuren AROMA gereset</translation>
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
        <translation>Studiokanaal</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmakeuze</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Aansturing studiokanalen</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimaal</translation>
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
        <translation>Bluetooth®-instellingen</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® altijd actief</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth®-prefix</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth®-cabinenummer</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth®-cabinenummer</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Cabinenummer invoeren</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth®-apparaatnaam</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximaal volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Hoge tonen</translation>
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
        <translation>Uit</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studiokanaal</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interne muziek (SD-kaart)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximaal volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Hoge tonen</translation>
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
        <translation>Studiokanalen</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimaal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Studiokanaal invoeren</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Aansturing studiokanalen</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Aantal studiokanalen</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Aantal studiokanalen</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Aantal studiokanalen invoeren. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studiokanaal in stand-by</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studiokanaal bij sessiestart</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studiokanaal tijdens sessie</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximaal volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Hoge tonen</translation>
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
        <translation>Gebruikte muziekbronnen</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Muziekbron in stand-by</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Muziekbron bij sessiestart</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Interne muziek (SD-kaart)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studiokanalen</translation>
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
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximaal volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Hoge tonen</translation>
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
        <translation>Geen voorkeuze</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 uur</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Tijd invoeren</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 u</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 u</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Datum invoeren (dag / maand / jaar)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Zomer-/wintertijd</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Winterbedrijf</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Zomerbedrijf</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Zomerbedrijf / winterbedrijf</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Toetsgeluiden</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Toetsgeluid invoeren (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Volume toetsgeluiden</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Reinigingsbevestiging</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - login op het binnendisplay uitschakelen</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Servicemeldingen verbergen</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Noodstoptijd</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Noodstoptijd in minuten invoeren</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Actieve tijd klantinstellingen</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sec.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Actieve tijd in seconden invoeren (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programmakeuze</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Sensor doeltijd</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Sensor doeltijd in minuten invoeren.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING tijd</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>PRE-CONDITIONING tijd in minuten invoeren.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING tijd</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>POST-CONDITIONING tijd in minuten invoeren.</translation>
    </message>
</context>
</TS>
