<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>UV-freie Hautpflege mit&lt;br&gt;purem Beauty Light. Für&lt;br&gt;alle Hauttypen geeignet.</source>
        <translation>Cuidado de la piel sin UV&lt;br&gt;con Beauty Light puro. Apto&lt;br&gt;para todos los tipos de piel.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Producción de vitamina D con cuidado simultáneo de la piel. Sin bronceado directamente visible.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Bronceado con cuidado simultáneo Beauty Light.&lt;br&gt;Resultados directamente visibles.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light cuida además la piel antes y después del bronceado.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>¡Bienvenido!&lt;br&gt; ¿Cómo desea broncearse hoy?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
</context>
</TS>
