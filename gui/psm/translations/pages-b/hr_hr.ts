<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_hr">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>JEZIČNA VERZIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>GLAVNO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>ČVOR</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED UPRAVLJANJE 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED UPRAVLJANJE 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED UPRAVLJANJE 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED UPRAVLJANJE 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>ODABIR PROGRAMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLNI CENTAR</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ZVUK TIPKI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC UPRAVLJANJE</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>GLASOVNO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>UPRAVLJANJE KONFIGURACIJOM</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENZOR KOŽE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>UPRAVLJANJE VENTILATOROM FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UPRAVLJAČ PROŠIRENJA</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ZASLON</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>NADZOR STRUJE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>DALJINSKI SERVIS</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Glavni kod</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Unesite glavni kod</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Promijenite glavni kod</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grupa NFC kartica</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Unesite grupu NFC kartica</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Promijenite grupu NFC kartica</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informacije o softveru</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Pravne napomene i licence</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Vratiti postavke u Professional Set-up Manageru? Držite tipku %1 sekundi.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Sve postavke vraćene</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Korišteni UV programi</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Vrati postavke</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Povijest poruka</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Stanje uređaja</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tvornički način rada</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Stvarno aktivirati funkciju? Isključiti se može samo putem ServicePc! Držite tipku %1 sekundi.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Funkcija je aktivirana!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Odabir boje</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Boja </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Odaberite program boja</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Vrijeme rada ukrasne rasvjete</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Unesite vrijeme u minutama (1441 min = Uklj.)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Program boja</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Odabir boje</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Vrijeme rada ukrasnog svjetla</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dnevni mjerač vremena</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Uklj.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Isklj.</translation>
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
        <translation>Ponedjeljak</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Dnevni mjerač vremena Ponedjeljak</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Utorak</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Dnevni mjerač vremena Utorak</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Srijeda</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Dnevni mjerač vremena Srijeda</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Četvrtak</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Dnevni mjerač vremena Četvrtak</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Petak</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Dnevni mjerač vremena Petak</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Subota</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Dnevni mjerač vremena Subota</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Nedjelja</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Dnevni mjerač vremena Nedjelja</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Dnevni mjerač vremena</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Unesite IP adresu</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Podmreža</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Unesite podmrežu</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Zadani pristupnik</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Unesite zadani pristupnik</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Željeni DNS poslužitelj</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Unesite željeni DNS poslužitelj</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativni DNS poslužitelj</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Unesite alternativni DNS poslužitelj</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Mrežne postavke</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Br. uređaja</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Mrežna veza (čitanje)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Servisni način (čitanje/pisanje)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Mrežne postavke</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Svojstva mreže</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Podmreža</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Zadani pristupnik</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Željeni DNS poslužitelj</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternativni DNS poslužitelj</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC adresa</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Početna</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Poništi korištene UV programe</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Poništiti korištene UV programe? Držite tipku %1 sekundi.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Korišteni UV programi poništeni</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Korišteni UV programi</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>OSJETLJIVA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>SREDNJA</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENZIVNA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poništi</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Zaslon naknadnog rada ventilatora</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Vlastita slika / video</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Orvane slika / video</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Zaslon dobrodošlice</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Zaslon naknadnog rada ventilatora</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Dodaju se slike / videozapisi.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>USB memorije trenutačno nije moguće čitati.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Nove Orvane slike / videozapisi ne stanu na SD karticu uz postojeće. Postojeći se zadržavaju.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Ne stanu sve vlastite slike / videozapisi s USB memorije na SD karticu.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Zaslon dobrodošlice</translation>
    </message>
</context>
</TS>
