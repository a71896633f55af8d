<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>AVVIO</translation>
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
        <translation>Cura della pelle senza UV&lt;br&gt;con puro Beauty Light. Adatta&lt;br&gt;a tutti i tipi di pelle.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Produzione di vitamina D con cura simultanea della pelle. Senza abbronzatura direttamente visibile.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Abbronzatura con cura simultanea Beauty Light.&lt;br&gt;Risultati direttamente visibili.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light cura inoltre la pelle prima e dopo l'abbronzatura.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Benvenuti!&lt;br&gt; Come desidera abbronzarsi oggi?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIO</translation>
    </message>
</context>
</TS>
