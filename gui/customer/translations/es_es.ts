<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Limitador de temperatura aire de salida</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Limitador de temperatura parte superior</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Limitador de temperatura parte inferior</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Limitador de temperatura panel lateral</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Limitador de temperatura puerta izquierda</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Limitador de temperatura puerta derecha</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Limitador de temperatura bronceador facial delantero</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Limitador de temperatura bronceador facial central</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Limitador de temperatura bronceador facial trasero</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Limitador de temperatura bronceador facial lateral</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Decoración</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acrílico decoración/parte superior</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Acrílico parte superior</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Acrílico parte superior / limitador de temperatura</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Acrílico panel lateral</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acrílico parte inferior/panel lateral</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acrílico parte inferior</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acrílico bronceador de hombros</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Puerta de servicio</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Acrílico 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Acrílico 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Acrílico 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Acrílico 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Acrílico 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Acrílico + lámparas de alta presión 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acrílico + lámparas de alta presión 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Cristal filtrante bronceador facial</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Cristal filtrante bronceador facial delantero</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Cristal filtrante bronceador facial central</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Cristal filtrante bronceador facial trasero</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Cristal filtrante bronceador facial panel lateral</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Unidad de alta presión delantera 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Unidad de alta presión central 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Unidad de alta presión trasera 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Unidad de alta presión lateral 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Unidad de alta presión delantera 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Unidad de alta presión central 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Unidad de alta presión trasera 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Unidad de alta presión lateral 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Unidad de alta presión delantera 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Unidad de alta presión central 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Unidad de alta presión trasera 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Unidad de alta presión lateral 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Unidad de alta presión delantera 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Unidad de alta presión central 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Unidad de alta presión trasera 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Unidad de alta presión lateral 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Lámparas de alta presión 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Lámparas de alta presión 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Lámparas de alta presión 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Lámparas de alta presión 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Lámparas de alta presión 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Lámparas de alta presión 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Lámparas de alta presión 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Lámparas de alta presión 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Lámparas de alta presión 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Lámparas de alta presión 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Lámpara de alta presión 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Lámpara de alta presión 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Secuencia de errores no plausible</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Error CRC en la inicialización</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Base de tiempo del sistema divergente</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Versiones de software incompatibles</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. lámparas &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. ambiente &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Dif. de temp. &gt; valor predefinido</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilador bronceador facial bloqueado</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Controlador adicional</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Pasaporte del equipo</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Controlador de ampliación (climatización)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Controlador bronceador facial</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Controlador CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Panel de mando/pantalla no responde</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Controlador de audio</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Conexión sensor &lt;=&gt; interrumpida</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Controlador remoto</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Control por voz</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Tiempo de parada de emergencia</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Fallo de conmutación contactor principal</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Supervisión de relés controlador adicional</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Supervisión CS controlador adicional</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Error placa de lámparas</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Configuración supervisión de corriente errónea</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Cifrado VoiceGuide erróneo</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Falta archivo de idioma en el panel de mando</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Falta archivo de idioma en el controlador de audio</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Falta tarjeta VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Falta tarjeta de música</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Contador de aroma agotado</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Contador Brumix agotado</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Depósito de condensado lleno</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Sensor de temperatura corporal</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Ajuste de confort descartado</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Póngase en contacto con el servicio técnico.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Inicio remoto</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Bronceado por tiempo</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Modo demo</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Funcionamiento con monedas</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Enfriamiento posterior</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Prueba del sistema</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Inicio de servicio</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandés</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Inglés americano</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnio</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanés</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>AJUSTES DE CONFORT</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>¡PARADA DE EMERGENCIA!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Pulse la tecla de nuevo</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Mensajes actuales</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Modo de servicio</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>¡Limpie el equipo!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introduzca el código maestro</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>¡El equipo pronto estará de nuevo listo para usted!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>¿Cómo desea broncearse hoy?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Comience su sesión de bronceado pulsando la tecla de inicio.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Bronceado suave</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Bronceado suave con</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Bronceado medio</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Bronceado medio con</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Bronceado intenso</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Bronceado intenso con</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>con Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>con cuidado de la piel Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>cuidado de la piel Beauty Light &amp; activador cutáneo Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Ha seleccionado un programa de bronceado con una dosis baja de UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Ha seleccionado un programa de bronceado con una dosis media de UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Ha seleccionado un programa de bronceado con una dosis intensa de UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>El Activating Light azul intensifica sus resultados de bronceado directo.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Durante la sesión, Beauty Light mima su piel.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Cuidado de la piel Beauty Light y activador cutáneo Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Programa de bronceado con dosis baja de UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Programa de bronceado con dosis media de UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Programa de bronceado con dosis intensa de UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSIDAD</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TIPO DE PIEL</translation>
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
        <translation>INTENSO</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>SUAVE</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Cuidado de la piel sin UV con Beauty Light puro.&lt;br&gt;Apto para todos los tipos de piel.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Indique la función del programa</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; o &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Guardar la primera pantalla dibujada como imagen</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
</context>
</TS>
