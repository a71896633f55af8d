<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Pantalla y manejo</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Vídeos e imágenes</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Climatización y ventilación</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Información del equipo</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Ajustes de red</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
