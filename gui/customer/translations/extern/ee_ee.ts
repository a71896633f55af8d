<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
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
        <translation>UV-vaba nahahooldus puhta Beauty Lightiga.&lt;br&gt;Sobib kõigile nahatüüpidele.</translation>
    </message>
    <message>
        <source>Vitamin D-Aufbau mit gleichzeitiger Hautpflege.&lt;br&gt;Ohne direkt sichtbare Bräune.</source>
        <translation>D-vitamiini tootmine koos nahahooldusega.&lt;br&gt;Ilma kohe nähtava päevituseta.</translation>
    </message>
    <message>
        <source>Bräune mit gleichzeitiger Beauty Light Hautpflege.&lt;br&gt;Direkt sichtbare Ergebnisse.</source>
        <translation>Päevitus koos Beauty Light nahahooldusega.&lt;br&gt;Kohe nähtavad tulemused.</translation>
    </message>
    <message>
        <source>Beauty Light pflegt die Haut zusätzlich&lt;br&gt;vor und nach der Besonnung.</source>
        <translation>Beauty Light hooldab lisaks nahka&lt;br&gt;enne ja pärast päevitamist.</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Kuidas soovite täna päevitada?</translation>
    </message>
</context>
</TS>