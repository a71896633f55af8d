<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>TUNDMATU</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Kuva &amp; kasutamine</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Videod &amp; pildid</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Valgustus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Kliima &amp; ventilatsioon</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Töötunnid</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Seadme teave</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Võrgu seaded</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Tehaserežiim</translation>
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
        <translation>Avaleht</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
