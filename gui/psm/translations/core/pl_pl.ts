<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Wyświetlanie i obsługa</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Filmy i obrazy</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klimat i wentylacja</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tryb fabryczny</translation>
    </message>
</context>
<context>
    <name>PsmKeyboard</name>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PsmTopBar</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
