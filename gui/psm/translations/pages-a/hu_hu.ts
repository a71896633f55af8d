<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stúdiócsatorna</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationControllerPsm</name>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>Ohne Vorauswahl</source>
        <translation>Előválasztás nélkül</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
</context>
</TS>
