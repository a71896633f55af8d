<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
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
        <translation>Cura della pelle senza UV con puro Beauty Light.&lt;br&gt;Adatta a tutti i tipi di pelle.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleichzeitiger Hautpflege.&lt;br&gt;Ohne direkt sichtbare Bräune.</source>
        <translation>Produzione di vitamina D con cura simultanea della pelle.&lt;br&gt;Senza abbronzatura immediatamente visibile.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Abbronzatura con cura simultanea Beauty Light.&lt;br&gt;Risultati immediatamente visibili.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich&lt;br&gt;vor und nach der Besonnung.</source>
        <translation>Beauty Light cura inoltre la pelle&lt;br&gt;prima e dopo l'abbronzatura.</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Come desiderate abbronzarvi oggi?</translation>
    </message>
</context>
</TS>