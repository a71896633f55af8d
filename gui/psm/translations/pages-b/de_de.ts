<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_de">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>SPRACHVERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HAUPTSTEUERUNG</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>KNOTEN</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-STEUERUNG 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-STEUERUNG 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-STEUERUNG 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-STEUERUNG 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMWAHL</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>BEDIENZENTRALE</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TASTENTON</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-STEUERUNG</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>SPRACHSTEUERUNG</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATIONSSTEUERUNG</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HAUTSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-LÜFTERSTEUERUNG</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>ERWEITERUNGSSTEUERUNG</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STROMÜBERWACHUNG</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIOSTEUERUNG</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>FERNWARTUNG</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
</context>
</TS>
