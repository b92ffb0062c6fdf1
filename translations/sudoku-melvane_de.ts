<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>deine</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, Kandidaten</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>Kandidat %1 gefunden</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>Kandidat %1 gestrichen</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>Versuchsziffer %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>durch den Versuch geleert</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>unsicher gelesen, bitte prüfen</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>Pfeiltasten bewegen den Cursor, 1 bis 9 setzen eine Ziffer, Entf löscht sie</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · Seite %3 von %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Rätsel %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Lösung %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>SUDOKU-Datei</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>Rätselsammlungen</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>Bilder eines Rätsels</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>alle Rätsel und Bilder</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>alle Rätsel</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>teuflisch</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>mehrere Lösungen</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>Spiel gelöst</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> Analyse beendet</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>kein Hinweis: es lässt sich nichts mehr folgern</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>Zeile %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>Spalte %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>Block %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Felder[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (Feld mit nur einem Kandidaten)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (einziges Feld für den Kandidaten)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>fehlende Kandidaten  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>Zeile[%1] Dreier[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>Spalte[%1] Dreier[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>Spalte %1 Zeile %2 Kandidat %3 --&gt; Feld ohne Kandidaten</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>kein Grund gegen Kandidat %1 gefunden</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    weiter: &lt;Leertaste&gt;; Ende: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>Willkommen bei Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>play</source>
        <translation>spielen</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analysieren</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>nächster Zug...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>Spiel gelöst in %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>Analyse beendet</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>erst den Analysemodus verlassen</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>nur im Spielmodus erlaubt</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>Lösung  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>geöffnet : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>gespeichert : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>eingefügt</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>kopiert</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>wiederhergestellt</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>Suche läuft...    Abbruch: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>neues Rätsel: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>Rätsel wird erstellt...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>eindeutige Lösung, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, Wertung </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>kein Rätsel in der Zwischenablage</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>das Spiel kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>das Spiel wird wieder gespeichert</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>Feld voll, aber eine Ziffer kommt doppelt vor</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n deiner Ziffern ist falsch</numerusform>
            <numerusform>; %n deiner Ziffern sind falsch</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 deiner Ziffern ist falsch</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; deine Ziffern stimmen bisher</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>das Spiel wird von einem anderen Fenster gehalten; dieses wird nicht gespeichert</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>das gespeicherte Spiel war unlesbar; es wurde beiseitegelegt als </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>das erste Rätsel der Datei</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>das letzte Rätsel der Datei</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>Bild wird gelesen...    Abbruch: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>Lesen des Bildes abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n Vorgabe aus %1 gelesen</numerusform>
            <numerusform>%n Vorgaben aus %1 gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n zu prüfen</numerusform>
            <numerusform>, %n zu prüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>der Zwischenablage</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Sudoku Melvane Hilfe</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>das Bild %1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>lösen</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>Kandidaten zeigen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>neu berechnen</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. Spieler</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>neues Rätsel</translation>
    </message>
    <message>
        <source>check</source>
        <translation>prüfen</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>Modus: neues Spiel (Strg+1), spielen (Strg+2), analysieren (Strg+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>das Rätsel auf dem Spielfeld</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>mit deinen Ziffern</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>mit den Kandidaten</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>ein Blatt neuer Rätsel</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>mit den Lösungen danach</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>pro Seite</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>Rätsel werden erstellt...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klassisch</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>Englisch (die eigene Sprache des Programms)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>die Sprache des Desktops</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>eine neue Sprache gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>die Ziffer unter dem Cursor hervorheben</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>doppelte Ziffern markieren</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>Ziffern gegen die Lösung prüfen</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>die Spielzeit zeigen</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>Kandidaten-Änderungen beim Löschen behalten</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>die Hinweis-Schaltfläche zeigen</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>Sudoku-Melvane-Logo</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>öffnet die Homepage</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>vorheriges Rätsel</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>nächstes Rätsel</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>prüft das Rätsel, im Spielmodus auch deine Ziffern</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>wiederherstellen</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>zu kurz</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>kein Rätsel (ein Ziffernbyte über 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>schreibgeschützte Datei</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>kein Gitter gefunden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>das Bild lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>das Bild ist zu klein für ein Gitter</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>die gelesenen Ziffern haben keine Lösung</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>die gelesenen Ziffern haben mehrere Lösungen</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Die Rätseldatei „%1“ ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>versteckter Single</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>nackter Single</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>Block-Linie (Pointing)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>Linie-Block (Claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>nacktes Paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>Wolkenkratzer (Skyscraper)</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>Drachen (Two-String-Kite)</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>Finned X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>Sashimi-X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verstecktes Paar</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>nackter Drilling</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Schwertfisch</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>versteckter Drilling</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Finned Schwertfisch</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>Sashimi-Schwertfisch</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>Turbot-Fisch</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>leeres Rechteck</translation>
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
        <translation>Unique Rectangle Typ 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>Unique Rectangle Typ 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>Unique Rectangle Typ 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>Unique Rectangle Typ 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>nackter Vierling</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Qualle (Jellyfish)</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>versteckter Vierling</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Finned Qualle</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>Sashimi-Qualle</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>entferntes Paar</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X-Zyklus</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>alternierende Kette (AIC)</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>Zellen-Forcing-Kette</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>Einheiten-Forcing-Kette</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>Blöcke %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 wird aus %2 entfernt</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 kommt in %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 ist die letzte freie Zelle in %2, also bekommt sie die %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%1 kann nur in %2 stehen, innerhalb von %3</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 kann nur die %2 aufnehmen</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>in %1 kann die %2 nur in %3 stehen, also verliert der Rest von %3 sie: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 enthalten zusammen nur %2, also verliert der Rest von %3 diese Kandidaten: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>in %1 können %2 nur in %3 stehen, also verlieren diese Zellen ihre anderen Kandidaten: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>in %1 kann die %2 nur in %3 stehen, also verliert der Rest dieser Linien sie: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>in %1 kann die %2 nur in %3 oder in der Flosse %4 stehen, also verlieren die Zellen dieser Linien, die die Flosse sehen, sie: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>in %1 und in %2 hat die %3 je zwei Plätze; %4 und %5 sehen einander, also enthält %6 oder %7 die %3, und %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>in %1 liegt die %2 nur auf %3; mit der %2 in %4 oder %5 gilt: %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>die Angel %1 sieht %2 und %3; was immer die Angel enthält, eine der beiden enthält die %4, also gilt: %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 und %2 enthalten beide nur %3, verbunden durch %4; eine von ihnen enthält die andere Ziffer, also gilt: %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 dürfen nicht nur noch %2 enthalten: die beiden ließen sich dann tauschen, und das Rätsel hat nur eine Lösung; also gilt: %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>ohne die %1 in %2 hätte jede freie Zelle zwei Kandidaten und das Rätsel zwei Lösungen; es hat eine, also gilt: %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= eins von beiden gilt, - nicht beide); eines der Kettenenden ist wahr, also gilt: %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>in %1 enthalten %2 eine Ziffer mehr als Zellen, ebenso %3 in %4; sie teilen %5, und eine gemeinsame Ziffer kann nicht in beiden wahr sein, also ist eine der beiden Mengen gesperrt und %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>welchen Kandidaten %1 auch annimmt, die folgenden Singles stimmen überein: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>wohin die %1 in %2 auch kommt, die folgenden Singles stimmen überein: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>das Rätsel hat mehrere Lösungen; eine davon setzt die %1 in %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>die %1 in %2 führt zu einem Widerspruch, also wird sie dort entfernt</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>Hinweis: %1 in %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>Hinweis: %1 in %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>Hinweis: %1 bei %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>Hinweis: %1 bei %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>Hinweis: %1 mit der %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>Hinweis: %1 mit der %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 mit der %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>setze die %1 in %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>entferne %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>die %1 in %2 ist nicht richtig</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>die %1 in %2 passt nicht zur Lösung des Rätsels</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>nimm die %1 in %2 heraus</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 bis 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>eine Ziffer setzen</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>den orangen Cursor bewegen (über den Rand hinaus geht es auf der anderen Seite weiter)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Rücktaste, Leertaste</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>den Cursor zurück und weiter bewegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>eine Ziffer löschen (im Spielmodus nur deine eigenen)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>im Analysemodus oder wenn ein Hinweis oder eine Erklärung gezeigt wird: den Schluss anwenden und weitermachen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>die Analyse beenden, einen Hinweis verwerfen, eine Suche, das Erstellen eines neuen Rätsels oder das Lesen eines Bildes abbrechen</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Sudoku Melvane Tasten</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>eine Rätseldatei öffnen</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>das Rätsel speichern</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>die nächste Lösung, Esc bricht die Suche ab</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>die Kandidaten jeder Zelle neu berechnen</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>nur die Vorgaben behalten</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>die Vorgaben und deine Ziffern behalten</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>das Spielfeld leeren</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>das vorherige Rätsel der Datei</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>das nächste Rätsel der Datei</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>ein Hinweis</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>eine Rätselzeile aus der Zwischenablage laden oder die Vorgaben eines Bildes darin lesen</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>die Vorgaben als eine Rätselzeile kopieren</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>der Modus „%1“</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>die Kandidaten der leeren Zellen zeigen</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>die Stufe eines neuen Rätsels</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>diese Tastenliste</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>üben: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>kein Rätsel gefunden für </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= eins von beiden gilt, - nicht beide); ohne die %2 in %3 kommt die Schleife zurück und setzt sie dorthin, also gilt: %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= eins von beiden gilt, - nicht beide); mit der %2 in %3 kommt die Schleife zurück und nimmt sie heraus, also gilt: %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= eins von beiden gilt, - nicht beide) schließt eine Schleife; entlang jeder schwachen Verbindung enthält eine ihrer beiden Zellen die %2, also gilt: %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>Aufruf: sudoku-melvane [RÄTSELDATEI]
      öffnet das Fenster, mit der Rätseldatei oder Sammlung, wenn eine genannt ist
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
        <translation>  sudoku-melvane --pdf AUSGABE.pdf RÄTSEL
      schreibt das Rätsel (eine .sdk-Datei oder eine Zeile aus 81 Zeichen) auf eine Seite
  sudoku-melvane --pdf AUSGABE.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      schreibt N neue Rätsel (Standard 1) der Stufe L (Standard medium), P auf eine Seite
      (Standard 4), dieselben Rätsel wie &apos;sudoku-melvane-cli generate&apos; für diesen Startwert,
      auf Wunsch mit ihren Lösungen auf den Seiten danach
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>unbekannte Option „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>nur ein Rätsel auf einmal („%1“)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf braucht den Namen der zu schreibenden Datei</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>„%1“ ist weder eine Rätseldatei noch eine Rätselzeile aus 81 Zeichen</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>Rätsel der Stufe „%1“ können nicht erzeugt werden (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count braucht eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page nimmt 1, 2, 4 oder 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed braucht eine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>ein Rätsel oder ein Blatt neuer Rätsel (--level, --count, --per-page, --seed, --solutions), nicht beides</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>der PNG-Kopf fehlt</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>die JPEG-Marker sind beschädigt</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>der JPEG-Bildkopf fehlt</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>der BMP-Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>der WebP-Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>der WebP-Kopf ist beschädigt</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>kein Bild in einem bekannten Format (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>das Bild hat keine Größe</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>ein animiertes Bild (bitte ein einzelnes Bild daraus nehmen)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>das Lesen des Bildes hat zu lange gedauert</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>das Bildleseprogramm hat vorzeitig aufgehört</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>das Bildleseprogramm hat keine Antwort gegeben</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>ein Spiel ohne seine Daten</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>Spieldaten, die nicht 81 Zellen sind</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 Zeichen aus „1“–„9“, „0“ und „.“</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>kein Spiel im XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>die Datei enthält keines</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>ein Gitter mit %1 Zeilen statt 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>eine Zeile mit %1 Zeichen statt 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>eine Zeile mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel, höchstens %3 Millionen)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>das Bildleseprogramm lässt sich nicht starten (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>kein Rätsel (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>kein Hinweis: das Rätsel hat keine Lösung</translation>
    </message>
</context>
</TS>
