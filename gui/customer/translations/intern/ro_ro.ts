<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="de_DE">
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
        <translation>Îngrijirea pielii fără UV&lt;br&gt;cu Beauty Light pur. Potrivit&lt;br&gt;pentru toate tipurile de piele.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Formarea vitaminei D cu îngrijire simultană a pielii. Fără bronz vizibil imediat.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Bronzare cu îngrijire simultană Beauty Light.&lt;br&gt;Rezultate vizibile imediat.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light îngrijește în plus pielea înainte și după bronzare.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Bine ați venit!&lt;br&gt; Cum doriți să vă bronzați astăzi?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
</TS>
