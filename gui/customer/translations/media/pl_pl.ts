<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>MediaFilesController</name>
    <message>
        <source>Verifizierung der Signierung fehlgeschlagen!</source>
        <translation>Weryfikacja podpisu nie powiodła się!</translation>
    </message>
</context>
</TS>
