<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gr_gr">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>ΕΚΔΟΣΗ ΓΛΩΣΣΑΣ</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>ΚΥΡΙΟΣ ΕΛΕΓΧΟΣ</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>ΚΟΜΒΟΣ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>ΕΛΕΓΧΟΣ LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>ΕΛΕΓΧΟΣ LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>ΕΛΕΓΧΟΣ LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>ΕΛΕΓΧΟΣ LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>ΕΠΙΛΟΓΗ ΠΡΟΓΡΑΜΜΑΤΟΣ</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>ΚΕΝΤΡΟ ΕΛΕΓΧΟΥ</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ΗΧΟΣ ΠΛΗΚΤΡΩΝ</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>ΕΛΕΓΧΟΣ NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>ΦΩΝΗΤΙΚΟΣ ΕΛΕΓΧΟΣ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>ΕΛΕΓΧΟΣ ΔΙΑΜΟΡΦΩΣΗΣ</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ΑΙΣΘΗΤΗΡΑΣ ΔΕΡΜΑΤΟΣ</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>ΕΛΕΓΧΟΣ ΑΝΕΜΙΣΤΗΡΑ FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>ΕΛΕΓΚΤΗΣ ΕΠΕΚΤΑΣΗΣ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ΟΘΟΝΗ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>ΠΑΡΑΚΟΛΟΥΘΗΣΗ ΡΕΥΜΑΤΟΣ</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>ΕΛΕΓΧΟΣ ΗΧΟΥ</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ΑΠΟΜΑΚΡΥΣΜΕΝΗ ΕΞΥΠΗΡΕΤΗΣΗ</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Κύριος κωδικός</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Εισαγωγή κύριου κωδικού</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Αλλαγή κύριου κωδικού</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Ομάδα καρτών NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Εισαγωγή ομάδας καρτών NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Αλλαγή ομάδας καρτών NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Πληροφορίες λογισμικού</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Νομικές σημειώσεις και άδειες</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Επαναφορά ρυθμίσεων του Professional Set-up Manager; Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Όλες οι ρυθμίσεις επαναφέρθηκαν</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Χρησιμοποιημένα προγράμματα UV</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Επαναφορά ρυθμίσεων</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Ιστορικό μηνυμάτων</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Κατάσταση συσκευής</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Εργοστασιακή λειτουργία</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Να ενεργοποιηθεί η λειτουργία; Απενεργοποίηση μόνο μέσω ServicePc! Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Η λειτουργία ενεργοποιήθηκε!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Επιλογή χρώματος</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Χρώμα </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Επιλογή προγράμματος χρωμάτων</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Χρόνος λειτουργίας διακοσμητικού φωτισμού</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Εισαγωγή χρόνου σε λεπτά (1441 λεπτά = On)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Πρόγραμμα χρωμάτων</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Επιλογή χρώματος</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Χρόνος λειτουργίας διακοσμητικού φωτός</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Ημερήσιος χρονοδιακόπτης</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ανενεργό</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>από</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>έως</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Ημερήσιος χρονοδιακόπτης Δευτέρα</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Ημερήσιος χρονοδιακόπτης Τρίτη</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Ημερήσιος χρονοδιακόπτης Τετάρτη</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Ημερήσιος χρονοδιακόπτης Πέμπτη</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Ημερήσιος χρονοδιακόπτης Παρασκευή</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Ημερήσιος χρονοδιακόπτης Σάββατο</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Ημερήσιος χρονοδιακόπτης Κυριακή</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Ημερήσιος χρονοδιακόπτης</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Εισαγωγή διεύθυνσης IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Υποδίκτυο</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Εισαγωγή υποδικτύου</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Προεπιλεγμένη πύλη</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Εισαγωγή προεπιλεγμένης πύλης</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Προτιμώμενος διακομιστής DNS</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Εισαγωγή προτιμώμενου διακομιστή DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Εναλλακτικός διακομιστής DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Εισαγωγή εναλλακτικού διακομιστή DNS</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>Αρ. συσκευής</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Σύνδεση online (ανάγνωση)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Λειτουργία σέρβις (ανάγνωση/εγγραφή)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Ιδιότητες δικτύου</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Υποδίκτυο</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Προεπιλεγμένη πύλη</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Προτιμώμενος διακομιστής DNS</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Εναλλακτικός διακομιστής DNS</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Επαναφορά χρησιμοποιημένων προγραμμάτων UV</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Επαναφορά χρησιμοποιημένων προγραμμάτων UV; Κρατήστε πατημένο το πλήκτρο %1 δευτ.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Τα χρησιμοποιημένα προγράμματα UV επαναφέρθηκαν</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Χρησιμοποιημένα προγράμματα UV</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>ΕΥΑΙΣΘΗΤΟ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>ΜΕΣΑΙΟ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>ΕΝΤΟΝΟ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Οθόνη μετα-αερισμού</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Δική σας εικόνα / βίντεο</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Εικόνα / βίντεο Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Οθόνη υποδοχής</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Οθόνη μετα-αερισμού</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Προστίθενται εικόνες / βίντεο.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση USB stick αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Οι νέες εικόνες / βίντεο Orvane δεν χωρούν στην κάρτα SD δίπλα στα υπάρχοντα. Τα υπάρχοντα διατηρούνται.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Δεν χωρούν όλες οι δικές σας εικόνες / βίντεο του USB stick στην κάρτα SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Οθόνη υποδοχής</translation>
    </message>
</context>
</TS>
