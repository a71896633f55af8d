<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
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
        <translation>Уход за кожей Beauty Light &amp; активатор кожи Activating Light</translation>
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
</context>
</TS>
