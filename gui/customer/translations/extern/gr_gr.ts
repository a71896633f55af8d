<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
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
        <translation>Περιποίηση δέρματος χωρίς UV με καθαρό Beauty Light.&lt;br&gt;Κατάλληλο για όλους τους τύπους δέρματος.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleichzeitiger Hautpflege.&lt;br&gt;Ohne direkt sichtbare Bräune.</source>
        <translation>Σύνθεση βιταμίνης D με ταυτόχρονη περιποίηση δέρματος.&lt;br&gt;Χωρίς άμεσα ορατό μαύρισμα.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Μαύρισμα με ταυτόχρονη περιποίηση Beauty Light.&lt;br&gt;Άμεσα ορατά αποτελέσματα.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich&lt;br&gt;vor und nach der Besonnung.</source>
        <translation>Το Beauty Light περιποιείται επιπλέον το δέρμα&lt;br&gt;πριν και μετά το μαύρισμα.</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Πώς θέλετε να μαυρίσετε σήμερα;</translation>
    </message>
</context>
</TS>