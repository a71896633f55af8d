<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="de_DE">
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
        <translation>Cuidado da pele Beauty Light &amp; ativador cutâneo Activating Light</translation>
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
</context>
</TS>
