<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Limitador de temperatura ar de exaustão</translation>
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
        <translation>Limitador de temperatura painel lateral</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Limitador de temperatura porta esquerda</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Limitador de temperatura porta direita</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Limitador de temperatura bronzeador facial dianteiro</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Limitador de temperatura bronzeador facial central</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Limitador de temperatura bronzeador facial traseiro</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Limitador de temperatura bronzeador facial lateral</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Decoração</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Acrílico decoração/parte superior</translation>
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
        <translation>Acrílico painel lateral</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Acrílico parte inferior/painel lateral</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Acrílico parte inferior</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Acrílico bronzeador de ombros</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Porta de serviço</translation>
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
        <translation>Acrílico + lâmpadas de alta pressão 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Acrílico + lâmpadas de alta pressão 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Vidro filtrante bronzeador facial</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Vidro filtrante bronzeador facial dianteiro</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Vidro filtrante bronzeador facial central</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Vidro filtrante bronzeador facial traseiro</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Vidro filtrante bronzeador facial painel lateral</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Unidade de alta pressão dianteira 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Unidade de alta pressão central 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Unidade de alta pressão traseira 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Unidade de alta pressão lateral 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Unidade de alta pressão dianteira 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Unidade de alta pressão central 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Unidade de alta pressão traseira 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Unidade de alta pressão lateral 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Unidade de alta pressão dianteira 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Unidade de alta pressão central 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Unidade de alta pressão traseira 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Unidade de alta pressão lateral 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Unidade de alta pressão dianteira 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Unidade de alta pressão central 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Unidade de alta pressão traseira 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Unidade de alta pressão lateral 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Lâmpadas de alta pressão 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Lâmpadas de alta pressão 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Lâmpadas de alta pressão 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Lâmpadas de alta pressão 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Lâmpadas de alta pressão 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Lâmpadas de alta pressão 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Lâmpadas de alta pressão 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Lâmpadas de alta pressão 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Lâmpadas de alta pressão 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Lâmpadas de alta pressão 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Lâmpada de alta pressão 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Lâmpada de alta pressão 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Sequência de erros não plausível</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Erro CRC na inicialização</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Base de tempo do sistema divergente</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Versões de software incompatíveis</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Erro de atualização</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Subtensão</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Temp. lâmpadas &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Temp. ambiente &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Dif. temp. &gt; valor definido</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Ventilador bronzeador facial bloqueado</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Controlador adicional</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Passaporte do aparelho</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Controlador de expansão (climatização)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Controlador bronzeador facial</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Controlador CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Painel de comando/visor não responde</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Controlador de áudio</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Ligação sensor &lt;=&gt; interrompida</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Controlador remoto</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Comando por voz</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Tempo de paragem de emergência</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Erro de comutação contactor principal</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Monitorização de relés controlador adicional</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Monitorização CS controlador adicional</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Erro placa de lâmpadas</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Configuração monitorização de corrente incorreta</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Encriptação VoiceGuide incorreta</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Ficheiro de idioma em falta no painel de comando</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Ficheiro de idioma em falta no controlador de áudio</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Cartão VoiceGuide em falta</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Cartão de música em falta</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Contador de aroma expirado</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Contador Brumix expirado</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Depósito de condensado cheio</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Sensor de temperatura corporal</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Definição de conforto descartada</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Contacte o serviço de assistência ao cliente.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Arranque remoto</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Bronzeamento temporizado</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Modo de demonstração</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Funcionamento com moedas</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Arrefecimento posterior</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Pré-definição</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Teste do sistema</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Arranque de assistência</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estónio</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Letão</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russo</translation>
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
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Inglês americano</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bósnio</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanês</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>DEFINIÇÕES DE CONFORTO</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>Cartão SD</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>PARAGEM DE EMERGÊNCIA!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Prima novamente a tecla</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Mensagens atuais</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Modo de assistência</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Limpe o aparelho!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Introduza o código mestre</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>O aparelho estará em breve novamente pronto para si!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Como deseja bronzear-se hoje?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Inicie a sua sessão de bronzeamento premindo a tecla Start.</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Bronzeado suave</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Bronzeado suave com</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Bronzeado médio</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Bronzeado médio com</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Bronzeado intenso</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Bronzeado intenso com</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>com Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>com cuidado da pele Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>cuidado da pele Beauty Light &amp; ativador cutâneo Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Selecionou um programa de bronzeamento com dose baixa de UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Selecionou um programa de bronzeamento com dose média de UV.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Selecionou um programa de bronzeamento com dose intensa de UV.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>O Activating Light azul intensifica os seus resultados de bronzeado direto.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Durante a sessão, o Beauty Light mima a sua pele.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Cuidado da pele Beauty Light e ativador cutâneo Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Programa de bronzeamento com dose baixa de UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Programa de bronzeamento com dose média de UV</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Programa de bronzeamento com dose intensa de UV</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>INTENSIDADE</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>TIPO DE PELE</translation>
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
        <translation>INTENSO</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>SUAVE</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>MÉDIO</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Cuidado da pele sem UV com Beauty Light puro.&lt;br&gt;Adequado a todos os tipos de pele.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Indique a função do programa</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; ou &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Guardar o primeiro ecrã desenhado como imagem</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ficheiro</translation>
    </message>
</context>
</TS>
