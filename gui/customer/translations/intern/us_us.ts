<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>UV-freie Hautpflege mit&lt;br&gt;purem Beauty Light. Für&lt;br&gt;alle Hauttypen geeignet.</source>
        <translation>UV-free skin care with&lt;br&gt;pure Beauty Light. Suitable&lt;br&gt;for all skin types.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Vitamin D build-up with simultaneous skin care. No directly visible tan.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Tan with simultaneous Beauty Light skin care.&lt;br&gt;Directly visible results.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light additionally cares for the skin before and after tanning.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Welcome!&lt;br&gt; How would you like to tan today?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
</TS>
