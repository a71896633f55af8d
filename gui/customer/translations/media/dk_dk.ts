<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="de_DE">
<context>
    <name>MediaFilesController</name>
    <message>
        <source>Verifizierung der Signierung fehlgeschlagen!</source>
        <translation>Verificering af signaturen mislykkedes!</translation>
    </message>
</context>
</TS>
