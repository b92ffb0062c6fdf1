<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeven</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>van jou</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>opgelost</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, kandidaten</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>kandidaat %1 gevonden</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>kandidaat %1 weggestreept</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>proefcijfer %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>leeggemaakt door de proef</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>dubbel</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>onzeker gelezen, controleren</translation>
    </message>
    <message>
        <source>board</source>
        <translation>speelveld</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>pijltjestoetsen verplaatsen de cursor, 1 tot 9 zetten een cijfer, Delete wist het</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · pagina %3 van %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Puzzel %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Oplossing %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>spel openen</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>spel opslaan</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>SUDOKU-bestand</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>puzzelverzamelingen</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>afbeeldingen van een puzzel</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>alle puzzels en afbeeldingen</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>alle puzzels</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>makkelijk</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>duivels</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>extreem</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>geen oplossing</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>meerdere oplossingen</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>spel opgelost</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> analyse beëindigd</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>geen hint: er valt niets meer af te leiden</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>rij %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>kolom %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>blok %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Vakjes[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (vakje met één kandidaat)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (enige vakje voor de kandidaat)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>ontbrekende kandidaten  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>rij[%1] drietal[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>kolom[%1] drietal[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>kolom %1 rij %2 kandidaat %3 --&gt; vakje zonder kandidaten</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>geen reden gevonden tegen kandidaat %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    verder: &lt;spatie&gt;; stoppen: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>welkom bij Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nieuw spel</translation>
    </message>
    <message>
        <source>play</source>
        <translation>spelen</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analyseren</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>volgende zet...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>spel opgelost in %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>analyse beëindigd</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>verlaat eerst de analysemodus</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>alleen toegestaan in SPEEL-modus</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>oplossing  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>geopend : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>opgeslagen : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>leesfout</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>opslaan mislukt</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>geplakt</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>gekopieerd</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>ongedaan gemaakt</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>opnieuw gedaan</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>niets ongedaan te maken</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>niets opnieuw te doen</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>zoeken...    stoppen: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>zoeken gestopt</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>nieuwe puzzel: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>puzzel wordt gemaakt...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>unieke oplossing, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, score </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>geen puzzel op het klembord</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>het spel kan niet worden bewaard</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: de map is alleen-lezen</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>het spel wordt weer bewaard</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>speelveld vol, maar een cijfer komt dubbel voor</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n van je cijfers is fout</numerusform>
            <numerusform>; %n van je cijfers zijn fout</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 van je cijfers is fout</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; je cijfers kloppen tot nu toe</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>een ander venster bewaart het spel; dit venster wordt niet bewaard</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>het bewaarde spel was onleesbaar; het is opzijgezet als </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>de eerste puzzel van het bestand</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>de laatste puzzel van het bestand</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>afbeelding wordt gelezen...    stoppen: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>lezen van de afbeelding gestaakt</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n gegeven cijfer gelezen uit %1</numerusform>
            <numerusform>%n gegeven cijfers gelezen uit %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n te controleren</numerusform>
            <numerusform>, %n te controleren</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>het klembord</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>kan %1 niet openen</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Sudoku Melvane-hulp</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>kan de afbeelding %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>openen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>opslaan</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hulp</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>oplossen</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>kandidaten tonen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>herberekenen</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>origineel</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. speler</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wissen</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>nieuwe puzzel</translation>
    </message>
    <message>
        <source>check</source>
        <translation>controleren</translation>
    </message>
    <message>
        <source>print</source>
        <translation>afdrukken</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>modus: nieuw spel (Ctrl+1), spelen (Ctrl+2), analyseren (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>de puzzel op het speelveld</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>met je cijfers</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>met de kandidaten</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>een vel nieuwe puzzels</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>met de oplossingen erna</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>puzzels</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>per pagina</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>voorbeeld</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>puzzels worden gemaakt...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuleren</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klassiek</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>donker</translation>
    </message>
    <message>
        <source>system</source>
        <translation>systeem</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>Engels (de eigen taal van het programma)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>de taal van het bureaublad</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>kleuren</translation>
    </message>
    <message>
        <source>language</source>
        <translation>taal</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>een nieuwe taal geldt vanaf de volgende start</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>het cijfer onder de cursor markeren</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>dubbele cijfers markeren</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>cijfers markeren die afwijken van de oplossing</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>speeltijd tonen</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>kandidaatwijzigingen bewaren bij wissen</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>hintknop tonen</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modus</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>Sudoku Melvane-logo</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>opent de website</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>speeltijd</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>vorige puzzel</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>volgende puzzel</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>controleert de puzzel, en in speelmodus je cijfers</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>ongedaan maken</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>opnieuw</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>plakken</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopiëren</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>te kort</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>geen puzzel (een cijferbyte boven 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>alleen-lezen bestand</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>geen rooster gevonden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>het bestand is afgekapt</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>de afbeelding kan niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>de afbeelding is te klein voor een rooster</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>de gelezen cijfers hebben geen oplossing</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>de gelezen cijfers hebben meerdere oplossingen</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Kan het puzzelbestand &quot;%1&quot; niet lezen: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>laatste vrije cel</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>verborgen single</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>naakte single</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>geblokkeerde kandidaten (pointing)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>geblokkeerde kandidaten (claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>naakt paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>wolkenkrabber</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>vlieger</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing met vin</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>sashimi-X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verborgen paar</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naakt drietal</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>zwaardvis</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>verborgen drietal</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>zwaardvis met vin</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>sashimi-zwaardvis</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>tarbotvis</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>lege rechthoek</translation>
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
        <translation>unieke rechthoek type 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>unieke rechthoek type 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>unieke rechthoek type 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>unieke rechthoek type 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>naakt viertal</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>kwal</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>verborgen viertal</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>kwal met vin</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>sashimi-kwal</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>verre paar</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-keten</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X-cyclus</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-keten</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>keten van wisselende gevolgtrekkingen</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>dwingende keten vanuit een cel</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>dwingende keten vanuit een eenheid</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>proberen</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>rijen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>kolommen %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>blokken %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 verdwijnt uit %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 uit %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 komt in %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 is de laatste vrije cel van %2, dus krijgt die de %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%1 kan alleen in %2 binnen %3</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 kan alleen de %2 bevatten</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>in %1 kan de %2 alleen in %3, dus verliest de rest van %3 hem: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 bevatten samen alleen %2, dus verliest de rest van %3 die: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>in %1 kunnen %2 alleen in %3, dus verliezen die cellen hun andere kandidaten: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>in %1 kan de %2 alleen in %3, dus verliest de rest van die lijnen hem: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>in %1 kan de %2 alleen in %3 of in de vin %4, dus verliezen de cellen van die lijnen die de vin zien hem: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>in %1 en in %2 heeft de %3 elk twee plaatsen; %4 en %5 zien elkaar, dus %6 of %7 bevat de %3, en %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>in %1 ligt de %2 alleen op %3; met de %2 in %4 of %5 geldt: %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>de spil %1 ziet %2 en %3; wat de spil ook bevat, een van die twee bevat de %4, dus %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 en %2 bevatten allebei alleen %3, verbonden door %4; een van hen bevat het andere cijfer, dus %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 mogen niet eindigen met alleen %2: die twee zouden dan kunnen wisselen, en de puzzel heeft één oplossing; dus %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>zonder de %1 in %2 zou elke vrije cel twee kandidaten hebben en de puzzel twee oplossingen; hij heeft er één, dus %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= een van beide geldt, - niet allebei); een van de uiteinden van de keten is waar, dus %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>in %1 bevatten %2 één cijfer meer dan cellen, net als %3 in %4; ze delen %5, en een gedeeld cijfer kan niet in beide waar zijn, dus is een van de twee groepen geblokkeerd en %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>welke kandidaat %1 ook krijgt, de singles die volgen komen overeen: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>waar de %1 in %2 ook komt, de singles die volgen komen overeen: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>de puzzel heeft meerdere oplossingen; een ervan zet de %1 in %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>de %1 in %2 zetten leidt tot een tegenspraak, dus verdwijnt hij daar</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>hint: %1 in %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>hint: %1 in %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>hint: %1 bij %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>hint: %1 bij %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>hint: %1 op de %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>hint: %1 op de %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>hint: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>hint: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>zet de %1 in %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>haal %1 weg</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>de %1 in %2 klopt niet</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>de %1 in %2 past niet bij de oplossing van de puzzel</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>haal de %1 in %2 weg</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 t/m 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>een cijfer invullen</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>pijltjestoetsen</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>de oranje cursor verplaatsen (over de rand gaat hij aan de overkant verder)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Spatie</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>de cursor terug en verder zetten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>een cijfer wissen (in speelmodus alleen je eigen cijfers)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>in analysemodus, of als er een hint of uitleg in beeld is: de conclusie toepassen en verdergaan</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>de analyse stoppen, een hint weghalen, een zoekopdracht, het maken van een nieuwe puzzel of het lezen van een afbeelding stoppen</translation>
    </message>
    <message>
        <source>key</source>
        <translation>toets</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>functie</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Sudoku Melvane-toetsen</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>een puzzelbestand openen</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>de puzzel opslaan</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>de volgende oplossing, Esc stopt het zoeken</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>de kandidaten van elke cel opnieuw bepalen</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>alleen de gegeven cijfers houden</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>de gegeven cijfers en je eigen cijfers houden</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>het speelveld leegmaken</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>de vorige puzzel uit het bestand</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>de volgende puzzel uit het bestand</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>een hint</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>een puzzelregel van het klembord laden, of de gegeven cijfers lezen van een afbeelding op het klembord</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>de gegeven cijfers als één puzzelregel kopiëren</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>de modus %1</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>de kandidaten van de lege cellen tonen</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>het niveau van een nieuwe puzzel</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>toetsen</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>deze lijst met toetsen</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>oefenen: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>geen puzzel gevonden voor </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= een van beide geldt, - niet allebei); zonder de %2 in %3 komt de lus terug en zet hem daar, dus %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= een van beide geldt, - niet allebei); met de %2 in %3 komt de lus terug en haalt hem weg, dus %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= een van beide geldt, - niet allebei) sluit een lus; langs elke zwakke schakel bevat een van zijn twee vakjes de %2, dus %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>gebruik: sudoku-melvane [PUZZELBESTAND]
      opent het venster, met het puzzelbestand of de verzameling als die genoemd is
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
        <translation>  sudoku-melvane --pdf UITVOER.pdf PUZZEL
      schrijft de puzzel (een .sdk-bestand of een regel van 81 tekens) op één pagina
  sudoku-melvane --pdf UITVOER.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      schrijft N nieuwe puzzels (standaard 1) van niveau L (standaard medium), P per pagina
      (standaard 4), dezelfde puzzels als &apos;sudoku-melvane-cli generate&apos; voor dat zaadgetal,
      desgevraagd met hun oplossingen op de pagina&apos;s erna
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>onbekende optie ‘%1’ (zie --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 twee keer opgegeven</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>één puzzel tegelijk (‘%1’)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf heeft de naam nodig van het bestand dat geschreven wordt</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>kan ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>‘%1’ is geen puzzelbestand en ook geen puzzelregel van 81 tekens</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>kan geen puzzels van niveau ‘%1’ maken (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count heeft een geheel getal van 1 tot en met %1 nodig</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page neemt 1, 2, 4 of 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed heeft een geheel getal vanaf 0 nodig</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>kan ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>een puzzel of een vel nieuwe puzzels (--level, --count, --per-page, --seed, --solutions), niet allebei</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>is een map</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>is geen map</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>bestandsnaam te lang</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>de PNG-header ontbreekt</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>de JPEG-markeringen zijn beschadigd</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>de JPEG-frameheader ontbreekt</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>de BMP-header is afgebroken</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>de WebP-header is afgebroken</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>de WebP-header is beschadigd</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>geen afbeelding in een bekende indeling (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>de afbeelding heeft geen afmetingen</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>een geanimeerde afbeelding (geef er één beeld van)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>de afbeelding is te groot</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>het lezen van de afbeelding duurde te lang</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>de afbeeldingslezer stopte voordat hij klaar was</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>de afbeeldingslezer gaf geen antwoord</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>een spel zonder gegevens</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>spelgegevens die geen 81 cellen zijn</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 tekens uit ‘1’-‘9’, ‘0’ en ‘.’</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>geen spel in de XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>het bestand bevat er geen</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>een raster met %1 rijen in plaats van 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>een regel van %1 tekens in plaats van 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>een regel van meer dan %1 tekens</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>de afbeelding is te groot (%1 x %2 pixels, hoogstens %3 miljoen)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>kan de afbeeldingslezer niet starten (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>geen puzzel (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>geen hint: de puzzel heeft geen oplossing</translation>
    </message>
</context>
</TS>
