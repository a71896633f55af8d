<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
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
        <translation>Péče o pleť bez UV s čistým Beauty Light.&lt;br&gt;Vhodné pro všechny typy pleti.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleichzeitiger Hautpflege.&lt;br&gt;Ohne direkt sichtbare Bräune.</source>
        <translation>Tvorba vitaminu D se současnou péčí o pleť.&lt;br&gt;Bez přímo viditelného opálení.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Opálení se současnou péčí Beauty Light.&lt;br&gt;Přímo viditelné výsledky.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich&lt;br&gt;vor und nach der Besonnung.</source>
        <translation>Beauty Light navíc pečuje o pleť&lt;br&gt;před opalováním i po něm.</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Jak se chcete dnes opalovat?</translation>
    </message>
</context>
</TS>