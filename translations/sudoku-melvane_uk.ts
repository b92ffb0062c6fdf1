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
        <source>check the puzzle, and your digits in play mode</source>
        <translation>перевіряє головоломку, а в режимі гри й ваші цифри</translation>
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
    <message>
        <source>full house</source>
        <translation>остання вільна клітинка</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>прихована одиночка</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>відкрита одиночка</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>заблоковані кандидати (вказівка)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>заблоковані кандидати (захоплення)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>відкрита пара</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>хмарочос</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>повітряний змій</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing з плавцем</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing сашимі</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>прихована пара</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>відкрита трійка</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>риба-меч</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>прихована трійка</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>риба-меч з плавцем</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>риба-меч сашимі</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>риба-тюрбо</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>порожній прямокутник</translation>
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
        <translation>унікальний прямокутник, тип 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>унікальний прямокутник, тип 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>унікальний прямокутник, тип 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>унікальний прямокутник, тип 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>відкрита четвірка</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>медуза</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>прихована четвірка</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>медуза з плавцем</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>медуза сашимі</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>віддалена пара</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-ланцюг</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X-цикл</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-ланцюг</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>ланцюг почергових висновків</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>вимушений ланцюг від клітинки</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>вимушений ланцюг від області</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>спроба</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>клітинка r%1c%2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>блок %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>рядки %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>стовпці %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>блоки %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 прибирається: %2</translation>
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
        <translation>%1 ставиться: %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 — остання вільна клітинка області «%2», тому в ній %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>цифра %1 може стояти лише тут: %2 (область «%3»)</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 може містити лише %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>область «%1»: цифра %2 може стояти лише там, де «%3», тому решта області «%3» її втрачає: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 разом містять лише %2, тому решта клітинок області «%3» їх втрачає: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>область «%1»: цифри %2 можуть стояти лише тут: %3, тому ці клітинки втрачають інших кандидатів: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>%1: цифра %2 може стояти лише там, де %3, тому решта клітинок цих ліній її втрачає: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>%1: цифра %2 може стояти лише там, де %3, або в плавці (%4), тому клітинки цих ліній, що бачать плавець, її втрачають: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>«%1» і «%2»: у цифри %3 по два місця в кожній; %4 і %5 бачать одна одну, тому %3 стоїть в одній із клітинок: %6 або %7, і %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>область «%1»: цифра %2 лежить лише на лініях: %3; якщо %2 — в одній із клітинок: %4 або %5, то %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>опорна %1 бачить: %2 і %3; хоч що стоїть в опорній, в одній із цих двох буде %4, тому %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 і %2 обидві містять лише %3 і пов’язані ланцюгом %4; в одній із них стоїть інша цифра, тому %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 не повинні залишитися лише з %2: їх можна було б поміняти місцями, а головоломка має один розв’язок; тому %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>без %1 (%2) кожна вільна клітинка мала б по два кандидати, а головоломка — два розв’язки; вона має один, тому %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= одне з двох правильне, - не обидва); один із кінців ланцюга правильний, тому %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>область «%1»: %2 містять на одну цифру більше, ніж клітинок, як і %3 (область «%4»); спільні цифри: %5, і спільна цифра не може бути правильною в обох наборах, тому один із наборів заблокований і %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>якого б кандидата не взяла %1, наступні одиночки збігаються: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>куди б не стала %1 в області «%2», наступні одиночки збігаються: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>головоломка має кілька розв’язків; в одному з них %1 стоїть так: %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>%1 (%2) веде до суперечності, тому там вона прибирається</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>підказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>підказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>підказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>підказка: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>підказка: %1 за цифрою %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>підказка: %1 за цифрою %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>підказка: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>підказка: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 за цифрою %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>поставити %1: %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>прибрати %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>цифра %1 (%2) неправильна</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>цифра %1 (%2) не збігається з розв’язком головоломки</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>приберіть цифру %1 (%2)</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1–9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>поставити цифру</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>стрілки</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>перемістити помаранчевий курсор (за краєм поля він переходить на протилежний край)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Пробіл</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>перемістити курсор назад і вперед</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>видалити цифру (у режимі гри — лише свою)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>у режимі аналізу або коли показано підказку чи пояснення: застосувати висновок і продовжити</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>зупинити аналіз, прибрати підказку, перервати пошук, створення нової головоломки чи читання зображення</translation>
    </message>
    <message>
        <source>key</source>
        <translation>клавіша</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>дія</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Клавіші Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>відкрити файл головоломок</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>зберегти головоломку</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>наступний розв’язок, Esc перериває пошук</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>заново обчислити кандидатів кожної клітинки</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>залишити лише початкові цифри</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>залишити початкові цифри й ваші</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>очистити поле</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>попередня головоломка файлу</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>наступна головоломка файлу</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>підказка</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>завантажити головоломку одним рядком із буфера обміну або прочитати початкові цифри із зображення в ньому</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>скопіювати початкові цифри одним рядком головоломки</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>режим «%1»</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>показати кандидатів у порожніх клітинках</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>рівень нової головоломки</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>клавіші</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>цей список клавіш</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>тренування: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>не знайдено головоломки для: </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= одне з двох правильне, - не обидва); без %2 (%3) петля повертається і ставить її туди, тому %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= одне з двох правильне, - не обидва); з %2 (%3) петля повертається і прибирає її, тому %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= одне з двох правильне, - не обидва) замикає петлю; у кожному слабкому зв&apos;язку одна з двох його клітинок містить %2, тому %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>використання: sudoku-melvane [ФАЙЛ-ГОЛОВОЛОМКИ]
      відкриває вікно, з файлом головоломки чи збіркою, якщо її вказано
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
        <translation>  sudoku-melvane --pdf ВИВІД.pdf ГОЛОВОЛОМКА
      записує головоломку (файл .sdk або рядок із 81 символу) на одну сторінку
  sudoku-melvane --pdf ВИВІД.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      записує N нових головоломок (типово 1) рівня L (типово medium),
      по P на сторінку (типово 4), ті самі, що &apos;sudoku-melvane-cli generate&apos; з цим
      зерном, на вимогу — з розв’язками на наступних сторінках
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>невідомий параметр «%1» (див. --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1: потрібне значення</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 вказано двічі</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>лише одна головоломка за раз («%1»)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf: потрібна назва файлу для запису</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>не вдається прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>«%1» — не файл головоломки і не рядок головоломки з 81 символу</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>неможливо створити головоломки рівня «%1» (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count: потрібне ціле число від 1 до %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page приймає 1, 2, 4 або 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed: потрібне ціле число від 0 і більше</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не вдається записати «%1»: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>або головоломка, або аркуш нових головоломок (--level, --count, --per-page, --seed, --solutions), але не обидва</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>помилка введення-виведення</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>на пристрої не залишилося місця</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>це не тека</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>файлова система лише для читання</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>задовга назва файлу</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>забагато рівнів символьних посилань</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>бракує заголовка PNG</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>маркери JPEG пошкоджено</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>бракує заголовка кадру JPEG</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>заголовок BMP обрізано</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>заголовок WebP обрізано</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>заголовок WebP пошкоджено</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>не зображення відомого формату (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>зображення не має розміру</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>анімоване зображення (дайте один його кадр)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>зображення завелике</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>читання зображення тривало задовго</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>програма читання зображень зупинилася, не закінчивши</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>програма читання зображень не дала відповіді</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>гра без даних</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>дані гри — не 81 клітинка</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 символ із «1»–«9», «0» та «.»</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>у XML немає жодної гри</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>у файлі немає жодної</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>у сітці рядків: %1, а не 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>у рядку символів: %1, а не 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>рядок, довший за %1 символів</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>зображення завелике (%1 x %2 пікс., не більше %3 млн)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>не вдається запустити програму читання зображень (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>не головоломка (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>підказки немає: головоломка не має розв’язку</translation>
    </message>
</context>
</TS>
