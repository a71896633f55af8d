<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_fr">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSION LINGUISTIQUE</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>COMMANDE PRINCIPALE</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NŒUD</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>COMMANDE LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>COMMANDE LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>COMMANDE LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>COMMANDE LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SÉLECTION DE PROGRAMME</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRE DE COMMANDE</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SON DES TOUCHES</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>COMMANDE NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>COMMANDE VOCALE</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>COMMANDE DE CONFIGURATION</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>CAPTEUR DE PEAU</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>COMMANDE VENTILATEUR FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTRÔLEUR D'EXTENSION</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ÉCRAN</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>SURVEILLANCE DU COURANT</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>COMMANDE AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>CHIEN DE GARDE</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICE À DISTANCE</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Code maître</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Saisir le code maître</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Modifier le code maître</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Groupe de cartes NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Saisir le groupe de cartes NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Modifier le groupe de cartes NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informations logicielles</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Mentions légales et licences</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran d'accueil</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Écran de post-ventilation</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Ajout des images / vidéos en cours.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Image / vidéo personnelle</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Image / vidéo Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran d'accueil</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Écran de post-ventilation</translation>
    </message>
</context>
</TS>
