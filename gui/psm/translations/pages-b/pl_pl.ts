<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_pl">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>WERSJA JĘZYKOWA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>STEROWANIE GŁÓWNE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>WĘZEŁ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>STEROWANIE LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>STEROWANIE LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>STEROWANIE LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>STEROWANIE LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>WYBÓR PROGRAMU</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRUM STEROWANIA</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>DŹWIĘK PRZYCISKÓW</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>STEROWANIE NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>STEROWANIE GŁOSOWE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>STEROWANIE KONFIGURACJĄ</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>CZUJNIK SKÓRY</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>STEROWANIE WENTYLATOREM FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>KONTROLER ROZSZERZEŃ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>WYŚWIETLACZ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITOROWANIE PRĄDU</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>STEROWANIE AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERWIS ZDALNY</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Kod główny</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Wprowadź kod główny</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Zmień kod główny</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grupa kart NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Wprowadź grupę kart NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Zmień grupę kart NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informacje o oprogramowaniu</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Informacje prawne i licencje</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować ustawienia Professional Set-up Manager? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Wszystkie ustawienia zresetowane</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Użyte programy UV</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Resetuj ustawienia</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Historia komunikatów</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Stan urządzenia</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tryb fabryczny</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Czy na pewno włączyć funkcję? Wyłączenie jest możliwe tylko przez ServicePc! Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funkcja została włączona!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Wybór koloru</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Kolor </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Wybierz program kolorów</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Czas działania oświetlenia dekoracyjnego</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Wprowadź czas w minutach (1441 min = Wł.)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Program kolorów</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Wybór koloru</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Czas działania światła dekoracyjnego</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Timer dzienny</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Timer dzienny Poniedziałek</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Timer dzienny Wtorek</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Timer dzienny Środa</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Timer dzienny Czwartek</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Timer dzienny Piątek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Timer dzienny Sobota</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Timer dzienny Niedziela</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Timer dzienny</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Wprowadź adres IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Podsieć</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Wprowadź podsieć</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Wprowadź bramę domyślną</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Preferowany serwer DNS</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Wprowadź preferowany serwer DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatywny serwer DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Wprowadź alternatywny serwer DNS</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Nr urządzenia</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Połączenie online (odczyt)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Tryb serwisowy (odczyt/zapis)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Właściwości sieci</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Podsieć</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Preferowany serwer DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternatywny serwer DNS</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Adres MAC</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Resetuj użyte programy UV</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Zresetować użyte programy UV? Przytrzymaj przycisk przez %1 s.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Użyte programy UV zresetowane</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Użyte programy UV</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>WRAŻLIWA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>ŚREDNIA</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSYWNA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ekran wybiegu wentylatora</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Własny obraz / film</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Obraz / film Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ekran wybiegu wentylatora</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Dodawanie obrazów / filmów.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Obecnie nie można odczytać pamięci USB.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Nowe obrazy / filmy Orvane nie mieszczą się na karcie SD obok istniejących. Istniejące zostają zachowane.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Nie wszystkie własne obrazy / filmy z pamięci USB mieszczą się na karcie SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
</context>
</TS>
