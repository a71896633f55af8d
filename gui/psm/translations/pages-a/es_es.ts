<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Fuentes de música utilizadas</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Música interna (tarjeta SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal de estudio</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Agudos</translation>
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
        <translation>Fuente de música al inicio de sesión</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volumen al inicio de sesión</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Fuente de música en espera</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volumen en espera</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nombre del dispositivo Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Nuevo nombre del dispositivo Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Prefijo del nombre Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Nuevo prefijo del nombre Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX modo de prueba</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX modo de purga</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX cantidad pulverizada</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Cantidad pulverizada en % (predeterminado 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Aroma de cabina</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Modo verano / modo invierno</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Modo invierno</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Modo verano</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climatización</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Calefacción máximo</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatura en °F (máx. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatura en °C (máx. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Calefacción mínimo</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatura en °F (máx. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatura en °C (máx. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Calefacción temperatura de inicio</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatura en °F (máx. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatura en °C (máx. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Recirculación de aire caliente</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Post-ventilación</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Tiempo en minutos (predeterminado 3 min)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Ventilador corporal automático</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Restablecer horas de servicio</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Intervalo de limpieza</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Intervalo de cambio</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Horas de servicio baja presión</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Intervalo de cambio baja presión: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Restablecer horas de servicio baja presión</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio baja presión? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Horas de servicio baja presión restablecidas</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Horas de servicio bronceador facial</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Intervalo de cambio bronceador facial: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Restablecer horas de servicio bronceador facial</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio bronceador facial? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Horas de servicio bronceador facial restablecidas</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Horas de servicio bronceador de hombros</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Intervalo de cambio bronceador de hombros: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Restablecer horas de servicio bronceador de hombros</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio bronceador de hombros? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Horas de servicio bronceador de hombros restablecidas</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Horas de servicio filtro</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Intervalo de cambio filtro: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Restablecer horas de servicio filtro</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio filtro? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Horas de servicio filtro restablecidas</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Horas de servicio climatizador</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Intervalo de cambio climatizador: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Restablecer horas de servicio climatizador</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio climatizador? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Horas de servicio climatizador restablecidas</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Horas de servicio totales</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Horas de servicio totales: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>restablecer</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio totales? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Horas de servicio totales restablecidas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Horas de servicio baja presión tipo A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Horas de servicio baja presión tipo B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Horas de servicio BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: restablecer</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio BRUMIX? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Horas de servicio BRUMIX restablecidas</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Horas de servicio AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>¿Restablecer las horas de servicio AROMA? Mantenga pulsada la tecla %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Horas de servicio AROMA restablecidas</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal de estudio</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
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
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Selección de programa</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Control de canales de estudio</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Ajustes de Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® siempre activo</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Prefijo Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Número de cabina Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Número de cabina Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Introduzca el número de cabina</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nombre del dispositivo Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Agudos</translation>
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
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal de estudio</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Música interna (tarjeta SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Agudos</translation>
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
        <translation>Canales de estudio</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Introduzca el canal de estudio</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Control de canales de estudio</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Número de canales de estudio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Número de canales de estudio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Introduzca el número de canales de estudio. (Máx. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Canal de estudio en espera</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Canal de estudio al inicio de sesión</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Canal de estudio durante la sesión</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Agudos</translation>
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
        <translation>Fuentes de música utilizadas</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Fuente de música en espera</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Fuente de música al inicio de sesión</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Música interna (tarjeta SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Canales de estudio</translation>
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
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Agudos</translation>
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
        <translation>Sin preselección</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Introduzca la hora</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Introduzca la fecha (día / mes / año)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Horario de verano/invierno</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Modo invierno</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Modo verano</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Modo verano / modo invierno</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Tonos de teclas</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Introduzca el tono de teclas (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Volumen de tonos de teclas</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Confirmación de limpieza</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - desactivar inicio de sesión en la pantalla interior</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Ocultar mensajes de servicio</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Tiempo de parada de emergencia</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Introduzca el tiempo de parada de emergencia en minutos</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Tiempo activo de ajustes del cliente</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Introduzca el tiempo activo en segundos (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Selección de programa</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Tiempo objetivo del sensor</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Introduzca el tiempo objetivo del sensor en minutos.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Tiempo PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Introduzca el tiempo PRE-CONDITIONING en minutos.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Tiempo POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Introduzca el tiempo POST-CONDITIONING en minutos.</translation>
    </message>
</context>
</TS>
