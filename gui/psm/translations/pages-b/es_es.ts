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
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Pantalla de posventilación</translation>
    </message>
</context>
</TS>
