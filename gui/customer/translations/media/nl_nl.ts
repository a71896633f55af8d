<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>MediaFilesController</name>
    <message>
        <source>Verifizierung der Signierung fehlgeschlagen!</source>
        <translation>Verificatie van de handtekening mislukt!</translation>
    </message>
</context>
</TS>
