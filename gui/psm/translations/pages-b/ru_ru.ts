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
    <name>VideosAndPicturesWelcomeScreenView</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Экран приветствия</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesCoolingScreenView</name>
    <message>
        <source>Lüfternachlauf Screen</source>
        <translation>Экран выбега вентилятора</translation>
    </message>
</context>
</TS>
