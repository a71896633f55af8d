<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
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
        <translation>UV-mentes bőrápolás&lt;br&gt;tiszta Beauty Light-tal. Minden&lt;br&gt;bőrtípushoz alkalmas.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>D-vitamin-képzés egyidejű bőrápolással. Közvetlenül látható barnulás nélkül.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Barnulás egyidejű Beauty Light bőrápolással.&lt;br&gt;Azonnal látható eredmények.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>A Beauty Light ezenfelül ápolja a bőrt a napozás előtt és után.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Szeretettel üdvözöljük!&lt;br&gt; Hogyan szeretne ma barnulni?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
</TS>
