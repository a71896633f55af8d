<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_ru">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>ЯЗЫКОВАЯ ВЕРСИЯ</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>ГЛАВНЫЙ КОНТРОЛЛЕР</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>УЗЕЛ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>УПРАВЛЕНИЕ LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>УПРАВЛЕНИЕ LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>УПРАВЛЕНИЕ LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>УПРАВЛЕНИЕ LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>ВЫБОР ПРОГРАММЫ</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>ЦЕНТР УПРАВЛЕНИЯ</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ЗВУК КНОПОК</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>УПРАВЛЕНИЕ NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>ГОЛОСОВОЕ УПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>УПРАВЛЕНИЕ КОНФИГУРАЦИЕЙ</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ДАТЧИК КОЖИ</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>УПРАВЛЕНИЕ ВЕНТИЛЯТОРОМ FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>КОНТРОЛЛЕР РАСШИРЕНИЯ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ДИСПЛЕЙ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>КОНТРОЛЬ ТОКА</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>АУДИОКОНТРОЛЛЕР</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>СТОРОЖЕВОЙ ТАЙМЕР</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>УДАЛЁННЫЙ СЕРВИС</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>НЕИЗВЕСТНО</translation>
    </message>
</context>
</TS>
