<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>НЕИЗВЕСТНО</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Индикация и управление</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Видео и изображения</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Климат и вентиляция</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Часы работы</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Заводской режим</translation>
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
        <translation>Главная</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
