<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Prikaz i upravljanje</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videozapisi i slike</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Rasvjeta</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klima i ventilacija</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Radni sati</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Mrežne postavke</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tvornički način rada</translation>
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
        <translation>Početna</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
