<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>początkowa</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>twoja</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>z rozwiązania</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, kandydaci</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>kandydat %1 znaleziony</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>kandydat %1 usunięty</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>cyfra próbna %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>opróżniona przez próbę</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>powtórzona</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>błędna</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>odczytana niepewnie, do sprawdzenia</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plansza</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>strzałki przesuwają kursor, 1 do 9 wpisują cyfrę, Delete ją usuwa</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Łamigłówka</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · strona %3 z %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Łamigłówka %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Rozwiązanie %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>otwórz grę</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>zapisz grę</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>plik SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>zbiory łamigłówek</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>obrazy łamigłówki</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>wszystkie łamigłówki i obrazy</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>wszystkie łamigłówki</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>diabelski</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>ekstremalny</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>brak rozwiązania</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>kilka rozwiązań</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>gra rozwiązana</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> analiza zakończona</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>brak podpowiedzi: nic więcej nie da się wywnioskować</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>wiersz %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>kolumna %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>blok %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Pola[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (pole z jednym kandydatem)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (jedyne pole dla kandydata)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>brakujący kandydaci  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>wiersz[%1] trójka[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>kolumna[%1] trójka[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>kolumna %1 wiersz %2 kandydat %3 --&gt; pole bez kandydatów</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>nie znaleziono powodu przeciw kandydatowi %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    dalej: &lt;spacja&gt;; koniec: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>witaj w Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>play</source>
        <translation>graj</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analizuj</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>następny ruch...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>gra rozwiązana w %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>analiza zakończona</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>wyjdź z trybu analizy</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>dozwolone tylko w trybie GRY</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>rozwiązanie  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>otwarto : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>zapisano : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>błąd odczytu</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>wklejono</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>skopiowano</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>cofnięto</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>ponowiono</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nie ma czego ponowić</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>szukanie...    stop: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>szukanie przerwane</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>nowa łamigłówka: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>tworzenie łamigłówki...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>jedno rozwiązanie, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, ocena </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>brak łamigłówki w schowku</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>nie można zapisać gry</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>gra znów jest zapisywana</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>plansza pełna, ale cyfra się powtarza</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n z twoich cyfr jest błędna</numerusform>
            <numerusform>; %n z twoich cyfr są błędne</numerusform>
            <numerusform>; %n z twoich cyfr jest błędnych</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 z twoich cyfr jest błędna</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; twoje cyfry są na razie poprawne</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>grę przechowuje inne okno; to okno nie jest zapisywane</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>zapisanej gry nie dało się odczytać; odłożono ją jako </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>pierwsza łamigłówka pliku</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>ostatnia łamigłówka pliku</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>odczyt obrazu...    stop: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>odczyt obrazu przerwany</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n cyfra początkowa odczytana z %1</numerusform>
            <numerusform>%n cyfry początkowe odczytane z %1</numerusform>
            <numerusform>%n cyfr początkowych odczytanych z %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n do sprawdzenia</numerusform>
            <numerusform>, %n do sprawdzenia</numerusform>
            <numerusform>, %n do sprawdzenia</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>schowek</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Pomoc Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otwórz</translation>
    </message>
    <message>
        <source>save</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>help</source>
        <translation>pomoc</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>rozwiąż</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>pokaż kandydatów</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>przelicz</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>oryginał</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. gracz</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>nowa łamigłówka</translation>
    </message>
    <message>
        <source>check</source>
        <translation>sprawdź</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drukuj</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>tryb: nowa gra (Ctrl+1), graj (Ctrl+2), analizuj (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>to nie obraz</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>łamigłówka z planszy</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>z twoimi cyframi</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>z kandydatami</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>arkusz nowych łamigłówek</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>z rozwiązaniami na końcu</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>łamigłówki</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziom</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>na stronie</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>podgląd</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>tworzenie łamigłówek...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>anuluj</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klasyczny</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ciemny</translation>
    </message>
    <message>
        <source>system</source>
        <translation>systemowy</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>angielski (własny język programu)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>język pulpitu</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>kolory</translation>
    </message>
    <message>
        <source>language</source>
        <translation>język</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>nowy język zadziała po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>wyróżniaj cyfrę pod kursorem</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>zaznaczaj powtórzone cyfry</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>zaznaczaj cyfry niezgodne z rozwiązaniem</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>pokazuj czas gry</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>zachowuj zmiany kandydatów przy usuwaniu</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>pokazuj przycisk podpowiedzi</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tryb</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>logo Sudoku Melvane</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>otwiera stronę domową</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>czas gry</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>poprzednia łamigłówka</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>następna łamigłówka</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>sprawdza łamigłówkę, a w trybie gry także twoje cyfry</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>cofnij</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>ponów</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>wklej</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopiuj</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie zwykły plik</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>za krótki</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>to nie łamigłówka (bajt cyfry powyżej 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>plik tylko do odczytu</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>nie znaleziono siatki</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest urwany</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>nie można zdekodować obrazu</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>obraz jest za mały, by zmieścić siatkę</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>odczytane cyfry nie mają rozwiązania</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>odczytane cyfry mają kilka rozwiązań</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać pliku łamigłówki „%1”: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>ostatnia wolna komórka</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>ukryty singiel</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>nagi singiel</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>zablokowani kandydaci (wskazanie)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>zablokowani kandydaci (przejęcie)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>naga para</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>wieżowiec</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>latawiec</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing z płetwą</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing sashimi</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>ukryta para</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naga trójka</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>miecznik</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>ukryta trójka</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>miecznik z płetwą</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>miecznik sashimi</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>turbot</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>pusty prostokąt</translation>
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
        <translation>unikalny prostokąt typ 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>unikalny prostokąt typ 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>unikalny prostokąt typ 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>unikalny prostokąt typ 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>naga czwórka</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>meduza</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>ukryta czwórka</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>meduza z płetwą</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>meduza sashimi</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>odległa para</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>łańcuch X</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>cykl X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>łańcuch XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>łańcuch naprzemiennych wniosków</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>łańcuch wymuszeń z komórki</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>łańcuch wymuszeń z jednostki</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>próba</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>komórka r%1c%2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>wiersze %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>kolumny %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>bloki %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 znika: %2</translation>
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
        <translation>%1 trafia do: %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 to ostatnia wolna komórka w jednostce „%2”, więc dostaje %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>cyfra %1 może stać tylko tu: %2 (jednostka „%3”)</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 może zawierać tylko %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>jednostka „%1”: cyfra %2 może stać tylko tam, gdzie „%3”, więc reszta jednostki „%3” ją traci: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 zawierają razem tylko %2, więc reszta jednostki „%3” je traci: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>jednostka „%1”: cyfry %2 mogą stać tylko tu: %3, więc te komórki tracą pozostałych kandydatów: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>%1: cyfra %2 może stać tylko tam, gdzie %3, więc reszta tych linii ją traci: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>%1: cyfra %2 może stać tylko tam, gdzie %3, lub w płetwie (%4), więc komórki tych linii, które widzą płetwę, ją tracą: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>„%1” i „%2”: cyfra %3 ma po dwa miejsca w każdej; %4 i %5 widzą się nawzajem, więc %3 stoi w jednej z komórek: %6 lub %7, i %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>jednostka „%1”: cyfra %2 leży tylko na liniach: %3; jeśli %2 jest w jednej z komórek: %4 lub %5, to %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>oś (%1) widzi: %2 i %3; cokolwiek zawiera oś, jedna z tych dwóch zawiera %4, więc %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 i %2 zawierają tylko %3, połączone przez %4; jedna z nich zawiera drugą cyfrę, więc %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 nie mogą skończyć tylko z %2: dałoby się je wtedy zamienić, a łamigłówka ma jedno rozwiązanie; więc %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>bez %1 (%2) każda wolna komórka miałaby dwóch kandydatów, a łamigłówka dwa rozwiązania; ma jedno, więc %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= jedno z dwóch zachodzi, - nie oba); jeden z końców łańcucha jest prawdziwy, więc %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>jednostka „%1”: %2 mają o jedną cyfrę więcej niż komórek, podobnie jak %3 (jednostka „%4”); mają wspólne %5, a wspólna cyfra nie może być prawdziwa w obu, więc jeden z dwóch zbiorów jest zablokowany i %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>jakiegokolwiek kandydata przyjmie %1, następne single się zgadzają: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>gdziekolwiek stanie %1 w jednostce „%2”, następne single się zgadzają: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>łamigłówka ma kilka rozwiązań; jedno z nich stawia %1 tu: %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>%1 (%2) prowadzi do sprzeczności, więc tam znika</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>podpowiedź: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>podpowiedź: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>podpowiedź: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>podpowiedź: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>podpowiedź: %1 dla cyfry %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>podpowiedź: %1 dla cyfry %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>podpowiedź: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>podpowiedź: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 dla cyfry %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>wstaw %1: %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>usuń %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>cyfra %1 (%2) jest błędna</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>cyfra %1 (%2) nie zgadza się z rozwiązaniem łamigłówki</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>usuń cyfrę %1 (%2)</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1–9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>wpisuje cyfrę</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>strzałki</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>przesuwa pomarańczowy kursor (za krawędzią wraca z drugiej strony planszy)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Spacja</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>przesuwa kursor wstecz i dalej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>usuwa cyfrę (w trybie gry tylko twoje)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>w trybie analizy albo przy widocznej podpowiedzi lub objaśnieniu: stosuje wniosek i idzie dalej</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>zatrzymuje analizę, porzuca podpowiedź, przerywa szukanie, tworzenie nowej łamigłówki lub odczyt obrazu</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klawisz</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>działanie</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Klawisze Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>otwiera plik z łamigłówkami</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>zapisuje łamigłówkę</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>następne rozwiązanie, Esc przerywa szukanie</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>ponownie wylicza kandydatów każdej komórki</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>zostawia tylko cyfry początkowe</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>zostawia cyfry początkowe i twoje</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>czyści planszę</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>poprzednia łamigłówka z pliku</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>następna łamigłówka z pliku</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>wczytuje ze schowka łamigłówkę zapisaną w jednym wierszu albo odczytuje cyfry początkowe z obrazu w schowku</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>kopiuje cyfry początkowe jako jeden wiersz łamigłówki</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>tryb „%1”</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>pokazuje kandydatów w pustych komórkach</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>poziom nowej łamigłówki</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>klawisze</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>ta lista klawiszy</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>ćwiczenie: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>nie znaleziono łamigłówki dla: </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= jedno z dwóch zachodzi, - nie oba); bez %2 (%3) pętla wraca i wstawia ją tam, więc %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= jedno z dwóch zachodzi, - nie oba); z %2 (%3) pętla wraca i ją usuwa, więc %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= jedno z dwóch zachodzi, - nie oba) zamyka pętlę; przy każdym słabym połączeniu jedna z jego dwóch komórek zawiera %2, więc %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>użycie: sudoku-melvane [PLIK-ŁAMIGŁÓWKI]
      otwiera okno, z plikiem łamigłówki lub zbiorem, jeśli podano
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
        <translation>  sudoku-melvane --pdf WYJŚCIE.pdf ŁAMIGŁÓWKA
      zapisuje łamigłówkę (plik .sdk lub wiersz 81 znaków) na jednej stronie
  sudoku-melvane --pdf WYJŚCIE.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      zapisuje N nowych łamigłówek (domyślnie 1) na poziomie L (domyślnie medium), P na stronę
      (domyślnie 4), te same co &apos;sudoku-melvane-cli generate&apos; dla tego ziarna,
      na życzenie z rozwiązaniami na kolejnych stronach
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>nieznana opcja „%1” (zob. --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 podano dwa razy</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>tylko jedna łamigłówka naraz („%1”)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf wymaga nazwy pliku do zapisania</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>„%1” nie jest ani plikiem łamigłówki, ani 81-znakowym wierszem łamigłówki</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>nie można wygenerować łamigłówek poziomu „%1” (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count wymaga liczby całkowitej od 1 do %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page przyjmuje 1, 2, 4 lub 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed wymaga liczby całkowitej od 0 wzwyż</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>łamigłówka albo arkusz nowych łamigłówek (--level, --count, --per-page, --seed, --solutions), nie oba naraz</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>to jest katalog</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>to nie jest katalog</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>system plików tylko do odczytu</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>za długa nazwa pliku</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>brak nagłówka PNG</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>znaczniki JPEG są uszkodzone</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>brak nagłówka ramki JPEG</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>nagłówek BMP jest ucięty</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>nagłówek WebP jest ucięty</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>nagłówek WebP jest uszkodzony</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>to nie jest obraz w znanym formacie (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>obraz nie ma rozmiaru</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>obraz animowany (podaj jedną jego klatkę)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>obraz jest za duży</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>odczyt obrazu trwał zbyt długo</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>czytnik obrazów przerwał pracę przed końcem</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>czytnik obrazów nie dał odpowiedzi</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>gra bez danych</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>dane gry, które nie mają 81 komórek</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 znaków spośród „1”–„9”, „0” i „.”</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>brak gry w XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>plik nie zawiera żadnej</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>siatka ma wierszy: %1, a nie 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>wiersz ma znaków: %1, a nie 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>wiersz dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>obraz jest za duży (%1 x %2 pikseli, najwyżej %3 mln)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>nie można uruchomić czytnika obrazów (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>to nie łamigłówka (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>brak podpowiedzi: łamigłówka nie ma rozwiązania</translation>
    </message>
</context>
</TS>
