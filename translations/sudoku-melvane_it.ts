<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>iniziale</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>tuo</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>risolto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, candidati</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>candidato %1 trovato</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>candidato %1 eliminato</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>cifra di prova %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>svuotata dal tentativo</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>ripetuto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>letto con incertezza, da controllare</translation>
    </message>
    <message>
        <source>board</source>
        <translation>griglia</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>le frecce spostano il cursore, da 1 a 9 inseriscono una cifra, Canc la cancella</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · pagina %3 di %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Schema %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Soluzione %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>apri partita</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>salva partita</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>file SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>raccolte di schemi</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>immagini di uno schema</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>tutti gli schemi e le immagini</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>tutti gli schemi</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>diabolico</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>estremo</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>nessuna soluzione</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>più soluzioni</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>schema risolto</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> analisi terminata</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>nessun suggerimento: non si può dedurre altro</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>riga %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>colonna %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>riquadro %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Caselle[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (casella con un solo candidato)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (unica casella per il candidato)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>candidati mancanti  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>riga[%1] tripla[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>colonna[%1] tripla[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>colonna %1 riga %2 candidato %3 --&gt; casella senza candidati</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>nessun motivo trovato contro il candidato %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    avanti: &lt;spazio&gt;; esci: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>benvenuto in Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>play</source>
        <translation>gioca</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analizza</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>prossima mossa...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>schema risolto in %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>analisi terminata</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>esci dalla modalità analisi</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>consentito solo in modalità GIOCA</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>soluzione  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>aperto : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>salvato : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>errore di lettura</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>salvataggio non riuscito</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>incollato</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiato</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>ripristinato</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>niente da annullare</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>niente da ripristinare</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>ricerca...    ferma: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>ricerca fermata</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>nuovo schema: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>creazione di uno schema...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>soluzione unica, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, punteggio </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>nessuno schema negli appunti</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>la partita non può essere salvata</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>la partita viene di nuovo salvata</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>griglia piena, ma una cifra si ripete</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n delle tue cifre è sbagliata</numerusform>
            <numerusform>; %n delle tue cifre sono sbagliate</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 delle tue cifre è sbagliata</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; finora le tue cifre sono giuste</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>la partita è tenuta da un&apos;altra finestra; questa non viene salvata</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>la partita salvata era illeggibile; è stata messa da parte come </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>il primo schema del file</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>l&apos;ultimo schema del file</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>lettura dell&apos;immagine...    ferma: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>lettura dell&apos;immagine interrotta</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n numero iniziale letto da %1</numerusform>
            <numerusform>%n numeri iniziali letti da %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n da controllare</numerusform>
            <numerusform>, %n da controllare</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>gli appunti</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossibile aprire %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Guida di Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>impossibile leggere l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>apri</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>help</source>
        <translation>guida</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>risolvi</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>mostra candidati</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>ricalcola</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>originale</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. giocatore</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>svuota</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>nuovo schema</translation>
    </message>
    <message>
        <source>check</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>print</source>
        <translation>stampa</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>modalità: nuova partita (Ctrl+1), gioca (Ctrl+2), analizza (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>lo schema sulla griglia</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>con le tue cifre</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>con i candidati</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>un foglio di nuovi schemi</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>con le soluzioni in seguito</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>schemi</translation>
    </message>
    <message>
        <source>level</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>per pagina</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>anteprima</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>creazione degli schemi...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classico</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>system</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>inglese (la lingua propria del programma)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>la lingua del desktop</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>colori</translation>
    </message>
    <message>
        <source>language</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>la nuova lingua vale dal prossimo avvio</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>evidenzia la cifra del cursore</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>segna le cifre ripetute</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>segna le cifre contrarie alla soluzione</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>mostra il tempo di gioco</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>conserva le modifiche ai candidati cancellando</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>mostra il pulsante del suggerimento</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modalità</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>logo di Sudoku Melvane</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>apre la pagina web</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>tempo di gioco</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>schema precedente</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>schema successivo</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>verifica lo schema e, in modalità gioca, le tue cifre</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>ripristina</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>suggerimento</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>incolla</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>troppo corto</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>non è uno schema (un byte di cifra oltre 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>file di sola lettura</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>nessuna griglia trovata</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>l&apos;immagine non si può decodificare</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>l&apos;immagine è troppo piccola per contenere una griglia</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>le cifre lette non hanno soluzione</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>le cifre lette hanno più soluzioni</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere il file dello schema «%1»: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>ultima casella libera</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>singolo nascosto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>singolo nudo</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>candidati bloccati (puntamento)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>candidati bloccati (rivendicazione)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>coppia nuda</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>grattacielo</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>aquilone</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing con pinna</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing sashimi</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>coppia nascosta</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>tripla nuda</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>pesce spada</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>tripla nascosta</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>pesce spada con pinna</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>pesce spada sashimi</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>pesce rombo</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>rettangolo vuoto</translation>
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
        <translation>rettangolo unico tipo 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>rettangolo unico tipo 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>rettangolo unico tipo 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>rettangolo unico tipo 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quadrupla nuda</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>medusa</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quadrupla nascosta</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>medusa con pinna</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>medusa sashimi</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>coppia remota</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>catena X</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>ciclo X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>catena XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>catena di inferenze alternate</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>catena forzata di casella</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>catena forzata di unità</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>tentativo</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>riquadro %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>righe %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>riquadri %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>il %1 viene tolto da %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 va in %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 è l&apos;ultima casella libera di %2, quindi prende il %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%1 può andare solo in %2 all&apos;interno di %3</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 può contenere solo il %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>in %1, il %2 può andare solo in %3, quindi il resto di %3 lo perde: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 contengono solo %2 tra loro, quindi il resto di %3 li perde: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>in %1, %2 possono andare solo in %3, quindi queste caselle perdono gli altri candidati: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>in %1, il %2 può andare solo in %3, quindi il resto di quelle linee lo perde: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>in %1, il %2 può andare solo in %3 o nella pinna %4, quindi le caselle di quelle linee che vedono la pinna lo perdono: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>in %1 e in %2, il %3 ha due posti ciascuna; %4 e %5 si vedono, quindi una tra %6 e %7 contiene il %3, e %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>in %1, il %2 sta solo su %3; con il %2 in %4 o %5, %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>il perno %1 vede %2 e %3; qualunque cosa contenga il perno, una delle due contiene il %4, quindi %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 e %2 contengono entrambe solo %3, unite da %4; una di loro contiene l&apos;altra cifra, quindi %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 non devono finire per contenere solo %2: i due potrebbero scambiarsi, e lo schema ha una sola soluzione; quindi %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>senza il %1 in %2, ogni casella libera avrebbe due candidati e lo schema due soluzioni; ne ha una, quindi %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= uno dei due vale, - non entrambi); uno degli estremi della catena è vero, quindi %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>in %1, %2 contengono una cifra in più delle caselle, come %3 in %4; condividono %5, e una cifra condivisa non può essere vera in entrambi, quindi uno dei due insiemi è bloccato e %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>qualunque candidato prenda %1, i singoli che seguono concordano: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>ovunque vada il %1 in %2, i singoli che seguono concordano: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>lo schema ha più soluzioni; una di esse mette il %1 in %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>mettere il %1 in %2 porta a una contraddizione, quindi lì viene tolto</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>suggerimento: %1 in %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>suggerimento: %1 in %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>suggerimento: %1 in %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>suggerimento: %1 in %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>suggerimento: %1 sul %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>suggerimento: %1 sul %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>suggerimento: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>suggerimento: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sul %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>metti il %1 in %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>togli %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>il %1 in %2 non è giusto</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>il %1 in %2 non corrisponde alla soluzione dello schema</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>togli il %1 in %2</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>da 1 a 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>inserire una cifra</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>frecce</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>spostare il cursore arancione (oltre un bordo riparte dal lato opposto)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Spazio</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>spostare il cursore indietro e avanti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>cancellare una cifra (in modalità gioca solo le tue)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>in modalità analizza, o con un suggerimento o una spiegazione in vista: applicare la deduzione e proseguire</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>fermare l&apos;analisi, scartare un suggerimento, fermare una ricerca, la creazione di un nuovo schema o la lettura di un&apos;immagine</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tasto</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>funzione</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Tasti di Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>aprire un file di schemi</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>salvare lo schema</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>la soluzione successiva, Esc ferma la ricerca</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>ricalcolare i candidati di ogni casella</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>tenere solo i numeri iniziali</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>tenere i numeri iniziali e i tuoi</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>svuotare la griglia</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>lo schema precedente del file</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>lo schema successivo del file</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>un suggerimento</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>caricare uno schema su una riga dagli appunti, o leggere i numeri iniziali di un&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>copiare i numeri iniziali come una riga di schema</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>la modalità %1</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>mostrare i candidati delle caselle vuote</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>il livello di un nuovo schema</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>tasti</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>questo elenco dei tasti</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>esercitati: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>nessuno schema trovato per </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= uno dei due vale, - non entrambi); senza il %2 in %3 il ciclo torna indietro e lo mette lì, quindi %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= uno dei due vale, - non entrambi); con il %2 in %3 il ciclo torna indietro e lo toglie, quindi %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= uno dei due vale, - non entrambi) chiude un ciclo; lungo ogni legame debole una delle sue due celle contiene il %2, quindi %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>uso: sudoku-melvane [FILE-SCHEMA]
      apre la finestra, con il file di schema o la raccolta indicata, se c’è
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
        <translation>  sudoku-melvane --pdf USCITA.pdf SCHEMA
      scrive lo schema (un file .sdk o una riga di 81 caratteri) su una pagina
  sudoku-melvane --pdf USCITA.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      scrive N schemi nuovi (predefinito 1) di livello L (predefinito medium), P per pagina
      (predefinito 4), gli stessi di &apos;sudoku-melvane-cli generate&apos; con quel seme,
      con le soluzioni nelle pagine seguenti se richieste
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>opzione sconosciuta «%1» (vedi --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 indicato due volte</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>un solo schema alla volta («%1»)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf richiede il nome del file da scrivere</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>«%1» non è né un file di schema né una riga di schema di 81 caratteri</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>impossibile generare schemi di livello «%1» (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count richiede un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page accetta 1, 2, 4 o 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed richiede un numero intero da 0 in su</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>uno schema o un foglio di schemi nuovi (--level, --count, --per-page, --seed, --solutions), non entrambi</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>errore di input/output</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>file system di sola lettura</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nome del file troppo lungo</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>manca l’intestazione PNG</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>i marcatori JPEG sono danneggiati</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>manca l’intestazione del frame JPEG</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>l’intestazione BMP è troncata</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>l’intestazione WebP è troncata</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>l’intestazione WebP è danneggiata</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>non è un’immagine in un formato noto (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>l’immagine non ha dimensioni</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>un’immagine animata (usane un solo fotogramma)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l’immagine è troppo grande</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>la lettura dell’immagine ha richiesto troppo tempo</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>il lettore di immagini si è fermato prima di finire</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>il lettore di immagini non ha dato risposta</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>una partita senza i suoi dati</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>dati di partita che non sono 81 caselle</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 caratteri tra «1»-«9», «0» e «.»</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>nessuna partita nell’XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>il file non ne contiene nessuno</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>una griglia di %1 righe invece di 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>una riga di %1 caratteri invece di 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>una riga di più di %1 caratteri</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>l’immagine è troppo grande (%1 x %2 pixel, al massimo %3 milioni)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>impossibile avviare il lettore di immagini (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>non è uno schema (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>nessun suggerimento: lo schema non ha soluzione</translation>
    </message>
</context>
</TS>
