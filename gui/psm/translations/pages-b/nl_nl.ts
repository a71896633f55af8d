<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_nl">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>TAALVERSIE</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HOOFDBESTURING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>KNOOPPUNT</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-BESTURING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-BESTURING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-BESTURING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-BESTURING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMAKEUZE</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>BEDIENINGSCENTRUM</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TOETSGELUID</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-BESTURING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>SPRAAKBESTURING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONFIGURATIEBESTURING</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HUIDSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-VENTILATORBESTURING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UITBREIDINGSCONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STROOMBEWAKING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIOBESTURING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICE OP AFSTAND</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Mastercode</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Mastercode invoeren</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Mastercode wijzigen</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>NFC-kaartgroep</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>NFC-kaartgroep invoeren</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>NFC-kaartgroep wijzigen</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Software-informatie</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Juridische informatie en licenties</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Wilt u de instellingen in de Professional Set-up Manager terugzetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Alle instellingen teruggezet</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Gebruikte UV-programma's</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Instellingen terugzetten</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Meldingenhistorie</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Apparaatstatus</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Fabrieksmodus</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Functie echt activeren? Uitschakelen kan alleen via ServicePc! Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>De functie is geactiveerd!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Kleurkeuze</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Kleur </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Kleurprogramma kiezen</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Looptijd sfeerverlichting</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Tijd in minuten invoeren (1441 min = Aan)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Kleurprogramma</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Kleurkeuze</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Looptijd sfeerlicht</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagtimer</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>van</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>tot</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dagtimer Maandag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dagtimer Dinsdag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Dagtimer Woensdag</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Dagtimer Donderdag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Dagtimer Vrijdag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dagtimer Zaterdag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dagtimer Zondag</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dagtimer</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>IP-adres invoeren</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Subnet invoeren</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standaardgateway</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Standaardgateway invoeren</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Voorkeurs-DNS-server</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Voorkeurs-DNS-server invoeren</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatieve DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Alternatieve DNS-server invoeren</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Apparaatnr.</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Onlineverbinding (lezen)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Servicemodus (lezen/schrijven)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Netwerkeigenschappen</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Standaardgateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Voorkeurs-DNS-server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatieve DNS-server</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-adres</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Gebruikte UV-programma's terugzetten</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Wilt u de gebruikte UV-programma's terugzetten? Houd de toets %1 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Gebruikte UV-programma's teruggezet</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Gebruikte UV-programma's</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>GEVOELIG</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIEF</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Scherm ventilatornaloop</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Eigen afbeelding / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane-afbeelding / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welkomstscherm</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Scherm ventilatornaloop</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Afbeeldingen / video&apos;s worden toegevoegd.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB-sticks kunnen momenteel niet worden gelezen.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>De nieuwe Orvane-afbeeldingen / video&apos;s passen niet naast de bestaande op de SD-kaart. De bestaande blijven behouden.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Niet alle eigen afbeeldingen / video's van de USB-stick passen op de SD-kaart.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Welkomstscherm</translation>
    </message>
</context>
</TS>
