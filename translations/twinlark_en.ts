<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Faces</name>
    <message>
        <source>рамка</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>кольцо</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>треугольник</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>star</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>heart</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>месяц</source>
        <translation>crescent moon</translation>
    </message>
    <message>
        <source>три точки</source>
        <translation>three dots</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>lightning</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>arrow</translation>
    </message>
    <message>
        <source>вишни</source>
        <translation>cherries</translation>
    </message>
    <message>
        <source>лист</source>
        <translation>leaf</translation>
    </message>
    <message>
        <source>колокольчик</source>
        <translation>bell</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>spade</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>key</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>flower</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>house</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>fish</translation>
    </message>
    <message>
        <source>гриб</source>
        <translation>mushroom</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>песочные часы</source>
        <translation>hourglass</translation>
    </message>
    <message>
        <source>косой крест</source>
        <translation>diagonal cross</translation>
    </message>
    <message>
        <source>корона</source>
        <translation>crown</translation>
    </message>
    <message>
        <source>нота</source>
        <translation>musical note</translation>
    </message>
    <message>
        <source>жаворонок</source>
        <translation>lark</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Играть &gt;</source>
        <translation>Play &gt;</translation>
    </message>
    <message>
        <source>Играть заного</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Закрыть и сохранить</source>
        <translation>Close and save</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kestavon Twinlark</source>
        <translation>Kestavon Twinlark</translation>
    </message>
    <message>
        <source>O Kestavon Twinlark</source>
        <extracomment>&quot;About Kestavon Twinlark&quot;, its first letter a Latin O; one line of the heading.</extracomment>
        <translation>About Twinlark</translation>
    </message>
    <message>
        <source>Добро пожаловать!!!</source>
        <translation>Welcome!!!</translation>
    </message>
    <message>
        <source>Здрасте...</source>
        <translation>Hi there...</translation>
    </message>
    <message>
        <source>Привет, странник!</source>
        <translation>Hello, wanderer!</translation>
    </message>
    <message>
        <source>Приветствую!!!</source>
        <translation>Greetings!!!</translation>
    </message>
    <message>
        <source>Игра начинается...</source>
        <translation>Let the game begin...</translation>
    </message>
    <message>
        <source>Вы победили!!!</source>
        <translation>You won!!!</translation>
    </message>
    <message>
        <source>Победитель!!!</source>
        <translation>Winner!!!</translation>
    </message>
    <message>
        <source>Поздравляю!!!</source>
        <translation>Congratulations!!!</translation>
    </message>
    <message>
        <source>Вы проиграли...</source>
        <translation>You lost...</translation>
    </message>
    <message>
        <source>Игра проиграна...</source>
        <translation>Game lost...</translation>
    </message>
    <message>
        <source>Время вышло!!!</source>
        <translation>Time&apos;s up!!!</translation>
    </message>
    <message>
        <source>Попробуйте выиграть!!!</source>
        <translation>Try to win!!!</translation>
    </message>
    <message>
        <source>Параметры игры</source>
        <translation>Game parameters</translation>
    </message>
    <message>
        <source>Настройки игры</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>Опции игры</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>Установки игры</source>
        <translation>Game setup</translation>
    </message>
    <message>
        <source>Лучшие из лучших</source>
        <translation>Best of the best</translation>
    </message>
    <message>
        <source>Самые лучшие</source>
        <translation>The very best</translation>
    </message>
    <message>
        <source>Рекордсмены</source>
        <translation>Record holders</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Лучшие игроки</source>
        <translation>Top players</translation>
    </message>
    <message>
        <source>Замечательная игра для развития памяти: нужно отрыть два повторяющихся рисунка. Включайте память, запоминайте рисунки и вперед!!!</source>
        <translation>A wonderful game to train your memory: open two cells that show the same picture. Switch your memory on, remember the pictures and off you go!!!</translation>
    </message>
    <message>
        <source>© Студия Kestavon, 2026</source>
        <translation>© Kestavon Studio, 2026</translation>
    </message>
    <message>
        <source>Заходите также на мой сайт:</source>
        <translation>Come and visit my website:</translation>
    </message>
    <message>
        <source>Введите Ваше имя:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Играть на время:</source>
        <translation>Play against the clock:</translation>
    </message>
    <message numerus="yes">
        <source>минут</source>
        <extracomment>The unit after the minutes box&apos;s digit, which counts it.</extracomment>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Вид ячейки:</source>
        <translation>Cell style:</translation>
    </message>
    <message>
        <source>Я</source>
        <extracomment>The winner&apos;s name until one is typed: &quot;I&quot;, &quot;me&quot;.</extracomment>
        <translation>Me</translation>
    </message>
    <message>
        <source>Примите поздравления! Вы прошли игру, открыли все ячейки!<byte value="xd"/>Ваше время: %1!</source>
        <extracomment>The carriage return starts the second line; %1 is the time in seconds, without a unit.</extracomment>
        <translation>Congratulations! You have finished the game and opened every cell!<byte value="xd"/>Your time: %1!</translation>
    </message>
    <message>
        <source>К сожалению, вам не удалось уложиться в заданное время!<byte value="xd"/>Вы можете убрать лимит времени в меню Опции, либо постараться работать быстрее, лучше запоминая рисунки.</source>
        <translation>Sorry, you did not make it within the time limit!<byte value="xd"/>You can remove the limit in the Options menu, or try to play faster, remembering the pictures better.</translation>
    </message>
    <message>
        <source>Не удалось открыть сайт: браузер не найден.</source>
        <translation>Could not open the web page: no browser found.</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message numerus="yes">
        <source>Осталось %n секунд.</source>
        <translation>
            <numerusform>%n second left.</numerusform>
            <numerusform>%n seconds left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прошло %n секунд.</source>
        <translation>
            <numerusform>%n second gone.</numerusform>
            <numerusform>%n seconds gone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найдено %n пар из %1.</source>
        <translation>
            <numerusform>%n pair of %1 found.</numerusform>
            <numerusform>%n pairs of %1 found.</numerusform>
        </translation>
    </message>
    <message>
        <source>Игра не начата.</source>
        <translation>No game yet.</translation>
    </message>
    <message>
        <source>Ряд %1, клетка %2, закрыта</source>
        <translation>Row %1, cell %2, covered</translation>
    </message>
    <message>
        <source>Ряд %1, клетка %2, пусто</source>
        <translation>Row %1, cell %2, empty</translation>
    </message>
    <message>
        <source>%1, пара найдена, ряд %2, клетка %3</source>
        <extracomment>An open cell: %1 the picture&apos;s name, %2 the row, %3 the cell in the row.</extracomment>
        <translation>%1, pair found, row %2, cell %3</translation>
    </message>
    <message>
        <source>%1, ряд %2, клетка %3</source>
        <translation>%1, row %2, cell %3</translation>
    </message>
    <message>
        <source>Край поля.</source>
        <translation>Edge of the board.</translation>
    </message>
    <message>
        <source>Не пара, закрыты %1 и %2.</source>
        <translation>Not a pair, %1 and %2 covered again.</translation>
    </message>
    <message>
        <source>Новая игра.</source>
        <translation>New game.</translation>
    </message>
    <message>
        <source>Все пары найдены.</source>
        <translation>All pairs found.</translation>
    </message>
    <message>
        <source>Игра началась.</source>
        <translation>The game has begun.</translation>
    </message>
    <message>
        <source>Вид ячейки, синяя рубашка</source>
        <translation>Cell style, blue back</translation>
    </message>
    <message>
        <source>Вид ячейки, песчаник</source>
        <translation>Cell style, sandstone</translation>
    </message>
    <message>
        <source>Вид ячейки, зелёные клетки</source>
        <translation>Cell style, green checks</translation>
    </message>
    <message>
        <source>Играть на время, минут</source>
        <translation>Play against the clock, minutes</translation>
    </message>
    <message>
        <source>Введите Ваше имя</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>%1, %2, %3, новый рекорд</source>
        <extracomment>A row of the records: %1 the rank, %2 the name, %3 the seconds.</extracomment>
        <translation>%1, %2, %3, new record</translation>
    </message>
    <message>
        <source>Время не вошло в таблицу рекордов.</source>
        <translation>Your time did not make the high scores.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
</TS>
