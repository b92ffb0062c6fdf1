<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>исходная</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>ваша</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>из решения</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, кандидаты</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>кандидат %1 найден</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>кандидат %1 исключён</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>пробная цифра %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>опустошена пробой</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>повтор</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>прочитано неуверенно, проверьте</translation>
    </message>
    <message>
        <source>board</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>стрелки двигают курсор, 1–9 ставят цифру, Delete удаляет её</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · страница %3 из %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Головоломка %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Решение %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>открыть игру</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>сохранить игру</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>файл SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>сборники головоломок</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>изображения головоломки</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>все головоломки и изображения</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>все головоломки</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>лёгкий</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>сложный</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>дьявольский</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>запредельный</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>нет решения</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>несколько решений</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>игра решена</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> анализ окончен</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>подсказки нет: больше ничего нельзя вывести</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>строка %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>столбец %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>блок %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Клетки[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (клетка с единственным кандидатом)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (единственная клетка для кандидата)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>недостающие кандидаты  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>строка[%1] тройка[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>столбец[%1] тройка[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>столбец %1 строка %2 кандидат %3 --&gt; клетка без кандидатов</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>не найдено причин против кандидата %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    дальше: &lt;пробел&gt;; выход: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>добро пожаловать в Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>play</source>
        <translation>игра</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>анализ</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>следующий ход...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>игра решена за %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>анализ окончен</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>выйдите из режима анализа</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>доступно только в режиме ИГРА</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>решение  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>открыто : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>сохранено : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>сохранить не удалось</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>вставлено</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>скопировано</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>повторено</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>нечего отменять</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>нечего повторять</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>поиск...    стоп: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>поиск остановлен</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>новая головоломка: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>создание головоломки...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>единственное решение, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, оценка </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>в буфере обмена нет головоломки</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>игру нельзя сохранить</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: на устройстве нет места</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: папка только для чтения</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>игра снова сохраняется</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>поле заполнено, но цифра повторяется</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n из ваших цифр неверна</numerusform>
            <numerusform>; %n из ваших цифр неверны</numerusform>
            <numerusform>; %n из ваших цифр неверны</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 из ваших цифр неверна</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; пока ваши цифры верны</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>игру хранит другое окно; это окно не сохраняется</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>сохранённую игру не удалось прочитать; она отложена как </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>первая головоломка файла</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>последняя головоломка файла</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>чтение изображения...    стоп: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>чтение изображения прервано</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n исходная цифра прочитана из %1</numerusform>
            <numerusform>%n исходные цифры прочитаны из %1</numerusform>
            <numerusform>%n исходных цифр прочитано из %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n на проверку</numerusform>
            <numerusform>, %n на проверку</numerusform>
            <numerusform>, %n на проверку</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>буфер обмена</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>не удаётся открыть %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Справка Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>не удаётся прочитать изображение %1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>открыть</translation>
    </message>
    <message>
        <source>save</source>
        <translation>сохранить</translation>
    </message>
    <message>
        <source>help</source>
        <translation>справка</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>решить</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>кандидаты</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>пересчёт</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>исходная</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>исх.+игрок</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>очистить</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>новая задача</translation>
    </message>
    <message>
        <source>check</source>
        <translation>проверить</translation>
    </message>
    <message>
        <source>print</source>
        <translation>печать</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>режим: новая игра (Ctrl+1), игра (Ctrl+2), анализ (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>это не изображение</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>головоломка с поля</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>с вашими цифрами</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>с кандидатами</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>лист новых головоломок</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>с решениями после них</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>головоломки</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>на странице</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>просмотр</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>создание головоломок...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>классическая</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмная</translation>
    </message>
    <message>
        <source>system</source>
        <translation>системная</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>английский (собственный язык программы)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>язык рабочего стола</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>цвета</translation>
    </message>
    <message>
        <source>language</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>новый язык будет применён при следующем запуске</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>подсвечивать цифру под курсором</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>отмечать повторяющиеся цифры</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>отмечать цифры, расходящиеся с решением</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>показывать время игры</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>сохранять правки кандидатов при удалении</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>показывать кнопку подсказки</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>логотип Sudoku Melvane</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>открывает домашнюю страницу</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>время игры</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>предыдущая головоломка</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>следующая головоломка</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>проверяет головоломку, а в режиме игры и ваши цифры</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>отменить</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>повторить</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>вставить</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>копировать</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>слишком короткий</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>не головоломка (байт цифры больше 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком большой</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>сетка не найдена</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>изображение не удаётся декодировать</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>изображение слишком мало для сетки</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>у прочитанных цифр нет решения</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>у прочитанных цифр несколько решений</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать файл головоломки «%1»: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>последняя свободная клетка</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>скрытая одиночка</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>открытая одиночка</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>запертые кандидаты (указание)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>запертые кандидаты (захват)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>открытая пара</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>небоскрёб</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>воздушный змей</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing с плавником</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing сашими</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>скрытая пара</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>открытая тройка</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>рыба-меч</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>скрытая тройка</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>рыба-меч с плавником</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>рыба-меч сашими</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>рыба-тюрбо</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>пустой прямоугольник</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>unique rectangle type 1</source>
        <translation>уникальный прямоугольник, тип 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>уникальный прямоугольник, тип 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>уникальный прямоугольник, тип 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>уникальный прямоугольник, тип 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>открытая четвёрка</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>медуза</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>скрытая четвёрка</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>медуза с плавником</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>медуза сашими</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>удалённая пара</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-цепь</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X-цикл</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-цепь</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>цепь чередующихся выводов</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>вынуждающая цепь от клетки</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>вынуждающая цепь от области</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>проба</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>клетка r%1c%2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>блок %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>строки %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>столбцы %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>блоки %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 убирается: %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 ставится: %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 — последняя свободная клетка области «%2», поэтому в ней %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>цифра %1 может стоять только здесь: %2 (область «%3»)</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 может содержать только %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>область «%1»: цифра %2 может стоять только там, где «%3», поэтому остальная часть области «%3» её теряет: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 вместе содержат только %2, поэтому остальные клетки области «%3» их теряют: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>область «%1»: цифры %2 могут стоять только здесь: %3, поэтому эти клетки теряют остальных кандидатов: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>%1: цифра %2 может стоять только там, где %3, поэтому остальные клетки этих линий её теряют: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>%1: цифра %2 может стоять только там, где %3, или в плавнике (%4), поэтому клетки этих линий, которые видят плавник, её теряют: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>«%1» и «%2»: у цифры %3 по два места в каждой; %4 и %5 видят друг друга, поэтому %3 стоит в одной из клеток: %6 или %7, и %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>область «%1»: цифра %2 лежит только на линиях: %3; если %2 — в одной из клеток: %4 или %5, то %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>опорная %1 видит: %2 и %3; что бы ни стояло в опорной, в одной из этих двух будет %4, поэтому %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 и %2 обе содержат только %3 и связаны цепью %4; в одной из них стоит другая цифра, поэтому %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 не должны остаться только с %2: их можно было бы поменять местами, а у головоломки одно решение; поэтому %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>без %1 (%2) в каждой свободной клетке было бы по два кандидата и у головоломки два решения; у неё одно, поэтому %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= одно из двух верно, - не оба); один из концов цепи верен, поэтому %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>область «%1»: %2 содержат на одну цифру больше, чем клеток, как и %3 (область «%4»); общие цифры: %5, и общая цифра не может быть верна в обоих наборах, поэтому один из наборов заперт и %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>какого бы кандидата ни взяла %1, следующие одиночки сходятся: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>куда бы ни встала %1 в области «%2», следующие одиночки сходятся: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>у головоломки несколько решений; в одном из них %1 стоит так: %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>%1 (%2) ведёт к противоречию, поэтому там она убирается</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>подсказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>подсказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>подсказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>подсказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>подсказка: %1 по цифре %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>подсказка: %1 по цифре %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>подсказка: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>подсказка: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 по цифре %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>поставить %1: %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>убрать %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>цифра %1 (%2) неверна</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>цифра %1 (%2) не совпадает с решением головоломки</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>уберите цифру %1 (%2)</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1–9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>поставить цифру</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>стрелки</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>переместить оранжевый курсор (за краем поля он переходит на противоположный край)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Пробел</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>переместить курсор назад и вперёд</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>удалить цифру (в режиме игры — только свою)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>в режиме анализа или когда показаны подсказка или объяснение: применить вывод и продолжить</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>остановить анализ, убрать подсказку, прервать поиск, создание новой головоломки или чтение изображения</translation>
    </message>
    <message>
        <source>key</source>
        <translation>клавиша</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>действие</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Клавиши Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>открыть файл головоломок</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>сохранить головоломку</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>следующее решение, Esc прерывает поиск</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>заново вычислить кандидатов каждой клетки</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>оставить только исходные цифры</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>оставить исходные цифры и ваши</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>очистить поле</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>предыдущая головоломка файла</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>следующая головоломка файла</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>загрузить головоломку одной строкой из буфера обмена или прочитать исходные цифры с изображения в нём</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>скопировать исходные цифры одной строкой головоломки</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>режим «%1»</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>показать кандидатов в пустых клетках</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>уровень новой головоломки</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>клавиши</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>этот список клавиш</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>тренировка: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>не найдена головоломка для: </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= одно из двух верно, - не оба); без %2 (%3) петля возвращается и ставит её туда, поэтому %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= одно из двух верно, - не оба); с %2 (%3) петля возвращается и убирает её, поэтому %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= одно из двух верно, - не оба) замыкает петлю; в каждой слабой связи одна из двух её клеток содержит %2, поэтому %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>использование: sudoku-melvane [ФАЙЛ-ГОЛОВОЛОМКИ]
      открывает окно, с файлом головоломки или сборником, если он указан
%1  sudoku-melvane --help | --version
</translation>
    </message>
    <message>
        <source>  sudoku-melvane --pdf OUT.pdf PUZZLE
      writes the puzzle (a .sdk file or an 81-character line) on one page
  sudoku-melvane --pdf OUT.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      writes N new puzzles (default 1) at level L (default medium), P to a page
      (default 4), the same puzzles as &apos;sudoku-melvane-cli generate&apos; for that seed,
      with their solutions on the pages after them when asked
</source>
        <translation>  sudoku-melvane --pdf ВЫВОД.pdf ГОЛОВОЛОМКА
      записывает головоломку (файл .sdk или строку из 81 символа) на одну страницу
  sudoku-melvane --pdf ВЫВОД.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      записывает N новых головоломок (по умолчанию 1) уровня L (по умолчанию medium),
      по P на страницу (по умолчанию 4), те же, что &apos;sudoku-melvane-cli generate&apos; с этим
      зерном, по запросу — с решениями на следующих страницах
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>неизвестный параметр «%1» (см. --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1: требуется значение</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>только одна головоломка за раз («%1»)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf: требуется имя файла для записи</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>«%1» — не файл головоломки и не строка головоломки из 81 символа</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>невозможно создать головоломки уровня «%1» (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count: требуется целое число от 1 до %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page принимает 1, 2, 4 или 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed: требуется целое число от 0 и выше</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>либо головоломка, либо лист новых головоломок (--level, --count, --per-page, --seed, --solutions), но не оба сразу</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>отсутствует заголовок PNG</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>маркеры JPEG повреждены</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>отсутствует заголовок кадра JPEG</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>заголовок BMP обрезан</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>заголовок WebP обрезан</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>заголовок WebP повреждён</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>не изображение известного формата (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>у изображения нет размера</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>анимированное изображение (дайте один его кадр)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>изображение слишком большое</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>чтение изображения заняло слишком много времени</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>программа чтения изображений остановилась, не закончив</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>программа чтения изображений не дала ответа</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>игра без данных</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>данные игры — не 81 клетка</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 символ из «1»–«9», «0» и «.»</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>в XML нет ни одной игры</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>в файле нет ни одной</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>в сетке строк: %1, а не 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>в строке символов: %1, а не 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>строка длиннее %1 символов</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>изображение слишком большое (%1 x %2 пикс., не более %3 млн)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>не удаётся запустить программу чтения изображений (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>не головоломка (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>подсказки нет: у головоломки нет решения</translation>
    </message>
</context>
</TS>
