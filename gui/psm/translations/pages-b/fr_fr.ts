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
        <translation>CONTRÔLEUR D&apos;EXTENSION</translation>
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
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les réglages du Professional Set-up Manager ? Maintenez la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Tous les réglages réinitialisés</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programmes UV utilisés</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Historique des messages</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>État de l'appareil</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Mode usine</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Activer vraiment la fonction ? Elle ne peut être désactivée que via ServicePc ! Maintenez la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>La fonction a été activée !</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Choix de couleur</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Couleur </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Choisir le programme de couleurs</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Durée de l'éclairage décoratif</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Saisir la durée en minutes (1441 min = Marche)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Programme de couleurs</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Choix de couleur</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Durée éclairage décoratif</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Minuterie journalière</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>de</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Minuterie journalière Lundi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Minuterie journalière Mardi</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Minuterie journalière Mercredi</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Minuterie journalière Jeudi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Minuterie journalière Vendredi</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Minuterie journalière Samedi</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Minuterie journalière Dimanche</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Minuterie journalière</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Saisir l'adresse IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Sous-réseau</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Saisir le sous-réseau</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Saisir la passerelle par défaut</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Serveur DNS préféré</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Saisir le serveur DNS préféré</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Serveur DNS auxiliaire</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Saisir le serveur DNS auxiliaire</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Réglages réseau</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>N° d'appareil</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Connexion en ligne (lecture)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Mode service (lecture/écriture)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Réglages réseau</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Propriétés réseau</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Sous-réseau</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Serveur DNS préféré</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Serveur DNS auxiliaire</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Adresse MAC</translation>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Réinitialiser les programmes UV utilisés</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les programmes UV utilisés ? Maintenez la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Programmes UV utilisés réinitialisés</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programmes UV utilisés</translation>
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
        <translation>INTENSIF</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Écran de post-ventilation</translation>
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
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Écran de post-ventilation</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Ajout des images / vidéos en cours.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Les clés USB ne peuvent pas être lues pour le moment.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Les nouvelles images / vidéos Orvane ne tiennent pas sur la carte SD à côté des existantes. Les existantes sont conservées.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Vos propres images / vidéos de la clé USB ne tiennent pas toutes sur la carte SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
</context>
</TS>
