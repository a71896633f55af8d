<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>OKÄND</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Visning &amp; användning</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videor &amp; bilder</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Belysning</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klimat &amp; ventilation</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Drifttimmar</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Enhetsinfo</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Fabriksdrift</translation>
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
        <translation>Hem</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
