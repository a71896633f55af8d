<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_pt">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSÃO DE IDIOMA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>CONTROLO PRINCIPAL</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NÓ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>CONTROLO LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>CONTROLO LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>CONTROLO LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>CONTROLO LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELEÇÃO DE PROGRAMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRO DE CONTROLO</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SOM DAS TECLAS</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>CONTROLO NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>CONTROLO POR VOZ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONTROLO DE CONFIGURAÇÃO</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENSOR DE PELE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>CONTROLO VENTILADOR FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLADOR DE EXTENSÃO</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ECRÃ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITORIZAÇÃO DE CORRENTE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>CONTROLO DE ÁUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ASSISTÊNCIA REMOTA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
</context>
</TS>
