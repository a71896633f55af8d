<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
<context>
    <name>DefaultTanningView</name>
    <message>
        <source>START</source>
        <translation>ΕΝΑΡΞΗ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ΔΙΑΚΟΠΗ</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>UV-freie Hautpflege mit&lt;br&gt;purem Beauty Light. Für&lt;br&gt;alle Hauttypen geeignet.</source>
        <translation>Περιποίηση δέρματος χωρίς UV&lt;br&gt;με καθαρό Beauty Light. Κατάλληλο&lt;br&gt;για όλους τους τύπους δέρματος.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.</source>
        <translation>Σύνθεση βιταμίνης D με ταυτόχρονη περιποίηση δέρματος. Χωρίς άμεσα ορατό μαύρισμα.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Μαύρισμα με ταυτόχρονη περιποίηση Beauty Light.&lt;br&gt;Άμεσα ορατά αποτελέσματα.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.</source>
        <translation>Το Beauty Light περιποιείται επιπλέον το δέρμα πριν και μετά το μαύρισμα.</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!&lt;br&gt; Wie möchten Sie heute sonnen?</source>
        <translation>Καλώς ήρθατε!&lt;br&gt; Πώς θέλετε να μαυρίσετε σήμερα;</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ΕΝΑΡΞΗ</translation>
    </message>
</context>
</TS>
