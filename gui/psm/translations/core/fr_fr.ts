<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Anzeigen &amp; Bedienung</source>
        <translation>Affichage &amp; commande</translation>
    </message>
    <message>
        <source>Videos &amp; Bilder</source>
        <translation>Vidéos &amp; images</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Klima &amp; Lüftung</source>
        <translation>Climat &amp; ventilation</translation>
    </message>
    <message>
        <source>BRUMIX &amp; AROMA</source>
        <translation>BRUMIX &amp; AROMA</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Geräte-Infos</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Werksbetrieb</source>
        <translation>Mode usine</translation>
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
        <translation>Accueil</translation>
    </message>
    <message>
        <source>PROFESSIONAL SET-UP MANAGER</source>
        <translation>PROFESSIONAL SET-UP MANAGER</translation>
    </message>
</context>
</TS>
