<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_nl">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>TAALVERSIE</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>HOOFDBESTURING</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>KNOOPPUNT</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-BESTURING 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-BESTURING 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-BESTURING 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-BESTURING 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMAKEUZE</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>BEDIENINGSCENTRUM</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>TOETSGELUID</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-BESTURING</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>SPRAAKBESTURING</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONFIGURATIEBESTURING</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>HUIDSENSOR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT-VENTILATORBESTURING</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UITBREIDINGSCONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>STROOMBEWAKING</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIOBESTURING</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICE OP AFSTAND</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>ONBEKEND</translation>
    </message>
</context>
</TS>
