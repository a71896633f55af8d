<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_ru">
<context>
    <name>DeviceInfoControllerPsm</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>ЯЗЫКОВАЯ ВЕРСИЯ</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>ГЛАВНЫЙ КОНТРОЛЛЕР</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>УЗЕЛ</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>УПРАВЛЕНИЕ LED 1</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>УПРАВЛЕНИЕ LED 2</translation>
    </message>
    <message>
        <source>LED CONTROL 3</source>
        <translation>УПРАВЛЕНИЕ LED 3</translation>
    </message>
    <message>
        <source>LED CONTROL 4</source>
        <translation>УПРАВЛЕНИЕ LED 4</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>ВЫБОР ПРОГРАММЫ</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>ЦЕНТР УПРАВЛЕНИЯ</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>ЗВУК КНОПОК</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>УПРАВЛЕНИЕ NFC</translation>
    </message>
    <message>
        <source>VOICE CONTROL</source>
        <translation>ГОЛОСОВОЕ УПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>УПРАВЛЕНИЕ КОНФИГУРАЦИЕЙ</translation>
    </message>
    <message>
        <source>SKIN SENSOR</source>
        <translation>ДАТЧИК КОЖИ</translation>
    </message>
    <message>
        <source>DOROKA</source>
        <translation>DOROKA</translation>
    </message>
    <message>
        <source>FT FAN CONTROL</source>
        <translation>УПРАВЛЕНИЕ ВЕНТИЛЯТОРОМ FT</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>КОНТРОЛЛЕР РАСШИРЕНИЯ</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ДИСПЛЕЙ</translation>
    </message>
    <message>
        <source>CURRENT MONITORING</source>
        <translation>КОНТРОЛЬ ТОКА</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>АУДИОКОНТРОЛЛЕР</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>СТОРОЖЕВОЙ ТАЙМЕР</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>УДАЛЁННЫЙ СЕРВИС</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Mastercode</source>
        <translation>Мастер-код</translation>
    </message>
    <message>
        <source>Mastercode eingeben</source>
        <translation>Введите мастер-код</translation>
    </message>
    <message>
        <source>Mastercode ändern</source>
        <translation>Изменить мастер-код</translation>
    </message>
    <message>
        <source>NFC Kartenkreis</source>
        <translation>Группа NFC-карт</translation>
    </message>
    <message>
        <source>NFC Kartenkreis eingeben</source>
        <translation>Введите группу NFC-карт</translation>
    </message>
    <message>
        <source>NFC Kartenkreis ändern</source>
        <translation>Изменить группу NFC-карт</translation>
    </message>
    <message>
        <source>Softwareinformationen</source>
        <translation>Информация о ПО</translation>
    </message>
    <message>
        <source>Rechtliche Hinweise und Lizenzen</source>
        <translation>Правовая информация и лицензии</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить настройки Professional Set-up Manager? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurückgesetzt</source>
        <translation>Все настройки сброшены</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Использованные УФ-программы</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Сбросить настройки</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryInfoView</name>
    <message>
        <source>Meldungen Historie</source>
        <translation>История сообщений</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Bräunerstatus</source>
        <translation>Состояние аппарата</translation>
    </message>
</context>
<context>
    <name>FactoryOperationView</name>
    <message>
        <source>Werksbetrieb</source>
        <translation>Заводской режим</translation>
    </message>
    <message>
        <source>Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.</source>
        <translation>Действительно включить функцию? Отключить её можно только через ServicePc! Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Die Funktion wurde aktiviert!</source>
        <translation>Функция включена!</translation>
    </message>
</context>
<context>
    <name>LightingColorChoiceView</name>
    <message>
        <source>Farbauswahl</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Farbauswahl </source>
        <translation>Цвет </translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Farbprogramm auswählen</source>
        <translation>Выберите цветовую программу</translation>
    </message>
    <message>
        <source>Laufzeit Dekorbeleuchtung</source>
        <translation>Время работы декоративной подсветки</translation>
    </message>
    <message>
        <source>Zeit in Minuten eingeben (1441min = On)</source>
        <translation>Введите время в минутах (1441 мин = Вкл.)</translation>
    </message>
    <message>
        <source>Farbprogramm</source>
        <translation>Цветовая программа</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Laufzeit Dekorleuchtung</source>
        <translation>Время работы декоративного света</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Дневной таймер</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerEditView</name>
    <message>
        <source>von</source>
        <translation>с</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>до</translation>
    </message>
</context>
<context>
    <name>LightingWeekdayTimerView</name>
    <message>
        <source>Montag</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tagestimer Montag</source>
        <translation>Дневной таймер Понедельник</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Tagestimer Dienstag</source>
        <translation>Дневной таймер Вторник</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Tagestimer Mittwoch</source>
        <translation>Дневной таймер Среда</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Tagestimer Donnerstag</source>
        <translation>Дневной таймер Четверг</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Tagestimer Freitag</source>
        <translation>Дневной таймер Пятница</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Tagestimer Samstag</source>
        <translation>Дневной таймер Суббота</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Tagestimer Sonntag</source>
        <translation>Дневной таймер Воскресенье</translation>
    </message>
    <message>
        <source>Tagestimer</source>
        <translation>Дневной таймер</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsSetupView</name>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Подсеть</translation>
    </message>
    <message>
        <source>SUB-Net eingeben</source>
        <translation>Введите подсеть</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>Standard Gateway eingeben</source>
        <translation>Введите шлюз по умолчанию</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Предпочитаемый DNS-сервер</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server eingeben</source>
        <translation>Введите предпочитаемый DNS-сервер</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Альтернативный DNS-сервер</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server eingeben</source>
        <translation>Введите альтернативный DNS-сервер</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Geräte Nr.</source>
        <translation>№ устройства</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>Online Verbindung (Lesen)</source>
        <translation>Онлайн-соединение (чтение)</translation>
    </message>
    <message>
        <source>Service Modus (Lesen/Schreiben)</source>
        <translation>Сервисный режим (чтение/запись)</translation>
    </message>
    <message>
        <source>Netzwerk Einstellungen</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Netzwerk Eigenschaften</source>
        <translation>Свойства сети</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>SUB-Net</source>
        <translation>Подсеть</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Предпочитаемый DNS-сервер</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Альтернативный DNS-сервер</translation>
    </message>
    <message>
        <source>Mac-Adresse</source>
        <translation>MAC-адрес</translation>
    </message>
</context>
<context>
    <name>PsmPageStack</name>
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
    <name>UsageCounterView</name>
    <message>
        <source>Genutzte UV-Programme zurücksetzen</source>
        <translation>Сбросить использованные УФ-программы</translation>
    </message>
    <message>
        <source>Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Сбросить использованные УФ-программы? Удерживайте кнопку %1 с.</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme zurückgesetzt</source>
        <translation>Использованные УФ-программы сброшены</translation>
    </message>
    <message>
        <source>Genutzte UV-Programme</source>
        <translation>Использованные УФ-программы</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>ЧУВСТВИТЕЛЬНАЯ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>СРЕДНЯЯ</translation>
    </message>
    <message>
        <source>INTENSIVE</source>
        <translation>ИНТЕНСИВНАЯ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Экран выбега вентилятора</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenList</name>
    <message>
        <source>Eigenes Bild / Video</source>
        <translation>Своё изображение / видео</translation>
    </message>
    <message>
        <source>Orvane Bild / Video</source>
        <translation>Изображение / видео Orvane</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesScreenRow</name>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Экран приветствия</translation>
    </message>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Экран выбега вентилятора</translation>
    </message>
    <message>
        <source>Bilder / Videos werden hinzugefügt.</source>
        <translation>Добавляются изображения / видео.</translation>
    </message>
    <message>
        <source>USB-Sticks können zurzeit nicht gelesen werden.</source>
        <translation>Сейчас невозможно прочитать USB-накопители.</translation>
    </message>
    <message>
        <source>Die neuen Orvane Bilder / Videos passen nicht neben die bisherigen auf die SD-Karte. Die bisherigen bleiben.</source>
        <translation>Новые изображения / видео Orvane не помещаются на SD-карту рядом с имеющимися. Имеющиеся сохраняются.</translation>
    </message>
    <message>
        <source>Nicht alle eigenen Bilder / Videos des USB-Sticks passen auf die SD-Karte.</source>
        <translation>Не все собственные изображения / видео с USB-накопителя помещаются на SD-карту.</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Экран приветствия</translation>
    </message>
</context>
</TS>
