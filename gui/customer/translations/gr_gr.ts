<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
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
        <translation>Περιποίηση δέρματος Beauty Light &amp; ενεργοποιητής δέρματος Activating Light</translation>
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
</context>
</TS>
