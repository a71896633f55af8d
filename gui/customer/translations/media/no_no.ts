<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
<context>
    <name>MediaFilesController</name>
    <message>
        <source>Verifizierung der Signierung fehlgeschlagen!</source>
        <translation>Verifisering av signaturen mislyktes!</translation>
    </message>
</context>
</TS>
