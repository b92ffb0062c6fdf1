<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>chiffre de départ</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>le vôtre</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>résolu</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, candidats</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>candidat %1 trouvé</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>candidat %1 éliminé</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>chiffre d&apos;essai %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>vidée par l&apos;essai</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>répété</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>lu avec doute, à vérifier</translation>
    </message>
    <message>
        <source>board</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>les flèches déplacent le curseur, 1 à 9 placent un chiffre, Suppr l&apos;efface</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · page %3 sur %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Grille %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>ouvrir une partie</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>enregistrer la partie</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>fichier SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>recueils de grilles</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>images d&apos;une grille</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>toutes les grilles et images</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>toutes les grilles</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>diabolique</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>aucune solution</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>plusieurs solutions</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>grille résolue</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> analyse terminée</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>pas d&apos;indice : plus rien ne peut être déduit</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>ligne %1 :</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>colonne %1 :</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>bloc %1 :</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Cases[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (case à candidat unique)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (seule case pour le candidat)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>candidats manquants  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>ligne[%1] triplet[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>colonne[%1] triplet[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>colonne %1 ligne %2 candidat %3 --&gt; case sans candidat</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>aucune raison trouvée contre le candidat %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    suivant : &lt;espace&gt; ; quitter : &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>bienvenue dans Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jouer</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analyser</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>coup suivant...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>grille résolue en %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>analyse terminée</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>quittez le mode analyse</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>permis seulement en mode JOUER</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>solution  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>ouvert : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>enregistré : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>collé</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copié</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>rétabli</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>recherche...    arrêter : &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>recherche arrêtée</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>nouvelle grille : </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>création d&apos;une grille...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>solution unique, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, score </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>aucune grille dans le presse-papiers</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>la partie ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation> : plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation> : le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>la partie est de nouveau enregistrée</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>grille pleine, mais un chiffre se répète</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n de vos chiffres est faux</numerusform>
            <numerusform>; %n de vos chiffres sont faux</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 de vos chiffres est faux</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; vos chiffres sont justes jusqu&apos;ici</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>la partie est gardée par une autre fenêtre ; celle-ci n&apos;est pas enregistrée</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>la partie gardée était illisible ; elle a été mise de côté sous le nom </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>la première grille du fichier</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>la dernière grille du fichier</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>lecture de l&apos;image...    arrêter : &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>lecture de l&apos;image abandonnée</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n chiffre de départ lu dans %1</numerusform>
            <numerusform>%n chiffres de départ lus dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n à vérifier</numerusform>
            <numerusform>, %n à vérifier</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Aide de Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>impossible de lire l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>résoudre</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>voir les candidats</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>recalculer</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>original</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. joueur</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>nouvelle grille</translation>
    </message>
    <message>
        <source>check</source>
        <translation>vérifier</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>réglages</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>mode : nouvelle partie (Ctrl+1), jouer (Ctrl+2), analyser (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>la grille affichée</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>avec vos chiffres</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>avec les candidats</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>une feuille de nouvelles grilles</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>avec les solutions à la suite</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>grilles</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>par page</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>création des grilles...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classique</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>system</source>
        <translation>système</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>anglais (la langue propre du programme)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>la langue du bureau</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>une nouvelle langue s&apos;applique au prochain démarrage</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>surligner le chiffre du curseur</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>marquer les chiffres répétés</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>marquer les chiffres contraires à la solution</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>afficher le temps de jeu</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>garder les candidats modifiés en effaçant</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>afficher le bouton d&apos;indice</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>logo de Sudoku Melvane</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>ouvre la page d&apos;accueil</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>temps de jeu</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>grille précédente</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>grille suivante</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>vérifie la grille et, en mode jouer, vos chiffres</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>rétablir</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>indice</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>coller</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>trop court</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>pas une grille (un octet de chiffre au-delà de 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>fichier en lecture seule</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>aucune grille trouvée</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>l&apos;image ne peut pas être décodée</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>l&apos;image est trop petite pour contenir une grille</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>les chiffres lus n&apos;ont aucune solution</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>les chiffres lus ont plusieurs solutions</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire le fichier de grille « %1 » : %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>dernière case libre</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>singleton caché</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>singleton nu</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>candidats verrouillés (pointage)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>candidats verrouillés (réclamation)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>paire nue</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>gratte-ciel</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>cerf-volant</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing à aileron</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing sashimi</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>paire cachée</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>triplet nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>triplet caché</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish à aileron</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>Swordfish sashimi</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>turbot</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>rectangle vide</translation>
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
        <translation>rectangle unique type 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>rectangle unique type 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>rectangle unique type 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>rectangle unique type 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quadruplet nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish (méduse)</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quadruplet caché</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>Jellyfish à aileron</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>Jellyfish sashimi</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>paire distante</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-chaîne</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X-cycle (boucle)</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-chaîne</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>chaîne d&apos;inférences alternées</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>chaîne forcée de case</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>chaîne forcée d&apos;unité</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>essai</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonnes %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>blocs %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 est retiré de %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 va en %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 est la dernière case libre en %2, elle prend donc le %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%1 ne peut aller qu&apos;en %2 en %3</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 ne peut contenir que %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>en %1, le %2 ne peut aller qu&apos;en %3, donc les autres cases en %3 le perdent : %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 ne contiennent que %2 à elles toutes, donc les autres cases en %3 les perdent : %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>en %1, %2 ne peuvent aller qu&apos;en %3, donc ces cases perdent leurs autres candidats : %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>en %1, le %2 ne peut aller qu&apos;en %3, donc le reste de ces lignes le perd : %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>en %1, le %2 ne peut aller qu&apos;en %3 ou dans l&apos;aileron (%4), donc les cases de ces lignes qui voient l&apos;aileron le perdent : %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>en %1 et en %2, le %3 a deux places chacune ; %4 et %5 se voient, donc l&apos;une de %6 et %7 contient le %3, et %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>en %1, le %2 ne se trouve qu&apos;en %3 ; avec le %2 en %4 ou %5, %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>le pivot %1 voit %2 et %3 ; quoi que contienne le pivot, l&apos;une des deux contient le %4, donc %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 et %2 ne contiennent que %3, reliées par %4 ; l&apos;une d&apos;elles contient l&apos;autre chiffre, donc %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 ne doivent pas finir avec seulement %2 : les deux pourraient alors s&apos;échanger, et la grille n&apos;a qu&apos;une solution ; donc %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>sans le %1 en %2, chaque case libre aurait deux candidats et la grille deux solutions ; elle en a une, donc %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= l&apos;un des deux est vrai, - pas les deux) ; l&apos;une des extrémités de la chaîne est vraie, donc %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>en %1, %2 ont un chiffre de plus que de cases, de même que %3 en %4 ; ils partagent %5, et un chiffre partagé ne peut être vrai dans les deux, donc l&apos;un des deux ensembles est verrouillé et %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>quel que soit le candidat que prend %1, les singletons qui suivent concordent : %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>où que le %1 aille en %2, les singletons qui suivent concordent : %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>la grille a plusieurs solutions ; l&apos;une d&apos;elles met le %1 en %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>mettre le %1 en %2 mène à une contradiction, il y est donc retiré</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>indice : %1 en %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>indice : %1 en %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>indice : %1 en %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>indice : %1 en %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>indice : %1 sur le %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>indice : %1 sur le %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>indice : %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>indice : %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur le %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>mettre le %1 en %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>retirer %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>le %1 en %2 n&apos;est pas juste</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>le %1 en %2 ne correspond pas à la solution de la grille</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>enlever le %1 en %2</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 à 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>placer un chiffre</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>flèches</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>déplacer le curseur orange (passé un bord, il revient par le bord opposé)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Retour arrière, Espace</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>reculer et avancer le curseur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>effacer un chiffre (en mode jouer, seulement les vôtres)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>en mode analyser, ou quand un indice ou une explication est affiché : appliquer la déduction et continuer</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>arrêter l&apos;analyse, abandonner un indice, arrêter une recherche, la création d&apos;une nouvelle grille ou la lecture d&apos;une image</translation>
    </message>
    <message>
        <source>key</source>
        <translation>touche</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>action</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Touches de Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>ouvrir un fichier de grilles</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>enregistrer la grille</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>la solution suivante, Échap arrête la recherche</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>recalculer les candidats de chaque case</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>ne garder que les chiffres de départ</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>garder les chiffres de départ et les vôtres</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>vider la grille</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>la grille précédente du fichier</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>la grille suivante du fichier</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>un indice</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>charger une grille en une ligne depuis le presse-papiers, ou lire les chiffres de départ d&apos;une image qui s&apos;y trouve</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>copier les chiffres de départ en une ligne de grille</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>le mode %1</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>afficher les candidats des cases vides</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>le niveau d&apos;une nouvelle grille</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>touches</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>cette liste des touches</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>s&apos;entraîner : </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>aucune grille trouvée pour </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= l&apos;un des deux est vrai, - pas les deux) ; sans le %2 en %3, la boucle revient et l&apos;y place, donc %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= l&apos;un des deux est vrai, - pas les deux) ; avec le %2 en %3, la boucle revient et l&apos;en retire, donc %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= l&apos;un des deux est vrai, - pas les deux) ferme une boucle ; sur chaque lien faible, l&apos;une de ses deux cases contient le %2, donc %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>utilisation : sudoku-melvane [FICHIER-GRILLE]
      ouvre la fenêtre, avec le fichier de grille ou la collection s’il y en a un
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
        <translation>  sudoku-melvane --pdf SORTIE.pdf GRILLE
      écrit la grille (un fichier .sdk ou une ligne de 81 caractères) sur une page
  sudoku-melvane --pdf SORTIE.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      écrit N nouvelles grilles (1 par défaut) de niveau L (medium par défaut), P par page
      (4 par défaut), les mêmes que &apos;sudoku-melvane-cli generate&apos; pour cette graine,
      avec leurs solutions sur les pages suivantes si on les demande
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>option inconnue « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 donné deux fois</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>une seule grille à la fois (« %1 »)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf demande le nom du fichier à écrire</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>« %1 » n’est ni un fichier de grille ni une ligne de grille de 81 caractères</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>impossible de générer des grilles « %1 » (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count demande un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page accepte 1, 2, 4 ou 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed demande un nombre entier à partir de 0</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>une grille ou une feuille de nouvelles grilles (--level, --count, --per-page, --seed, --solutions), pas les deux</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nom de fichier trop long</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>l’en-tête PNG manque</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>les marqueurs JPEG sont endommagés</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>l’en-tête de trame JPEG manque</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>l’en-tête BMP est tronqué</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>l’en-tête WebP est tronqué</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>l’en-tête WebP est endommagé</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>pas une image dans un format connu (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>l’image n’a pas de taille</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>une image animée (donnez-en une seule trame)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l’image est trop grande</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>la lecture de l’image a pris trop de temps</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>le lecteur d’images s’est arrêté avant la fin</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>le lecteur d’images n’a donné aucune réponse</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>une partie sans ses données</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>des données de partie qui ne font pas 81 cases</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 caractères parmi « 1 »-« 9 », « 0 » et « . »</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>aucune partie dans le XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>le fichier n’en contient aucune</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>une grille de %1 lignes au lieu de 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>une ligne de %1 caractères au lieu de 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>l’image est trop grande (%1 x %2 pixels, au plus %3 millions)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>impossible de lancer le lecteur d’images (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>pas une grille (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>pas d&apos;indice : la grille n&apos;a aucune solution</translation>
    </message>
</context>
</TS>
