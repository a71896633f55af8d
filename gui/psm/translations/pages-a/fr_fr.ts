<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Sources musicales utilisées</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Musique interne (carte SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal studio</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Source musicale au début de séance</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volume au début de séance</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Source musicale en veille</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume en veille</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nom de l'appareil Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nouveau nom de l'appareil Bluetooth® : </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Préfixe du nom Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nouveau préfixe du nom Bluetooth® : </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX mode test</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX mode purge</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX quantité pulvérisée</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Quantité pulvérisée en % (défaut 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Parfum de cabine</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Mode été / mode hiver</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Mode hiver</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Mode été</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climatisation</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Chauffage maximum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Température en °F (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Température en °C (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Chauffage minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Température en °F (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Température en °C (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Chauffage température de départ</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Température en °F (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Température en °C (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Recyclage de l'air chaud</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Post-ventilation</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Durée en minutes (défaut 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Ventilation corporelle automatique</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Réinitialiser les heures de service</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> heures</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Intervalle de nettoyage</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Intervalle de remplacement</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Heures de service basse pression</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Intervalle de remplacement basse pression : %1 heures</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Réinitialiser heures de service basse pression</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service basse pression ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Heures de service basse pression réinitialisées</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Heures de service bronzeur visage</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Intervalle de remplacement bronzeur visage : %1 heures</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Réinitialiser heures de service bronzeur visage</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service bronzeur visage ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Heures de service bronzeur visage réinitialisées</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Heures de service bronzeur épaules</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Intervalle de remplacement bronzeur épaules : %1 heures</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Réinitialiser heures de service bronzeur épaules</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service bronzeur épaules ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Heures de service bronzeur épaules réinitialisées</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Heures de service filtre</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Intervalle de remplacement filtre : %1 heures</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Réinitialiser heures de service filtre</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service filtre ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Heures de service filtre réinitialisées</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Heures de service climatiseur</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Intervalle de remplacement climatiseur : %1 heures</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Réinitialiser heures de service climatiseur</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service climatiseur ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Heures de service climatiseur réinitialisées</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Heures de service totales</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Heures de service totales : </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service totales ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Heures de service totales réinitialisées</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Heures de service basse pression type A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Heures de service basse pression type B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Heures de service BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation> : réinitialiser</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service BRUMIX ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Heures de service BRUMIX réinitialisées</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Heures de service AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Réinitialiser les heures de service AROMA ? Maintenir la touche enfoncée %1 secondes.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Heures de service AROMA réinitialisées</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal studio</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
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
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Choix du programme</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Commande des canaux studio</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulsion</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Réglages Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® toujours actif</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Préfixe Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Numéro de cabine Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Numéro de cabine Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Saisir le numéro de cabine</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nom de l'appareil Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal studio</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Musique interne (carte SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Canaux studio</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulsion</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Saisir le canal studio</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Commande des canaux studio</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Nombre de canaux studio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Nombre de canaux studio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Saisir le nombre de canaux studio. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Canal studio en veille</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Canal studio au début de séance</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Canal studio pendant la séance</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Sources musicales utilisées</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Source musicale en veille</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Source musicale au début de séance</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Musique interne (carte SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Canaux studio</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
</context>
<context>
    <name>SoundVoiceGuideView</name>
    <message>
        <source>Voice Guide</source>
        <translation>Voice Guide</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationControllerPsm</name>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>Ohne Vorauswahl</source>
        <translation>Sans présélection</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationView</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Saisir l'heure</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Saisir la date (jour / mois / année)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Heure d'été/d'hiver</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Mode hiver</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Mode été</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Mode été / mode hiver</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Sons des touches</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Saisir le son des touches (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Volume des sons des touches</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Confirmation du nettoyage</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - désactiver la connexion sur l'écran intérieur</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Masquer les messages de service</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Délai d'arrêt d'urgence</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Saisir le délai d'arrêt d'urgence en minutes</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Durée active des réglages client</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Saisir la durée active en secondes (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Choix du programme</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Durée cible du capteur</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Saisir la durée cible du capteur en minutes.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Durée PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Saisir la durée PRE-CONDITIONING en minutes.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Durée POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Saisir la durée POST-CONDITIONING en minutes.</translation>
    </message>
</context>
</TS>
