<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>PRADĖTI</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STABDYTI</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>UV-freie Hautpflege mit&lt;br&gt;purem Beauty Light. Für&lt;br&gt;alle Hauttypen geeignet.</source>
        <translation>Odos priežiūra be UV&lt;br&gt;su grynu Beauty Light. Tinka&lt;br&gt;visiems odos tipams.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Vitamino D gamyba kartu su odos priežiūra. Be tiesiogiai matomo įdegio.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Įdegis kartu su Beauty Light odos priežiūra.&lt;br&gt;Iš karto matomi rezultatai.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Beauty Light papildomai prižiūri odą prieš deginimąsi ir po jo.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Sveiki atvykę!&lt;br&gt; Kaip šiandien norėtumėte degintis?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>PRADĖTI</translation>
    </message>
</context>
</TS>
