<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZINĀMS</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Displejs &amp; vadība</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Video &amp; attēli</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Apgaismojums</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Skaņa</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klimats &amp; ventilācija</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Darba stundas</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Ierīces informācija</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Tīkla iestatījumi</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Rūpnīcas režīms</translation>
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
        <translation>Sākums</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
