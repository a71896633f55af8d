<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>ErrorController</name>
    <message>
        <source>Temperaturbegrenzer Abluft</source>
        <translation>Ограничитель температуры вытяжного воздуха</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer OT</source>
        <translation>Ограничитель температуры верхней части</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer UT</source>
        <translation>Ограничитель температуры нижней части</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Seitenteil</source>
        <translation>Ограничитель температуры боковой панели</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür links</source>
        <translation>Ограничитель температуры левой двери</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer Tür rechts</source>
        <translation>Ограничитель температуры правой двери</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB vorne</source>
        <translation>Ограничитель температуры блока загара лица спереди</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB mitte</source>
        <translation>Ограничитель температуры блока загара лица в центре</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB hinten</source>
        <translation>Ограничитель температуры блока загара лица сзади</translation>
    </message>
    <message>
        <source>Temperaturbegrenzer GB Seite</source>
        <translation>Ограничитель температуры блока загара лица сбоку</translation>
    </message>
    <message>
        <source>Dekor</source>
        <translation>Декор</translation>
    </message>
    <message>
        <source>Acryl Dekor/OT</source>
        <translation>Акрил декора/верхней части</translation>
    </message>
    <message>
        <source>Acryl OT</source>
        <translation>Акрил верхней части</translation>
    </message>
    <message>
        <source>Acryl OT / Temperaturbegrenzer</source>
        <translation>Акрил верхней части / ограничитель температуры</translation>
    </message>
    <message>
        <source>Acryl ST</source>
        <translation>Акрил боковой панели</translation>
    </message>
    <message>
        <source>Acryl UT/ST</source>
        <translation>Акрил нижней части/боковой панели</translation>
    </message>
    <message>
        <source>Acryl UT</source>
        <translation>Акрил нижней части</translation>
    </message>
    <message>
        <source>Acryl Schulterbräuner</source>
        <translation>Акрил блока загара плеч</translation>
    </message>
    <message>
        <source>Service-Tür</source>
        <translation>Сервисная дверь</translation>
    </message>
    <message>
        <source>Acryl 1-6</source>
        <translation>Акрил 1-6</translation>
    </message>
    <message>
        <source>Acryl 7-12</source>
        <translation>Акрил 7-12</translation>
    </message>
    <message>
        <source>Acryl 13-18</source>
        <translation>Акрил 13-18</translation>
    </message>
    <message>
        <source>Acryl 19-24</source>
        <translation>Акрил 19-24</translation>
    </message>
    <message>
        <source>Acryl 25-30</source>
        <translation>Акрил 25-30</translation>
    </message>
    <message>
        <source>Acryl + HD 1-3</source>
        <translation>Акрил + лампы ВД 1-3</translation>
    </message>
    <message>
        <source>Acryl + HD 5-7</source>
        <translation>Акрил + лампы ВД 5-7</translation>
    </message>
    <message>
        <source>Filterscheibe GB</source>
        <translation>Фильтровое стекло блока загара лица</translation>
    </message>
    <message>
        <source>Filterscheibe GB vorne</source>
        <translation>Фильтровое стекло блока загара лица спереди</translation>
    </message>
    <message>
        <source>Filterscheibe GB mitte</source>
        <translation>Фильтровое стекло блока загара лица в центре</translation>
    </message>
    <message>
        <source>Filterscheibe GB hinten</source>
        <translation>Фильтровое стекло блока загара лица сзади</translation>
    </message>
    <message>
        <source>Filterscheibe GB ST</source>
        <translation>Фильтровое стекло блока загара лица, боковая панель</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 1</source>
        <translation>Блок ВД спереди 1</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 1</source>
        <translation>Блок ВД в центре 1</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 1</source>
        <translation>Блок ВД сзади 1</translation>
    </message>
    <message>
        <source>HD-Einheit seite 1</source>
        <translation>Блок ВД сбоку 1</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 2</source>
        <translation>Блок ВД спереди 2</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 2</source>
        <translation>Блок ВД в центре 2</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 2</source>
        <translation>Блок ВД сзади 2</translation>
    </message>
    <message>
        <source>HD-Einheit seite 2</source>
        <translation>Блок ВД сбоку 2</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 3</source>
        <translation>Блок ВД спереди 3</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 3</source>
        <translation>Блок ВД в центре 3</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 3</source>
        <translation>Блок ВД сзади 3</translation>
    </message>
    <message>
        <source>HD-Einheit seite 3</source>
        <translation>Блок ВД сбоку 3</translation>
    </message>
    <message>
        <source>HD-Einheit vorne 4</source>
        <translation>Блок ВД спереди 4</translation>
    </message>
    <message>
        <source>HD-Einheit mitte 4</source>
        <translation>Блок ВД в центре 4</translation>
    </message>
    <message>
        <source>HD-Einheit hinten 4</source>
        <translation>Блок ВД сзади 4</translation>
    </message>
    <message>
        <source>HD-Einheit seite 4</source>
        <translation>Блок ВД сбоку 4</translation>
    </message>
    <message>
        <source>HD 1-3</source>
        <translation>Лампы ВД 1-3</translation>
    </message>
    <message>
        <source>HD 4-6</source>
        <translation>Лампы ВД 4-6</translation>
    </message>
    <message>
        <source>HD 7-9</source>
        <translation>Лампы ВД 7-9</translation>
    </message>
    <message>
        <source>HD 10-12</source>
        <translation>Лампы ВД 10-12</translation>
    </message>
    <message>
        <source>HD 13-15</source>
        <translation>Лампы ВД 13-15</translation>
    </message>
    <message>
        <source>HD 16-18</source>
        <translation>Лампы ВД 16-18</translation>
    </message>
    <message>
        <source>HD 19-21</source>
        <translation>Лампы ВД 19-21</translation>
    </message>
    <message>
        <source>HD 22-24</source>
        <translation>Лампы ВД 22-24</translation>
    </message>
    <message>
        <source>HD 25-27</source>
        <translation>Лампы ВД 25-27</translation>
    </message>
    <message>
        <source>HD 28-30</source>
        <translation>Лампы ВД 28-30</translation>
    </message>
    <message>
        <source>HD 4</source>
        <translation>Лампа ВД 4</translation>
    </message>
    <message>
        <source>HD 8</source>
        <translation>Лампа ВД 8</translation>
    </message>
    <message>
        <source>unplausible Fehlerkette</source>
        <translation>Неправдоподобная цепочка ошибок</translation>
    </message>
    <message>
        <source>CRC-Fehler Initialisierung</source>
        <translation>Ошибка CRC при инициализации</translation>
    </message>
    <message>
        <source>Systemzeitbasis abweichend</source>
        <translation>Расхождение системной базы времени</translation>
    </message>
    <message>
        <source>inkompatible Softwareversionen</source>
        <translation>Несовместимые версии ПО</translation>
    </message>
    <message>
        <source>Update-Fehler</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Пониженное напряжение</translation>
    </message>
    <message>
        <source>Lampentemp. &gt; 70°C</source>
        <translation>Темп. ламп &gt; 70°C</translation>
    </message>
    <message>
        <source>Raumtemp. &gt; 45°C</source>
        <translation>Темп. помещения &gt; 45°C</translation>
    </message>
    <message>
        <source>Temp.-Diff. &gt; Vorgabe</source>
        <translation>Разница темп. &gt; заданной</translation>
    </message>
    <message>
        <source>GB-Lüfter blockiert</source>
        <translation>Вентилятор блока загара лица заблокирован</translation>
    </message>
    <message>
        <source>Zusatz-Controller</source>
        <translation>Дополнительный контроллер</translation>
    </message>
    <message>
        <source>Gerätepass</source>
        <translation>Паспорт устройства</translation>
    </message>
    <message>
        <source>Erweiterung(Klima)-Controller</source>
        <translation>Контроллер расширения (климат)</translation>
    </message>
    <message>
        <source>GB-Controller</source>
        <translation>Контроллер блока загара лица</translation>
    </message>
    <message>
        <source>CS-Controller</source>
        <translation>Контроллер CS</translation>
    </message>
    <message>
        <source>Bedienteil/Anzeigeeinheit reagiert nicht</source>
        <translation>Панель управления/дисплей не отвечает</translation>
    </message>
    <message>
        <source>Audio-Controller</source>
        <translation>Аудиоконтроллер</translation>
    </message>
    <message>
        <source>Verbindung Sensor &lt;=&gt; unterbrochen</source>
        <translation>Связь датчик &lt;=&gt; прервана</translation>
    </message>
    <message>
        <source>Remote-Controller</source>
        <translation>Удалённый контроллер</translation>
    </message>
    <message>
        <source>Sprachsteuerung</source>
        <translation>Голосовое управление</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Время аварийного отключения</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Schaltfehler Hauptschütz</source>
        <translation>Ошибка переключения главного контактора</translation>
    </message>
    <message>
        <source>Relaisüberwachung Zusatzcontroller</source>
        <translation>Контроль реле дополнительного контроллера</translation>
    </message>
    <message>
        <source>CS-Überwachung Zusatzcontroller</source>
        <translation>Контроль CS дополнительного контроллера</translation>
    </message>
    <message>
        <source>Lampenkartenfehler</source>
        <translation>Ошибка платы ламп</translation>
    </message>
    <message>
        <source>Konfiguration Stromüberwachung fehlerhaft</source>
        <translation>Ошибка конфигурации контроля тока</translation>
    </message>
    <message>
        <source>VoiceGuide-Verschlüsselung fehlerhaft</source>
        <translation>Ошибка шифрования VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Bedienteil</source>
        <translation>Нет языкового файла в панели управления</translation>
    </message>
    <message>
        <source>Fehlende Sprachdatei im Audiocontroller</source>
        <translation>Нет языкового файла в аудиоконтроллере</translation>
    </message>
    <message>
        <source>Fehlende VoiceGuide-Karte</source>
        <translation>Нет карты VoiceGuide</translation>
    </message>
    <message>
        <source>Fehlende Musik-Karte</source>
        <translation>Нет музыкальной карты</translation>
    </message>
    <message>
        <source>Aroma-Zähler abgelaufen</source>
        <translation>Счётчик аромата истёк</translation>
    </message>
    <message>
        <source>Brumix-Zähler abgelaufen</source>
        <translation>Счётчик Brumix истёк</translation>
    </message>
    <message>
        <source>Kondensatbehälter voll</source>
        <translation>Ёмкость для конденсата заполнена</translation>
    </message>
    <message>
        <source>Temperaturfühler Körper</source>
        <translation>Датчик температуры тела</translation>
    </message>
    <message>
        <source>Komforteinstellung verworfen</source>
        <translation>Настройка комфорта отменена</translation>
    </message>
    <message>
        <source>Bitte den Kundendienst kontaktieren.</source>
        <translation>Пожалуйста, обратитесь в сервисную службу.</translation>
    </message>
    <message>
        <source>Booting</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Remote-Start</source>
        <translation>Удалённый запуск</translation>
    </message>
    <message>
        <source>Zeitbräunung</source>
        <translation>Загар по времени</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Демо-режим</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Режим ожидания</translation>
    </message>
    <message>
        <source>Doroka</source>
        <translation>Doroka</translation>
    </message>
    <message>
        <source>Münzerbetrieb</source>
        <translation>Работа от монет</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <translation>Охлаждение после сеанса</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Предварительная настройка</translation>
    </message>
    <message>
        <source>Systemtest</source>
        <translation>Тест системы</translation>
    </message>
    <message>
        <source>Reinigung</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Vorlauf</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Service-Start</source>
        <translation>Сервисный запуск</translation>
    </message>
</context>
<context>
    <name>TranslationController</name>
    <message>
        <source>Deutsch</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Amerikanisches Englisch</source>
        <translation>Американский английский</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Боснийский</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>TranslationStrings</name>
    <message>
        <source>KOMFORT EINSTELLUNGEN</source>
        <translation>НАСТРОЙКИ КОМФОРТА</translation>
    </message>
    <message>
        <source>SD-Card</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>NOTFALL AUS!</source>
        <translation>АВАРИЙНОЕ ОТКЛЮЧЕНИЕ!</translation>
    </message>
    <message>
        <source>Bitte Taste erneut drücken</source>
        <translation>Пожалуйста, нажмите кнопку ещё раз</translation>
    </message>
    <message>
        <source>Aktuelle-Meldungen</source>
        <translation>Текущие сообщения</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Service Modus</source>
        <translation>Сервисный режим</translation>
    </message>
    <message>
        <source>Gerät reinigen!</source>
        <translation>Очистите устройство!</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Введите мастер-код</translation>
    </message>
    <message>
        <source>Das Gerät ist bald wieder für Sie bereit!</source>
        <translation>Устройство скоро снова будет готово для вас!</translation>
    </message>
    <message>
        <source>Wie möchten Sie heute sonnen?</source>
        <translation>Как вы хотите загорать сегодня?</translation>
    </message>
    <message>
        <source>Herzlich Willkommen!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste.</source>
        <translation>Начните сеанс загара, нажав кнопку «Старт».</translation>
    </message>
    <message>
        <source>Sanfte Bräune</source>
        <translation>Мягкий загар</translation>
    </message>
    <message>
        <source>Sanfte Bräune mit</source>
        <translation>Мягкий загар с</translation>
    </message>
    <message>
        <source>Mittlere Bräune</source>
        <translation>Средний загар</translation>
    </message>
    <message>
        <source>Mittlere Bräune mit</source>
        <translation>Средний загар с</translation>
    </message>
    <message>
        <source>Intensive Bräune</source>
        <translation>Интенсивный загар</translation>
    </message>
    <message>
        <source>Intensive Bräune mit</source>
        <translation>Интенсивный загар с</translation>
    </message>
    <message>
        <source>mit Activating Light.</source>
        <translation>с Activating Light.</translation>
    </message>
    <message>
        <source>mit Beauty Light Hautpflege</source>
        <translation>с уходом за кожей Beauty Light</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege &amp; Activating Light Hautaktivator</source>
        <translation>уходом за кожей Beauty Light &amp; активатором кожи Activating Light</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit geringer UV-Dosis ausgewählt.</source>
        <translation>Вы выбрали программу загара с низкой дозой УФ.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit mittlerer UV-Dosis ausgewählt.</source>
        <translation>Вы выбрали программу загара со средней дозой УФ.</translation>
    </message>
    <message>
        <source>Sie haben ein Besonnungsprogramm mit intensiver UV-Dosis ausgewählt.</source>
        <translation>Вы выбрали программу загара с интенсивной дозой УФ.</translation>
    </message>
    <message>
        <source>Das blaue Activating Light intensiviert Ihre direkten Bräunungsergebnisse.</source>
        <translation>Синий Activating Light усиливает ваш непосредственный результат загара.</translation>
    </message>
    <message>
        <source>Während der Besonnung verwöhnt Beauty Light Ihre Haut.</source>
        <translation>Во время сеанса Beauty Light бережно ухаживает за вашей кожей.</translation>
    </message>
    <message>
        <source>Beauty Light Hautpflege und Activating Light Hautaktivator.</source>
        <translation>Уход за кожей Beauty Light и активатор кожи Activating Light.</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit geringer UV-Dosis</source>
        <translation>Программа загара с низкой дозой УФ</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit mittlerer UV-Dosis</source>
        <translation>Программа загара со средней дозой УФ</translation>
    </message>
    <message>
        <source>Besonnungsprogramm mit intensiver UV-Dosis</source>
        <translation>Программа загара с интенсивной дозой УФ</translation>
    </message>
    <message>
        <source>INTENSITÄT</source>
        <translation>ИНТЕНСИВНОСТЬ</translation>
    </message>
    <message>
        <source>HAUTTYP</source>
        <translation>ТИП КОЖИ</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>ЧУВСТВИТЕЛЬНЫЙ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>СРЕДНИЙ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>ИНТЕНСИВНЫЙ</translation>
    </message>
    <message>
        <source>SANFT</source>
        <translation>МЯГКИЙ</translation>
    </message>
    <message>
        <source>MiTTEL</source>
        <translation>СРЕДНИЙ</translation>
    </message>
    <message>
        <source>UV-freie Hautpflege mit purem Beauty Light.&lt;br&gt;Für alle Hauttypen geeignet.</source>
        <translation>Уход за кожей без УФ с чистым Beauty Light.&lt;br&gt;Подходит для всех типов кожи.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Specify the role of the program</source>
        <translation>Укажите роль программы</translation>
    </message>
    <message>
        <source>&quot;internal&quot; or &quot;external&quot;</source>
        <translation>&quot;internal&quot; или &quot;external&quot;</translation>
    </message>
    <message>
        <source>Save the first screen drawn as a picture</source>
        <translation>Сохранить первый нарисованный экран как изображение</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
</context>
</TS>
