<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Music sources in use</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Internal music (SD card)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studio channel</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Music source at session start</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volume at session start</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Music source in standby</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume in standby</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® device name</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>New Bluetooth® device name: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth® name prefix</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>New Bluetooth® name prefix: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX test mode</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX venting mode</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX spray quantity</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Spray quantity in % (default 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Cabin fragrance</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Summer mode / winter mode</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Winter mode</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Summer mode</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Air conditioning</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Heating maximum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperature in °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperature in °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Heating minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperature in °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperature in °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Heating start temperature</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperature in °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperature in °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Warm air recirculation</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Fan run-on</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Time in minutes (default 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatic body fan</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Reset operating hours</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Cleaning interval</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Change interval</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Low pressure operating hours</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Low pressure change interval: %1 hours</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Reset low pressure operating hours</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the low pressure operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Low pressure operating hours reset</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Face tanner operating hours</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Face tanner change interval: %1 hours</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Reset face tanner operating hours</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the face tanner operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Face tanner operating hours reset</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Shoulder tanner operating hours</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Shoulder tanner change interval: %1 hours</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Reset shoulder tanner operating hours</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the shoulder tanner operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Shoulder tanner operating hours reset</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Filter operating hours</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Filter change interval: %1 hours</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Reset filter operating hours</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the filter operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Filter operating hours reset</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Air conditioner operating hours</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Air conditioner change interval: %1 hours</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Reset air conditioner operating hours</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the air conditioner operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Air conditioner operating hours reset</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Total operating hours</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Total operating hours: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the total operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Total operating hours reset</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Low pressure type A operating hours</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Low pressure type B operating hours</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>BRUMIX operating hours</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: reset</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the BRUMIX operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>BRUMIX operating hours reset</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>AROMA operating hours</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Reset the AROMA operating hours? Hold the button for %1 seconds.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>AROMA operating hours reset</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studio channel</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Program selection</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Studio channel control</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Bluetooth® settings</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® always on</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth® prefix</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth® cabin number</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth® cabin number</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Enter the cabin number</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® device name</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximum volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Studio channel</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Internal music (SD card)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximum volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Studio channels</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Enter the studio channel</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Studio channel control</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Number of studio channels</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Number of studio channels</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Enter the number of studio channels. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Studio channel in standby</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Studio channel at session start</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Studio channel during session</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximum volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Music sources in use</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Music source in standby</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Music source at session start</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Internal music (SD card)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Studio channels</translation>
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
        <translation>Maximum volume</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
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
        <translation>No preselection</translation>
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
        <translation>Time</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 hrs</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Enter the time</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Enter the date (day / month / year)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Summer/winter time</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Winter mode</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Summer mode</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Summer mode / winter mode</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Key tones</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Enter the key tone (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Key tone volume</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Cleaning confirmation</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - disable login on the internal display</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Hide service messages</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Emergency shut-off time</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Enter the emergency shut-off time in minutes</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Active time of customer settings</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> sec.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Enter the active time in seconds (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Program selection</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Sensor target time</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Enter the sensor target time in minutes.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING time</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Enter the PRE-CONDITIONING time in minutes.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING time</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Enter the POST-CONDITIONING time in minutes.</translation>
    </message>
</context>
</TS>
