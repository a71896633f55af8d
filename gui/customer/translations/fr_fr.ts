<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Limiteur de température air extrait</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Limiteur de température partie supérieure</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Limiteur de température partie inférieure</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Limiteur de température panneau latéral</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Limiteur de température porte gauche</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Limiteur de température porte droite</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Limiteur de température bronzeur facial avant</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Limiteur de température bronzeur facial milieu</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Limiteur de température bronzeur facial arrière</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Limiteur de température bronzeur facial côté</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Décor</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acrylique décor/partie supérieure</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acrylique partie supérieure</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acrylique partie supérieure / limiteur de température</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acrylique panneau latéral</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acrylique partie inférieure/panneau latéral</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acrylique partie inférieure</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acrylique bronzeur d&apos;épaules</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Porte de service</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Acrylique 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Acrylique 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Acrylique 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Acrylique 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Acrylique 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Acrylique + lampes HP 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acrylique + lampes HP 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Verre filtrant bronzeur facial</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Verre filtrant bronzeur facial avant</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Verre filtrant bronzeur facial milieu</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Verre filtrant bronzeur facial arrière</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Verre filtrant bronzeur facial panneau latéral</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Unité HP avant 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Unité HP milieu 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Unité HP arrière 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Unité HP côté 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Unité HP avant 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Unité HP milieu 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Unité HP arrière 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Unité HP côté 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Unité HP avant 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Unité HP milieu 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Unité HP arrière 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Unité HP côté 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Unité HP avant 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Unité HP milieu 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Unité HP arrière 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Unité HP côté 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Lampes HP 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Lampes HP 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Lampes HP 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Lampes HP 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Lampes HP 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Lampes HP 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Lampes HP 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Lampes HP 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Lampes HP 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Lampes HP 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Lampe HP 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Lampe HP 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Séquence d&apos;erreurs non plausible</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Erreur CRC à l&apos;initialisation</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Base de temps système divergente</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Versions logicielles incompatibles</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Sous-tension</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. lampes &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. ambiante &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Écart de temp. &gt; consigne</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilateur bronzeur facial bloqué</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Contrôleur supplémentaire</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Passeport de l&apos;appareil</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Contrôleur d&apos;extension (climatisation)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Contrôleur bronzeur facial</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Contrôleur CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Panneau de commande/afficheur ne répond pas</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Contrôleur audio</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Liaison capteur &lt;=&gt; interrompue</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Contrôleur à distance</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Commande vocale</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Temps d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Défaut de commutation contacteur principal</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Surveillance relais contrôleur supplémentaire</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Surveillance CS contrôleur supplémentaire</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Erreur carte lampes</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Configuration surveillance du courant erronée</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Cryptage VoiceGuide erroné</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Fichier de langue manquant dans le panneau de commande</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Fichier de langue manquant dans le contrôleur audio</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Carte VoiceGuide manquante</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Carte musique manquante</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Compteur arôme expiré</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Compteur Brumix expiré</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Réservoir de condensat plein</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Sonde de température corps</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Réglage de confort annulé</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Veuillez contacter le service après-vente.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Démarrage à distance</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Bronzage minuté</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Mode démo</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Fonctionnement à pièces</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Post-refroidissement</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Test système</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Démarrage service</translation>
    </message>
</context>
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
        <translation>ARRÊT D&apos;URGENCE !</translation>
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
        <translation>Nettoyer l&apos;appareil !</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Saisir le code maître</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>L&apos;appareil sera bientôt de nouveau prêt pour vous !</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Comment souhaitez-vous bronzer aujourd&apos;hui ?</translation>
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
        <translation>soin de la peau Beauty Light &amp; activateur cutané Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Vous avez choisi un programme de bronzage à faible dose d&apos;UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Vous avez choisi un programme de bronzage à dose d&apos;UV moyenne.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Vous avez choisi un programme de bronzage à dose d&apos;UV intense.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>L&apos;Activating Light bleu intensifie vos résultats de bronzage immédiats.</translation>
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
        <translation>Programme de bronzage à faible dose d&apos;UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Programme de bronzage à dose d&apos;UV moyenne</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Programme de bronzage à dose d&apos;UV intense</translation>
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
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Enregistrer le premier écran affiché comme image</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
</context>
</TS>
