<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZNÁMÝ</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Zobrazení a ovládání</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videa a obrázky</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Osvětlení</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Klima a větrání</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Provozní hodiny</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tovární režim</translation>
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
        <translation>Domů</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
