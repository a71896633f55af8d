<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ee_ee">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>KEELEVERSIOON</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>PEAJUHTIMINE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>SÕLM</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED-JUHTIMINE 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED-JUHTIMINE 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>LED-JUHTIMINE 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>LED-JUHTIMINE 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAMMIVALIK</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>JUHTIMISKESKUS</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KLAHVIHELI</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC-JUHTIMINE</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>HÄÄLJUHTIMINE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>KONFIGURATSIOONI JUHTIMINE</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>NAHAANDUR</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>FT VENTILAATORI JUHTIMINE</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>LAIENDUSKONTROLLER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>EKRAAN</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>VOOLU JÄLGIMINE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>HELIJUHTIMINE</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>VALVETAIMER</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>KAUGHOOLDUS</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>TUNDMATU</translation>
    </message>
</context>
</TS>
