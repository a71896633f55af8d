<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>SĀKT</translation>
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
        <translation>Ādas kopšana bez UV&lt;br&gt;ar tīru Beauty Light. Piemērota&lt;br&gt;visiem ādas tipiem.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>D vitamīna veidošanās ar vienlaicīgu ādas kopšanu. Bez tieši redzama iedeguma.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Iedegums ar vienlaicīgu Beauty Light ādas kopšanu.&lt;br&gt;Tūlīt redzami rezultāti.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light papildus kopj ādu pirms un pēc sauļošanās.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Laipni lūdzam!&lt;br&gt; Kā jūs šodien vēlaties sauļoties?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>SĀKT</translation>
    </message>
</context>
</TS>
