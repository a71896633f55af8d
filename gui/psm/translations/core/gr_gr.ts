<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>ΑΓΝΩΣΤΟ</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Οθόνη &amp; χειρισμός</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Βίντεο &amp; εικόνες</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Κλίμα &amp; αερισμός</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Ώρες λειτουργίας</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Εργοστασιακή λειτουργία</translation>
    </message>
</context>
<context>
    <name>PsmKeyboard</name>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PsmTopBar</name>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
