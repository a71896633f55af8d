<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_lv">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VALODAS VERSIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>GALVENĀ VADĪBA</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>MEZGLS</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED VADĪBA 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED VADĪBA 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED VADĪBA 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED VADĪBA 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMAS IZVĒLE</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>VADĪBAS CENTRS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TAUSTIŅU SKAŅA</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC VADĪBA</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>BALSS VADĪBA</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURĀCIJAS VADĪBA</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ĀDAS SENSORS</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILATORA VADĪBA</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>PAPLAŠINĀJUMA KONTROLIERIS</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLEJS</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STRĀVAS UZRAUDZĪBA</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO VADĪBA</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>SARGTAIMERIS</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ATTĀLINĀTĀ APKOPE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZINĀMS</translation>
    </message>
</context>
</TS>
