<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Πηγές μουσικής σε χρήση</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Εσωτερική μουσική (κάρτα SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Κανάλι στούντιο</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Πρίμα</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Μπάσα</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Πηγή μουσικής στην έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Ένταση στην έναρξη συνεδρίας</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Πηγή μουσικής σε αναμονή</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Ένταση σε αναμονή</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Όνομα συσκευής Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Νέο όνομα συσκευής Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Πρόθεμα ονόματος Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Νέο πρόθεμα ονόματος Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX λειτουργία δοκιμής</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX λειτουργία εξαέρωσης</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX ποσότητα ψεκασμού</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Ποσότητα ψεκασμού σε % (προεπιλογή 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Άρωμα καμπίνας</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Θερινή / χειμερινή λειτουργία</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Χειμερινή λειτουργία</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Θερινή λειτουργία</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Κλιματισμός</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Θέρμανση μέγιστη</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Θερμοκρασία σε °F (μέγ. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Θερμοκρασία σε °C (μέγ. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Θέρμανση ελάχιστη</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Θερμοκρασία σε °F (μέγ. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Θερμοκρασία σε °C (μέγ. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Θέρμανση θερμοκρασία έναρξης</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Θερμοκρασία σε °F (μέγ. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Θερμοκρασία σε °C (μέγ. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Θερμοκρασία χώρου</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Ανακυκλοφορία θερμού αέρα</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Παράταση λειτουργίας ανεμιστήρα</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> λεπτά</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Χρόνος σε λεπτά (προεπιλογή 3 λεπτά)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Αυτόματος ανεμιστήρας σώματος</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Ώρες</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Μηδενισμός ωρών λειτουργίας</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> ώρες</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Διάστημα καθαρισμού</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Διάστημα αντικατάστασης</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Ώρες λειτουργίας: χαμηλή πίεση</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Διάστημα αντικατάστασης (χαμηλή πίεση): %1 ώρες</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Μηδενισμός ωρών λειτουργίας: χαμηλή πίεση</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (χαμηλή πίεση); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: χαμηλή πίεση</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Ώρες λειτουργίας: μαύρισμα προσώπου</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Διάστημα αντικατάστασης (μαύρισμα προσώπου): %1 ώρες</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Μηδενισμός ωρών λειτουργίας: μαύρισμα προσώπου</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (μαύρισμα προσώπου); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: μαύρισμα προσώπου</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Ώρες λειτουργίας: μαύρισμα ώμων</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Διάστημα αντικατάστασης (μαύρισμα ώμων): %1 ώρες</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Μηδενισμός ωρών λειτουργίας: μαύρισμα ώμων</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (μαύρισμα ώμων); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: μαύρισμα ώμων</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Ώρες λειτουργίας: φίλτρο</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Διάστημα αντικατάστασης (φίλτρο): %1 ώρες</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Μηδενισμός ωρών λειτουργίας: φίλτρο</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (φίλτρο); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: φίλτρο</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Ώρες λειτουργίας: κλιματιστικό</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Διάστημα αντικατάστασης (κλιματιστικό): %1 ώρες</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Μηδενισμός ωρών λειτουργίας: κλιματιστικό</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (κλιματιστικό); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: κλιματιστικό</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Συνολικές ώρες λειτουργίας</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Συνολικές ώρες λειτουργίας: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>μηδενισμός</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός συνολικών ωρών λειτουργίας; Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Οι συνολικές ώρες λειτουργίας μηδενίστηκαν</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Ώρες λειτουργίας: χαμηλή πίεση τύπος A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Ώρες λειτουργίας: χαμηλή πίεση τύπος B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Ώρες λειτουργίας: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: μηδενισμός</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (BRUMIX); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Ώρες λειτουργίας: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Μηδενισμός ωρών λειτουργίας (AROMA); Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Οι ώρες λειτουργίας μηδενίστηκαν: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Εσωτερική</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Κανάλι στούντιο</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Επιλογή προγράμματος</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Έλεγχος καναλιών στούντιο</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Δεκαδικό</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Παλμός</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Ρυθμίσεις Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® πάντα ενεργό</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Πρόθεμα Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Αριθμός καμπίνας Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Αριθμός καμπίνας Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Εισαγάγετε αριθμό καμπίνας</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Όνομα συσκευής Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Πρίμα</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Μπάσα</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Απενεργ.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Εσωτερικό</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Κανάλι στούντιο</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Εσωτερική μουσική (κάρτα SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Πρίμα</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Μπάσα</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Κανάλια στούντιο</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Παλμός</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Δεκαδικό</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Εισαγάγετε κανάλι στούντιο</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Έλεγχος καναλιών στούντιο</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Αριθμός καναλιών στούντιο</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Αριθμός καναλιών στούντιο</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Εισαγάγετε αριθμό καναλιών στούντιο. (Μέγ. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Κανάλι στούντιο σε αναμονή</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Κανάλι στούντιο στην έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Κανάλι στούντιο κατά τη συνεδρία</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Πρίμα</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Μπάσα</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Πηγές μουσικής σε χρήση</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Πηγή μουσικής σε αναμονή</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Πηγή μουσικής στην έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Εσωτερική μουσική (κάρτα SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Κανάλια στούντιο</translation>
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
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Πρίμα</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Μπάσα</translation>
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
        <translation>Χωρίς προεπιλογή</translation>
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
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Εισαγάγετε ώρα</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ω</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ω</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Εισαγάγετε ημερομηνία (ημέρα / μήνας / έτος)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Θερινή/χειμερινή ώρα</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Χειμερινή λειτουργία</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Θερινή λειτουργία</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Θερινή / χειμερινή λειτουργία</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Ήχοι πλήκτρων</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Εισαγάγετε ήχο πλήκτρων (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Ένταση ήχων πλήκτρων</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Επιβεβαίωση καθαρισμού</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - απενεργοποίηση σύνδεσης στην εσωτερική οθόνη</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Απόκρυψη μηνυμάτων σέρβις</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Χρόνος διακοπής έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> λεπ.</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Εισαγάγετε χρόνο διακοπής σε λεπτά</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Χρόνος ενεργών ρυθμίσεων πελάτη</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> δευτ.</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Εισαγάγετε ενεργό χρόνο σε δευτερόλεπτα (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Επιλογή προγράμματος</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Χρόνος στόχος αισθητήρα</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Εισαγάγετε χρόνο στόχο αισθητήρα σε λεπτά.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Χρόνος PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Εισαγάγετε χρόνο PRE-CONDITIONING σε λεπτά.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Χρόνος POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Εισαγάγετε χρόνο POST-CONDITIONING σε λεπτά.</translation>
    </message>
</context>
</TS>
