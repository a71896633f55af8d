<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="de_DE">
<context>
    <name>MediaFilesController</name>
    <message>
        <source>Verifizierung der Signierung fehlgeschlagen!</source>
        <translation>Allkirja kontrollimine ebaõnnestus!</translation>
    </message>
</context>
</TS>
