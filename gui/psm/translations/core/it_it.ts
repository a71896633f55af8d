<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Visualizzazione &amp; comandi</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Video &amp; immagini</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Clima &amp; ventilazione</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Ore di esercizio</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Modalità di fabbrica</translation>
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
