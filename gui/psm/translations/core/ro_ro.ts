<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NECUNOSCUT</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Afișare și operare</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videoclipuri și imagini</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Iluminare</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Climatizare și ventilație</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Ore de funcționare</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Informații aparat</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Setări de rețea</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Mod fabrică</translation>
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
        <translation>Acasă</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
