<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Περιοριστής θερμοκρασίας απαγόμενου αέρα</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Περιοριστής θερμοκρασίας άνω τμήματος</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Περιοριστής θερμοκρασίας κάτω τμήματος</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Περιοριστής θερμοκρασίας πλευρικού τμήματος</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Περιοριστής θερμοκρασίας αριστερής πόρτας</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Περιοριστής θερμοκρασίας δεξιάς πόρτας</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Περιοριστής θερμοκρασίας μονάδας προσώπου εμπρός</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Περιοριστής θερμοκρασίας μονάδας προσώπου μέση</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Περιοριστής θερμοκρασίας μονάδας προσώπου πίσω</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Περιοριστής θερμοκρασίας μονάδας προσώπου πλάι</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Διακοσμητικό</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Ακρυλικό διακοσμητικού/άνω τμήματος</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Ακρυλικό άνω τμήματος</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Ακρυλικό άνω τμήματος / περιοριστής θερμοκρασίας</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Ακρυλικό πλευρικού τμήματος</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Ακρυλικό κάτω/πλευρικού τμήματος</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Ακρυλικό κάτω τμήματος</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Ακρυλικό μονάδας ώμων</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Πόρτα σέρβις</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Ακρυλικό 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Ακρυλικό 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Ακρυλικό 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Ακρυλικό 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Ακρυλικό 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Ακρυλικό + λαμπτήρες υψηλής πίεσης 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Ακρυλικό + λαμπτήρες υψηλής πίεσης 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Γυαλί φίλτρου μονάδας προσώπου</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Γυαλί φίλτρου μονάδας προσώπου εμπρός</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Γυαλί φίλτρου μονάδας προσώπου μέση</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Γυαλί φίλτρου μονάδας προσώπου πίσω</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Γυαλί φίλτρου μονάδας προσώπου, πλευρικό τμήμα</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Μονάδα υψηλής πίεσης εμπρός 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Μονάδα υψηλής πίεσης μέση 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Μονάδα υψηλής πίεσης πίσω 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Μονάδα υψηλής πίεσης πλάι 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Μονάδα υψηλής πίεσης εμπρός 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Μονάδα υψηλής πίεσης μέση 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Μονάδα υψηλής πίεσης πίσω 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Μονάδα υψηλής πίεσης πλάι 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Μονάδα υψηλής πίεσης εμπρός 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Μονάδα υψηλής πίεσης μέση 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Μονάδα υψηλής πίεσης πίσω 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Μονάδα υψηλής πίεσης πλάι 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Μονάδα υψηλής πίεσης εμπρός 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Μονάδα υψηλής πίεσης μέση 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Μονάδα υψηλής πίεσης πίσω 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Μονάδα υψηλής πίεσης πλάι 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Λαμπτήρες υψηλής πίεσης 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Λαμπτήρες υψηλής πίεσης 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Λαμπτήρες υψηλής πίεσης 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Λαμπτήρες υψηλής πίεσης 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Λαμπτήρες υψηλής πίεσης 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Λαμπτήρες υψηλής πίεσης 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Λαμπτήρες υψηλής πίεσης 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Λαμπτήρες υψηλής πίεσης 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Λαμπτήρες υψηλής πίεσης 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Λαμπτήρες υψηλής πίεσης 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Λαμπτήρας υψηλής πίεσης 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Λαμπτήρας υψηλής πίεσης 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Μη αληθοφανής αλυσίδα σφαλμάτων</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Σφάλμα CRC κατά την αρχικοποίηση</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Απόκλιση βάσης χρόνου συστήματος</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Μη συμβατές εκδόσεις λογισμικού</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Σφάλμα ενημέρωσης</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Υπόταση</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Θερμ. λαμπτήρων &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Θερμ. χώρου &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Διαφορά θερμ. &gt; προκαθορισμένη τιμή</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ανεμιστήρας μονάδας προσώπου μπλοκαρισμένος</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Πρόσθετος ελεγκτής</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Διαβατήριο συσκευής</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Ελεγκτής επέκτασης (κλιματισμός)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Ελεγκτής μονάδας προσώπου</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Ελεγκτής CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Πίνακας χειρισμού/οθόνη δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Ελεγκτής ήχου</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Σύνδεση αισθητήρας &lt;=&gt; διακόπηκε</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Απομακρυσμένος ελεγκτής</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Φωνητικός έλεγχος</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Χρόνος απενεργοποίησης έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Τερματισμός λειτουργίας</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Σφάλμα ζεύξης κύριου επαφέα</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Παρακολούθηση ρελέ πρόσθετου ελεγκτή</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Παρακολούθηση CS πρόσθετου ελεγκτή</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Σφάλμα κάρτας λαμπτήρων</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Εσφαλμένη διαμόρφωση παρακολούθησης ρεύματος</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Εσφαλμένη κρυπτογράφηση VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Λείπει αρχείο γλώσσας στον πίνακα χειρισμού</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Λείπει αρχείο γλώσσας στον ελεγκτή ήχου</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Λείπει κάρτα VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Λείπει κάρτα μουσικής</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Ο μετρητής αρώματος έληξε</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Ο μετρητής Brumix έληξε</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Δοχείο συμπυκνωμάτων γεμάτο</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Αισθητήρας θερμοκρασίας σώματος</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Η ρύθμιση άνεσης απορρίφθηκε</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Απομακρυσμένη εκκίνηση</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Χρονομετρημένο μαύρισμα</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Λειτουργία επίδειξης</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Λειτουργία με κέρματα</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Μεταψύξη</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Προρύθμιση</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Έλεγχος συστήματος</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Σέρβις</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Προετοιμασία</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Εκκίνηση σέρβις</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Δανικά</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Σουηδικά</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Νορβηγικά</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Εσθονικά</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Λετονικά</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Λιθουανικά</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Ολλανδικά</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Πολωνικά</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Τσεχικά</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ουγγρικά</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Σλοβενικά</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Κροατικά</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Σερβικά</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Ρουμανικά</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Τουρκικά</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Αμερικανικά Αγγλικά</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Βουλγαρικά</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Βοσνιακά</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Αλβανικά</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Καταλανικά</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Καμία</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>ΡΥΘΜΙΣΕΙΣ ΑΝΕΣΗΣ</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Κάρτα SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>ΑΠΕΝΕΡΓΟΠΟΙΗΣΗ ΕΚΤΑΚΤΗΣ ΑΝΑΓΚΗΣ!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Πατήστε ξανά το πλήκτρο</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Τρέχοντα μηνύματα</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Λειτουργία σέρβις</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Καθαρίστε τη συσκευή!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Εισαγάγετε τον κύριο κωδικό</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Η συσκευή θα είναι σύντομα ξανά έτοιμη για εσάς!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Πώς θέλετε να μαυρίσετε σήμερα;</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Καλώς ήρθατε!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Ξεκινήστε το μαύρισμα πατώντας το πλήκτρο εκκίνησης.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Απαλό μαύρισμα</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Απαλό μαύρισμα με</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Μέτριο μαύρισμα</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Μέτριο μαύρισμα με</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Έντονο μαύρισμα</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Έντονο μαύρισμα με</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>με Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>με περιποίηση δέρματος Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>περιποίηση δέρματος Beauty Light &amp; ενεργοποιητή δέρματος Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Επιλέξατε ένα πρόγραμμα μαυρίσματος με χαμηλή δόση UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Επιλέξατε ένα πρόγραμμα μαυρίσματος με μέτρια δόση UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Επιλέξατε ένα πρόγραμμα μαυρίσματος με υψηλή δόση UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Το μπλε Activating Light ενισχύει τα άμεσα αποτελέσματα μαυρίσματος.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Κατά τη διάρκεια του μαυρίσματος το Beauty Light περιποιείται το δέρμα σας.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Περιποίηση δέρματος Beauty Light και ενεργοποιητής δέρματος Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Πρόγραμμα μαυρίσματος με χαμηλή δόση UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Πρόγραμμα μαυρίσματος με μέτρια δόση UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Πρόγραμμα μαυρίσματος με υψηλή δόση UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>ΕΝΤΑΣΗ</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>ΤΥΠΟΣ ΔΕΡΜΑΤΟΣ</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>ΕΥΑΙΣΘΗΤΟ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>ΜΕΤΡΙΟ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>ΕΝΤΟΝΟ</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>ΑΠΑΛΟ</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>ΜΕΤΡΙΟ</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Περιποίηση δέρματος χωρίς UV με καθαρό Beauty Light.&lt;br&gt;Κατάλληλο για όλους τους τύπους δέρματος.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Καθορίστε τον ρόλο του προγράμματος</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; ή &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Αποθήκευση της πρώτης οθόνης που σχεδιάστηκε ως εικόνα</translation>
    </message>
    <message>
        <source>file</source>
        <translation>αρχείο</translation>
    </message>
</context>
</TS>
