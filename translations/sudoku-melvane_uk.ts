<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>початкова</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>ваша</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>з розв’язку</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожня</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, кандидати</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>кандидат %1 знайдено</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>кандидат %1 вилучено</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>пробна цифра %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>спорожнена спробою</translation>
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
        <translation>хибна</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>прочитано непевно, перевірте</translation>
    </message>
    <message>
        <source>board</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>стрілки рухають курсор, 1–9 ставлять цифру, Delete видаляє її</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · сторінка %3 з %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Головоломка %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Розв’язок %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>відкрити гру</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>зберегти гру</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>файл SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>збірки головоломок</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>зображення головоломки</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>усі головоломки й зображення</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>усі головоломки</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>легкий</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>середній</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>складний</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>диявольський</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>позамежний</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>немає розв’язку</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>кілька розв’язків</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>гру розв’язано</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> аналіз завершено</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>підказки немає: більше нічого не можна вивести</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>рядок %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>стовпець %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>блок %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Клітинки[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (клітинка з єдиним кандидатом)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (єдина клітинка для кандидата)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>бракує кандидатів  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>рядок[%1] трійка[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>стовпець[%1] трійка[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>стовпець %1 рядок %2 кандидат %3 --&gt; клітинка без кандидатів</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>не знайдено причин проти кандидата %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    далі: &lt;пробіл&gt;; вихід: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>ласкаво просимо до Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>play</source>
        <translation>гра</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>аналіз</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>наступний хід...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>гру розв’язано за %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>аналіз завершено</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>вийдіть з режиму аналізу</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>дозволено лише в режимі ГРА</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>розв’язок  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>відкрито : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>збережено : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>помилка читання</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>не вдалося зберегти</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>вставлено</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>скопійовано</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>скасовано</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>повторено</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>нічого скасовувати</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>нічого повторювати</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>пошук...    стоп: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>пошук зупинено</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>нова головоломка: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>створення головоломки...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>єдиний розв’язок, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, оцінка </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>у буфері обміну немає головоломки</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>гру неможливо зберегти</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: на пристрої немає місця</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: тека лише для читання</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>гра знову зберігається</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>поле заповнене, але цифра повторюється</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n з ваших цифр хибна</numerusform>
            <numerusform>; %n з ваших цифр хибні</numerusform>
            <numerusform>; %n з ваших цифр хибні</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 з ваших цифр хибна</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; поки що ваші цифри правильні</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>гру зберігає інше вікно; це вікно не зберігається</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>збережену гру не вдалося прочитати; її відкладено як </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>перша головоломка файлу</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>остання головоломка файлу</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>читання зображення...    стоп: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>читання зображення перервано</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n початкову цифру прочитано з %1</numerusform>
            <numerusform>%n початкові цифри прочитано з %1</numerusform>
            <numerusform>%n початкових цифр прочитано з %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n на перевірку</numerusform>
            <numerusform>, %n на перевірку</numerusform>
            <numerusform>, %n на перевірку</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>буфер обміну</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>неможливо відкрити %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Довідка Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>неможливо прочитати зображення %1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>відкрити</translation>
    </message>
    <message>
        <source>save</source>
        <translation>зберегти</translation>
    </message>
    <message>
        <source>help</source>
        <translation>довідка</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>розв’язати</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>кандидати</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>перерахунок</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>початкова</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>поч.+гравець</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>очистити</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>нова задача</translation>
    </message>
    <message>
        <source>check</source>
        <translation>перевірити</translation>
    </message>
    <message>
        <source>print</source>
        <translation>друк</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>налаштування</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>режим: нова гра (Ctrl+1), гра (Ctrl+2), аналіз (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>це не зображення</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>головоломка з поля</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>з вашими цифрами</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>з кандидатами</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>аркуш нових головоломок</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>з розв’язками після них</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>головоломки</translation>
    </message>
    <message>
        <source>level</source>
        <translation>рівень</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>на сторінці</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>перегляд</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>створення головоломок...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>скасувати</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>класична</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>темна</translation>
    </message>
    <message>
        <source>system</source>
        <translation>системна</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>англійська (власна мова програми)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>мова робочого столу</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>кольори</translation>
    </message>
    <message>
        <source>language</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>нова мова діятиме з наступного запуску</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>підсвічувати цифру під курсором</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>позначати повторені цифри</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>позначати цифри, що розходяться з розв’язком</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>показувати час гри</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>зберігати зміни кандидатів під час видалення</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>показувати кнопку підказки</translation>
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
        <translation>відкриває домашню сторінку</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>час гри</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>попередня головоломка</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>наступна головоломка</translation>
    </message>
    <message>
        <source>show the options of the empty cells; no key</source>
        <translation>показує кандидатів порожніх клітинок; без клавіші</translation>
    </message>
    <message>
        <source>the level of a new puzzle; no key</source>
        <translation>рівень нової головоломки; без клавіші</translation>
    </message>
    <message>
        <source>new puzzle (Ctrl+N)</source>
        <translation>нова головоломка (Ctrl+N)</translation>
    </message>
    <message>
        <source>open a puzzle file (Ctrl+O)</source>
        <translation>відкрити файл головоломки (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the puzzle (Ctrl+S)</source>
        <translation>зберегти головоломку (Ctrl+S)</translation>
    </message>
    <message>
        <source>print (Ctrl+P)</source>
        <translation>друк (Ctrl+P)</translation>
    </message>
    <message>
        <source>settings (Ctrl+,)</source>
        <translation>налаштування (Ctrl+,)</translation>
    </message>
    <message>
        <source>help (F1)</source>
        <translation>довідка (F1)</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>перевіряє головоломку, а в режимі гри й ваші цифри</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode; no key</source>
        <translation>перевіряє головоломку, а в режимі гри й ваші цифри; без клавіші</translation>
    </message>
    <message>
        <source>the next solution (stop: Escape)</source>
        <translation>наступний розв’язок (стоп: Esc)</translation>
    </message>
    <message>
        <source>the next solution; no key, Escape stops the search</source>
        <translation>наступний розв’язок; без клавіші, Esc зупиняє пошук</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again; no key</source>
        <translation>наново обчислює кандидатів кожної клітинки; без клавіші</translation>
    </message>
    <message>
        <source>keep only the given digits; no key</source>
        <translation>лишає тільки початкові цифри; без клавіші</translation>
    </message>
    <message>
        <source>keep the given digits and yours; no key</source>
        <translation>лишає початкові цифри й ваші; без клавіші</translation>
    </message>
    <message>
        <source>empty the board; no key</source>
        <translation>очищає поле; без клавіші</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle (Page Up)</source>
        <translation>попередня головоломка файлу (Page Up)</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle (Page Down)</source>
        <translation>наступна головоломка файлу (Page Down)</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>скасувати</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>повторити</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>підказка</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>вставити</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>копіювати</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>немає такого файлу</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>надто короткий</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>не головоломка (байт цифри понад 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>надто великий</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>файл лише для читання</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>сітку не знайдено</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрізаний</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл надто великий</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>зображення неможливо декодувати</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>зображення замале для сітки</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>прочитані цифри не мають розв’язку</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>прочитані цифри мають кілька розв’язків</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Неможливо прочитати файл головоломки «%1»: %2.</translation>
    </message>
</context>
</TS>
