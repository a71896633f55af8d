<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Używane źródła muzyki</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Muzyka wewnętrzna (karta SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Kanał studia</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Soprany</translation>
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
        <translation>Źródło muzyki na początku sesji</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Głośność na początku sesji</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Źródło muzyki w trybie czuwania</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Głośność w trybie czuwania</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nazwa urządzenia Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nowa nazwa urządzenia Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Prefiks nazwy Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nowy prefiks nazwy Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX tryb testowy</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX tryb odpowietrzania</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX ilość rozpylania</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Ilość rozpylania w % (domyślnie 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Zapach kabiny</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Tryb letni / zimowy</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Tryb zimowy</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Tryb letni</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimatyzacja</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Ogrzewanie</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Ogrzewanie maksimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatura w °F (maks. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatura w °C (maks. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Ogrzewanie minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatura w °F (maks. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatura w °C (maks. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Ogrzewanie temperatura startowa</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatura w °F (maks. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatura w °C (maks. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Temperatura pomieszczenia</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Recyrkulacja ciepłego powietrza</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Wybieg wentylatora</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Czas w minutach (domyślnie 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Automatyka wentylatora ciała</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Resetuj godziny pracy</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> godz.</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Interwał czyszczenia</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Interwał wymiany</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Godziny pracy: niskie ciśnienie</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Interwał wymiany (niskie ciśnienie): %1 godz.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Resetuj godziny pracy: niskie ciśnienie</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (niskie ciśnienie)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: niskie ciśnienie</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Godziny pracy: opalacz twarzy</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Interwał wymiany (opalacz twarzy): %1 godz.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Resetuj godziny pracy: opalacz twarzy</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (opalacz twarzy)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: opalacz twarzy</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Godziny pracy: opalacz ramion</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Interwał wymiany (opalacz ramion): %1 godz.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Resetuj godziny pracy: opalacz ramion</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (opalacz ramion)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: opalacz ramion</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Godziny pracy: filtr</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Interwał wymiany (filtr): %1 godz.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Resetuj godziny pracy: filtr</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (filtr)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: filtr</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Godziny pracy: klimatyzator</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Interwał wymiany (klimatyzator): %1 godz.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Resetuj godziny pracy: klimatyzator</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (klimatyzator)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: klimatyzator</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Łączne godziny pracy</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Łączne godziny pracy: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>resetuj</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować łączne godziny pracy? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Łączne godziny pracy zresetowane</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Godziny pracy: niskie ciśnienie typ A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Godziny pracy: niskie ciśnienie typ B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Godziny pracy: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: resetuj</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (BRUMIX)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Godziny pracy: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować godziny pracy (AROMA)? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Godziny pracy zresetowane: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Wewnętrzne</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Kanał studia</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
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
        <translation>Wybór programu</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Sterowanie kanałami studia</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Dziesiętne</translation>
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
        <translation>Ustawienia Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® zawsze aktywny</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Prefiks Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Numer kabiny Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Numer kabiny Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Wprowadź numer kabiny</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nazwa urządzenia Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksymalna głośność</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Soprany</translation>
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
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Wewnętrzne</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Kanał studia</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Muzyka wewnętrzna (karta SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksymalna głośność</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Soprany</translation>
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
        <translation>Kanały studia</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Dziesiętne</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Wprowadź kanał studia</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Sterowanie kanałami studia</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Liczba kanałów studia</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Liczba kanałów studia</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Wprowadź liczbę kanałów studia. (Maks. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Kanał studia w trybie czuwania</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Kanał studia na początku sesji</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Kanał studia podczas sesji</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksymalna głośność</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Soprany</translation>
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
        <translation>Używane źródła muzyki</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Źródło muzyki w trybie czuwania</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Źródło muzyki na początku sesji</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Muzyka wewnętrzna (karta SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Kanały studia</translation>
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
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maksymalna głośność</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Soprany</translation>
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
        <translation>Bez wstępnego wyboru</translation>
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
        <translation>Godzina</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Wprowadź godzinę</translation>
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
        <translation>Wprowadź datę (dzień / miesiąc / rok)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Czas letni/zimowy</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Tryb zimowy</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Tryb letni</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Tryb letni / zimowy</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Dźwięki przycisków</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Wprowadź dźwięk przycisków (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Głośność dźwięków przycisków</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Potwierdzenie czyszczenia</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - wyłącz logowanie na wyświetlaczu wewnętrznym</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Ukryj komunikaty serwisowe</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Czas wyłączenia awaryjnego</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Wprowadź czas wyłączenia awaryjnego w minutach</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Czas aktywności ustawień klienta</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Wprowadź czas aktywności w sekundach (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Wybór programu</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Czas docelowy czujnika</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Wprowadź czas docelowy czujnika w minutach.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Czas PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Wprowadź czas PRE-CONDITIONING w minutach.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Czas POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Wprowadź czas POST-CONDITIONING w minutach.</translation>
    </message>
</context>
</TS>
