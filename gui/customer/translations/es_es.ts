<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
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
        <translation>Cuidado de la piel Beauty Light &amp; activador cutáneo Activating Light</translation>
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
</context>
</TS>
