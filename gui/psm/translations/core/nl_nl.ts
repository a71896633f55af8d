<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>ONBEKEND</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Weergave &amp; bediening</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Video's &amp; afbeeldingen</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Verlichting</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klimaat &amp; ventilatie</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Bedrijfsuren</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Fabrieksbedrijf</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
