<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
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
        <translation>UV-vrije huidverzorging met puur Beauty Light.&lt;br&gt;Geschikt voor alle huidtypes.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleichzeitiger Hautpflege.&lt;br&gt;Ohne direkt sichtbare Bräune.</source>
        <translation>Opbouw van vitamine D met gelijktijdige huidverzorging.&lt;br&gt;Zonder direct zichtbare bruining.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Bruining met gelijktijdige Beauty Light-huidverzorging.&lt;br&gt;Direct zichtbare resultaten.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich&lt;br&gt;vor und nach der Besonnung.</source>
        <translation>Beauty Light verzorgt de huid bovendien&lt;br&gt;voor en na het zonnen.</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Hoe wilt u vandaag zonnen?</translation>
    </message>
</context>
</TS>