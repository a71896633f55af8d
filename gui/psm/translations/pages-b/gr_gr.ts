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
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Οθόνη υποδοχής</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Οθόνη μετα-αερισμού</translation>
    </message>
</context>
</TS>
