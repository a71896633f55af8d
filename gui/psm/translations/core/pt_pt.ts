<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Ecrã e operação</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Vídeos e imagens</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Clima e ventilação</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Horas de funcionamento</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Informações do aparelho</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Modo de fábrica</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
