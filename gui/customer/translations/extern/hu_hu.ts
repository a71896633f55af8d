<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>StartScreenExt</name>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>UV-mentes bőrápolás tiszta Beauty Light fénnyel.&lt;br&gt;Minden bőrtípusra alkalmas.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleichzeitiger Hautpflege.&lt;br&gt;Ohne direkt sichtbare Bräune.</source>
        <translation>D-vitamin-képzés egyidejű bőrápolással.&lt;br&gt;Azonnal látható barnulás nélkül.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Barnulás egyidejű Beauty Light bőrápolással.&lt;br&gt;Azonnal látható eredmény.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich&lt;br&gt;vor und nach der Besonnung.</source>
        <translation>A Beauty Light ezenkívül ápolja a bőrt&lt;br&gt;a barnulás előtt és után.</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hogyan szeretne ma barnulni?</translation>
    </message>
</context>
</TS>