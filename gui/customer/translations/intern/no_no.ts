<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>UV-freie Hautpflege mit&lt;br&gt;purem Beauty Light. Für&lt;br&gt;alle Hauttypen geeignet.</source>
        <translation>UV-fri hudpleie med&lt;br&gt;rent Beauty Light. Egnet&lt;br&gt;for alle hudtyper.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Oppbygging av D-vitamin med samtidig hudpleie. Uten direkte synlig brunfarge.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Brunfarge med samtidig Beauty Light-hudpleie.&lt;br&gt;Direkte synlige resultater.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light pleier i tillegg huden før og etter solingen.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Velkommen!&lt;br&gt; Hvordan vil du sole deg i dag?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
</TS>
