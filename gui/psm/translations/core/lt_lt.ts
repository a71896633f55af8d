<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NEŽINOMA</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Ekranas ir valdymas</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Vaizdo įrašai ir paveikslėliai</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Apšvietimas</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klimatas ir vėdinimas</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Darbo valandos</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Įrenginio informacija</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Tinklo nustatymai</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Gamyklinis režimas</translation>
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
        <translation>Pradžia</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
