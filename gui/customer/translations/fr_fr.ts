<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Anglais américain</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnien</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanais</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>RÉGLAGES DE CONFORT</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>ARRÊT D'URGENCE !</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Veuillez appuyer de nouveau sur la touche</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Messages actuels</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Mode service</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Nettoyer l'appareil !</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Saisir le code maître</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>L'appareil sera bientôt de nouveau prêt pour vous !</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Comment souhaitez-vous bronzer aujourd'hui ?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Commencez votre séance de bronzage en appuyant sur la touche Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Bronzage doux</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Bronzage doux avec</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Bronzage moyen</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Bronzage moyen avec</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Bronzage intense</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Bronzage intense avec</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>avec Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>avec soin de la peau Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>Soin de la peau Beauty Light &amp; activateur cutané Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Vous avez choisi un programme de bronzage à faible dose d'UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Vous avez choisi un programme de bronzage à dose d'UV moyenne.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Vous avez choisi un programme de bronzage à dose d'UV intense.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>L'Activating Light bleu intensifie vos résultats de bronzage immédiats.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Pendant la séance, Beauty Light chouchoute votre peau.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Soin de la peau Beauty Light et activateur cutané Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Programme de bronzage à faible dose d'UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Programme de bronzage à dose d'UV moyenne</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Programme de bronzage à dose d'UV intense</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSITÉ</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TYPE DE PEAU</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSIBLE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MOYEN</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSE</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>DOUX</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MOYEN</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Soin de la peau sans UV avec Beauty Light pur.&lt;br&gt;Convient à tous les types de peau.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Indiquer le rôle du programme</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; ou &quot;external&quot;</translation>
    </message>
</context>
</TS>
