<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_pt">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>VERSÃO DE IDIOMA</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>CONTROLO PRINCIPAL</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NÓ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>CONTROLO LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>CONTROLO LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>CONTROLO LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>CONTROLO LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>SELEÇÃO DE PROGRAMA</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CENTRO DE CONTROLO</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>SOM DAS TECLAS</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>CONTROLO NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>CONTROLO POR VOZ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONTROLO DE CONFIGURAÇÃO</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>SENSOR DE PELE</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>CONTROLO VENTILADOR FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>CONTROLADOR DE EXTENSÃO</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ECRÃ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>MONITORIZAÇÃO DE CORRENTE</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>CONTROLO DE ÁUDIO</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>ASSISTÊNCIA REMOTA</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Código mestre</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introduzir código mestre</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Alterar código mestre</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Grupo de cartões NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Introduzir grupo de cartões NFC</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Alterar grupo de cartões NFC</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Informações do software</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Avisos legais e licenças</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor as definições do Professional Set-up Manager? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Todas as definições repostas</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programas UV utilizados</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Repor definições</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>Histórico de mensagens</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Estado do aparelho</translation>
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
        <translation>Ativar mesmo a função? Só pode ser desligada através do ServicePc! Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>A função foi ativada!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Seleção de cor</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Cor </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Selecionar programa de cores</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Duração da iluminação decorativa</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Introduza o tempo em minutos (1441 min = Lig.)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Programa de cores</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Seleção de cor</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Duração luz decorativa</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Temporizador diário</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Lig.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Desl.</translation>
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
        <translation>até</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Temporizador diário Segunda-feira</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Temporizador diário Terça-feira</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Temporizador diário Quarta-feira</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Temporizador diário Quinta-feira</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Temporizador diário Sexta-feira</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Temporizador diário Sábado</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Temporizador diário Domingo</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Temporizador diário</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Introduzir endereço IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Sub-rede</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Introduzir sub-rede</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Gateway predefinido</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Introduzir gateway predefinido</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Servidor DNS preferido</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Introduzir servidor DNS preferido</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Introduzir servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>N.º do aparelho</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Ligação online (leitura)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Modo de serviço (leitura/escrita)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Propriedades de rede</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Sub-rede</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Gateway predefinido</translation>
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
        <translation>Endereço MAC</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Repor programas UV utilizados</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Repor os programas UV utilizados? Mantenha a tecla premida durante %1 segundos.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Programas UV utilizados repostos</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Programas UV utilizados</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSÍVEL</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MÉDIO</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecrã de pós-ventilação</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Imagem / vídeo próprio</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Imagem / vídeo Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecrã de boas-vindas</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecrã de pós-ventilação</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>A adicionar imagens / vídeos.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>De momento, não é possível ler pens USB.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>As novas imagens / vídeos Orvane não cabem no cartão SD ao lado dos existentes. Os existentes são mantidos.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Nem todas as imagens / vídeos próprios da pen USB cabem no cartão SD.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecrã de boas-vindas</translation>
    </message>
</context>
</TS>
