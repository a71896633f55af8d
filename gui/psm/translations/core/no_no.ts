<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>UKJENT</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Visning &amp; betjening</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videoer &amp; bilder</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Belysning</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klima &amp; ventilasjon</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Driftstimer</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Enhetsinfo</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Fabrikkdrift</translation>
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
        <translation>Hjem</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
