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
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecrã de boas-vindas</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Ecrã de pós-ventilação</translation>
    </message>
</context>
</TS>
