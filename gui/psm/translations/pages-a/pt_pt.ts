<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Fontes de música utilizadas</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Música interna (cartão SD)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal do estúdio</translation>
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
        <translation>Fonte de música no início da sessão</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Volume no início da sessão</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Fonte de música em espera</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume em espera</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nome do dispositivo Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Novo nome do dispositivo Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Prefixo do nome Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Novo prefixo do nome Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX modo de teste</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX modo de purga</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX quantidade pulverizada</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Quantidade pulverizada em % (predefinição 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Aroma da cabine</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Modo verão / modo inverno</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Modo inverno</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Modo verão</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Ar condicionado</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Aquecimento</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Aquecimento máximo</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Temperatura em °F (máx. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Temperatura em °C (máx. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Aquecimento mínimo</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Temperatura em °F (máx. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Temperatura em °C (máx. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Aquecimento temperatura de arranque</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Temperatura em °F (máx. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Temperatura em °C (máx. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Recirculação de ar quente</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Pós-ventilação</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Tempo em minutos (predefinição 3 min)</translation>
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
        <translation>Repor horas de funcionamento</translation>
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
        <translation>Intervalo de limpeza</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Intervalo de substituição</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Horas de funcionamento baixa pressão</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Intervalo de substituição baixa pressão: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Repor horas de funcionamento baixa pressão</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento baixa pressão? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Horas de funcionamento baixa pressão repostas</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Horas de funcionamento bronzeador facial</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Intervalo de substituição bronzeador facial: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Repor horas de funcionamento bronzeador facial</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento bronzeador facial? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Horas de funcionamento bronzeador facial repostas</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Horas de funcionamento bronzeador de ombros</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Intervalo de substituição bronzeador de ombros: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Repor horas de funcionamento bronzeador de ombros</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento bronzeador de ombros? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Horas de funcionamento bronzeador de ombros repostas</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Horas de funcionamento filtro</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Intervalo de substituição filtro: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Repor horas de funcionamento filtro</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento filtro? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Horas de funcionamento filtro repostas</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Horas de funcionamento ar condicionado</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Intervalo de substituição ar condicionado: %1 horas</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Repor horas de funcionamento ar condicionado</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento ar condicionado? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Horas de funcionamento ar condicionado repostas</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Horas de funcionamento totais</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Horas de funcionamento totais: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>repor</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento totais? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Horas de funcionamento totais repostas</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Horas de funcionamento baixa pressão tipo A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Horas de funcionamento baixa pressão tipo B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Horas de funcionamento BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: repor</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento BRUMIX? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Horas de funcionamento BRUMIX repostas</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Horas de funcionamento AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as horas de funcionamento AROMA? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Horas de funcionamento AROMA repostas</translation>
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
        <translation>Canal do estúdio</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Seleção de programa</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Controlo dos canais do estúdio</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulso</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Definições Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® sempre ativo</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Prefixo Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Número da cabine Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Número da cabine Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Introduza o número da cabine</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Nome do dispositivo Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume máximo</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Canal do estúdio</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Música interna (cartão SD)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume máximo</translation>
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
        <translation>Canais do estúdio</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulso</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Introduza o canal do estúdio</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Controlo dos canais do estúdio</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Número de canais do estúdio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Número de canais do estúdio</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Introduza o número de canais do estúdio. (Máx. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Canal do estúdio em espera</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Canal do estúdio no início da sessão</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Canal do estúdio durante a sessão</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume máximo</translation>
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
        <translation>Fontes de música utilizadas</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Fonte de música em espera</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Fonte de música no início da sessão</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Música interna (cartão SD)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Canais do estúdio</translation>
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
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Volume máximo</translation>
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
        <translation>Sem pré-seleção</translation>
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
        <translation>Introduza a hora</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Introduza a data (dia / mês / ano)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Hora de verão/inverno</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Modo inverno</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Modo verão</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Modo verão / modo inverno</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Sons das teclas</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Introduza o som das teclas (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Volume dos sons das teclas</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Confirmação de limpeza</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - desativar início de sessão no ecrã interior</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Ocultar mensagens de serviço</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Tempo de paragem de emergência</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Introduza o tempo de paragem de emergência em minutos</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Tempo ativo das definições do cliente</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Introduza o tempo ativo em segundos (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Seleção de programa</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Tempo alvo do sensor</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Introduza o tempo alvo do sensor em minutos.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Tempo PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Introduza o tempo PRE-CONDITIONING em minutos.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Tempo POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Introduza o tempo POST-CONDITIONING em minutos.</translation>
    </message>
</context>
</TS>
