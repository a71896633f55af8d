<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_hr">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>JEZIČNA VERZIJA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>GLAVNO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>ČVOR</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED UPRAVLJANJE 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED UPRAVLJANJE 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED UPRAVLJANJE 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED UPRAVLJANJE 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>ODABIR PROGRAMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLNI CENTAR</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ZVUK TIPKI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC UPRAVLJANJE</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>GLASOVNO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>UPRAVLJANJE KONFIGURACIJOM</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENZOR KOŽE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>UPRAVLJANJE VENTILATOROM FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>UPRAVLJAČ PROŠIRENJA</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ZASLON</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>NADZOR STRUJE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO UPRAVLJANJE</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>DALJINSKI SERVIS</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
</context>
</TS>
