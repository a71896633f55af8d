<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_es">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSIÓN DE IDIOMA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>CONTROL PRINCIPAL</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODO</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>CONTROL LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>CONTROL LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>CONTROL LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>CONTROL LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELECCIÓN DE PROGRAMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRO DE CONTROL</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SONIDO DE TECLAS</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>CONTROL NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>CONTROL POR VOZ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONTROL DE CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENSOR DE PIEL</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>CONTROL VENTILADOR FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLADOR DE EXTENSIÓN</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>PANTALLA</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>SUPERVISIÓN DE CORRIENTE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>CONTROL DE AUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>SERVICIO REMOTO</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Código maestro</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introducir código maestro</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Cambiar código maestro</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grupo de tarjetas NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Introducir grupo de tarjetas NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Cambiar grupo de tarjetas NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Información del software</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Avisos legales y licencias</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer los ajustes del Professional Set-up Manager? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Todos los ajustes restablecidos</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programas UV usados</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Restablecer ajustes</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Historial de mensajes</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Estado del equipo</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Modo de fábrica</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Activar realmente la función? ¡Solo se puede desactivar con ServicePc! Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>¡La función se ha activado!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Selección de color</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Color </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Seleccionar programa de color</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Duración de la iluminación decorativa</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Introduzca el tiempo en minutos (1441 min = On)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Programa de color</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Selección de color</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Duración luz decorativa</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Temporizador diario</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Apagado</translation>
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
        <translation>a</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Temporizador diario Lunes</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Temporizador diario Martes</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Temporizador diario Miércoles</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Temporizador diario Jueves</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Temporizador diario Viernes</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Temporizador diario Sábado</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Temporizador diario Domingo</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Temporizador diario</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Introducir dirección IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Introducir subred</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Introducir puerta de enlace</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Servidor DNS preferido</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Introducir servidor DNS preferido</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Introducir servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>N.º de equipo</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Conexión en línea (lectura)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Modo servicio (lectura/escritura)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Propiedades de red</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Servidor DNS preferido</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>Dirección MAC</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Restablecer programas UV usados</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer los programas UV usados? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Programas UV usados restablecidos</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programas UV usados</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSIBLE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Pantalla de posventilación</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Imagen / vídeo propio</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Imagen / vídeo Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Pantalla de posventilación</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Añadiendo imágenes / vídeos.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Las memorias USB no se pueden leer en este momento.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Las nuevas imágenes / vídeos Orvane no caben en la tarjeta SD junto a los existentes. Se conservan los existentes.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>No todas las imágenes / vídeos propios de la memoria USB caben en la tarjeta SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
</context>
</TS>
