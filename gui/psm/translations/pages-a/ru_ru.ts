<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Используемые источники музыки</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Встроенная музыка (SD-карта)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Канал студии</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Высокие частоты</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низкие частоты</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Источник музыки при начале сеанса</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Громкость при начале сеанса</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Источник музыки в режиме ожидания</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Громкость в режиме ожидания</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Имя устройства Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Новое имя устройства Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Префикс имени Bluetooth®</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Новый префикс имени Bluetooth®: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX тестовый режим</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX режим удаления воздуха</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX объём распыления</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Объём распыления в % (по умолчанию 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Аромат кабины</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Летний / зимний режим</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Зимний режим</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Летний режим</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Кондиционер</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Отопление</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Отопление максимум</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Температура в °F (макс. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Температура в °C (макс. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Отопление минимум</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Температура в °F (макс. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Температура в °C (макс. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Отопление: температура включения</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Температура в °F (макс. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Температура в °C (макс. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Температура помещения</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Рециркуляция тёплого воздуха</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Выбег вентилятора</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Время в минутах (по умолчанию 3 мин)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Автоматика вентилятора тела</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Сбросить моточасы</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Интервал очистки</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Интервал замены</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Моточасы: низкое давление</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Интервал замены (низкое давление): %1 ч</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Сбросить моточасы: низкое давление</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (низкое давление)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Моточасы сброшены: низкое давление</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Моточасы: загар лица</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Интервал замены (загар лица): %1 ч</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Сбросить моточасы: загар лица</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (загар лица)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Моточасы сброшены: загар лица</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Моточасы: загар плеч</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Интервал замены (загар плеч): %1 ч</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Сбросить моточасы: загар плеч</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (загар плеч)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Моточасы сброшены: загар плеч</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Моточасы: фильтр</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Интервал замены (фильтр): %1 ч</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Сбросить моточасы: фильтр</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (фильтр)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Моточасы сброшены: фильтр</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Моточасы: кондиционер</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Интервал замены (кондиционер): %1 ч</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Сбросить моточасы: кондиционер</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (кондиционер)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Моточасы сброшены: кондиционер</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Общие моточасы</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Общие моточасы: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить общие моточасы? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Общие моточасы сброшены</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Моточасы: низкое давление тип A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Моточасы: низкое давление тип B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Моточасы: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: сброс</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (BRUMIX)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Моточасы сброшены: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Моточасы: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить моточасы (AROMA)? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Моточасы сброшены: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Канал студии</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Выбор программы</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Управление каналами студии</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Десятичное</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Импульс</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Настройки Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® всегда включён</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Префикс Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Номер кабины Bluetooth®</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Номер кабины Bluetooth®</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Введите номер кабины</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Имя устройства Bluetooth®</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Максимальная громкость</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Высокие частоты</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низкие частоты</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Канал студии</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Встроенная музыка (SD-карта)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Максимальная громкость</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Высокие частоты</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низкие частоты</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Каналы студии</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Десятичное</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Введите канал студии</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Управление каналами студии</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Количество каналов студии</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Количество каналов студии</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Введите количество каналов студии. (Макс. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Канал студии в режиме ожидания</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Канал студии при начале сеанса</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Канал студии во время сеанса</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Максимальная громкость</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Высокие частоты</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низкие частоты</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Используемые источники музыки</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Источник музыки в режиме ожидания</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Источник музыки при начале сеанса</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Встроенная музыка (SD-карта)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Каналы студии</translation>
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
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Максимальная громкость</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Высокие частоты</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низкие частоты</translation>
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
        <translation>Без предвыбора</translation>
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
        <translation>Время</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Введите время</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ч</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ч</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Введите дату (день / месяц / год)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Летнее/зимнее время</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Зимний режим</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Летний режим</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Летний / зимний режим</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Звуки кнопок</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Введите звук кнопок (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Громкость звуков кнопок</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Подтверждение очистки</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - отключить вход на внутреннем дисплее</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Скрыть сервисные сообщения</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Время аварийного отключения</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Введите время аварийного отключения в минутах</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Время активности настроек клиента</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Введите время активности в секундах (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Целевое время датчика</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Введите целевое время датчика в минутах.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>Время PRE-CONDITIONING</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Введите время PRE-CONDITIONING в минутах.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>Время POST-CONDITIONING</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Введите время POST-CONDITIONING в минутах.</translation>
    </message>
</context>
</TS>
