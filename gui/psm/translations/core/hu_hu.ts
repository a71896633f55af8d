<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>ISMERETLEN</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Kijelző és kezelés</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videók és képek</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Világítás</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klíma és szellőzés</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Üzemórák</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Hálózati beállítások</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Gyári üzemmód</translation>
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
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
