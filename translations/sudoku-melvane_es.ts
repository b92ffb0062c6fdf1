<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>inicial</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>tuyo</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, candidatos</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>candidato %1 encontrado</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>candidato %1 eliminado</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>número de prueba %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>vaciada por la prueba</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>repetido</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>erróneo</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>leído con dudas, por comprobar</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>las flechas mueven el cursor, del 1 al 9 ponen un número, Supr lo borra</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · página %3 de %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Sudoku %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solución %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>abrir partida</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>guardar partida</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>archivo SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>colecciones de sudokus</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>imágenes de un sudoku</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>todos los sudokus e imágenes</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>todos los sudokus</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>diabólico</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>extremo</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>sin solución</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>varias soluciones</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>sudoku resuelto</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> análisis terminado</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>no hay pista: no se puede deducir nada más</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>fila %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>columna %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>caja %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Casillas[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (casilla con un solo candidato)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (única casilla para el candidato)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>faltan candidatos  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>fila[%1] trío[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>columna[%1] trío[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>columna %1 fila %2 candidato %3 --&gt; casilla sin candidatos</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>no se encontró ninguna razón contra el candidato %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    siguiente: &lt;espacio&gt;; salir: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>bienvenido a Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jugar</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analizar</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>siguiente jugada...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>sudoku resuelto en %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>análisis terminado</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>sal del modo de análisis</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>solo se permite en modo JUGAR</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>solución  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>abierto : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>guardado : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>no se pudo guardar</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>pegado</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiado</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>deshecho</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>rehecho</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada que rehacer</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>buscando...    detener: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>búsqueda detenida</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>nuevo sudoku: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>creando un sudoku...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>solución única, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, puntuación </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>no hay ningún sudoku en el portapapeles</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>la partida no se puede guardar</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>la partida vuelve a guardarse</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>tablero lleno, pero hay un número repetido</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n de tus números es erróneo</numerusform>
            <numerusform>; %n de tus números son erróneos</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 de tus números es erróneo</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; tus números son correctos hasta ahora</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>otra ventana guarda la partida; esta no se guarda</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>la partida guardada no se pudo leer; se apartó como </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>el primer sudoku del archivo</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>el último sudoku del archivo</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>leyendo la imagen...    detener: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>lectura de la imagen cancelada</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n número inicial leído de %1</numerusform>
            <numerusform>%n números iniciales leídos de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n por comprobar</numerusform>
            <numerusform>, %n por comprobar</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>el portapapeles</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Ayuda de Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>no se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>resolver</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>ver candidatos</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>recalcular</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>original</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. jugador</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>nuevo sudoku</translation>
    </message>
    <message>
        <source>check</source>
        <translation>comprobar</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>modo: nueva partida (Ctrl+1), jugar (Ctrl+2), analizar (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>el sudoku del tablero</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>con tus números</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>con los candidatos</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>una hoja de sudokus nuevos</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>con las soluciones detrás</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>sudokus</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>por página</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>vista previa</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>creando sudokus...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>clásico</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>system</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>inglés (el idioma propio del programa)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>el idioma del escritorio</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>colores</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>el nuevo idioma se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>resaltar el número del cursor</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>marcar números repetidos</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>marcar números que no cuadran con la solución</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>mostrar el tiempo de juego</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>conservar los cambios de candidatos al borrar</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>mostrar el botón de pista</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>logotipo de Sudoku Melvane</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>abre la página web</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>tiempo de juego</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>sudoku anterior</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>sudoku siguiente</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>comprueba el sudoku y, en modo jugar, tus números</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>pista</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>pegar</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>demasiado corto</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>no es un sudoku (un byte de número mayor que 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>archivo de solo lectura</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>no se encontró ninguna cuadrícula</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está cortado</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>la imagen no se puede decodificar</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>la imagen es demasiado pequeña para contener una cuadrícula</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>los números leídos no tienen solución</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>los números leídos tienen varias soluciones</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el archivo de sudoku «%1»: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>última celda libre</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>único oculto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>único desnudo</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>candidatos bloqueados (apuntando)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>candidatos bloqueados (reclamando)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>par desnudo</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>rascacielos</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>cometa</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing con aleta</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing sashimi</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>par oculto</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>trío desnudo</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>pez espada</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trío oculto</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>pez espada con aleta</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>pez espada sashimi</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>pez rodaballo</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>rectángulo vacío</translation>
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
        <translation>rectángulo único tipo 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>rectángulo único tipo 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>rectángulo único tipo 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>rectángulo único tipo 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>cuarteto desnudo</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>medusa</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>cuarteto oculto</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>medusa con aleta</translation>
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
        <translation>par remoto</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>cadena X</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>ciclo X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>cadena XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadena de inferencias alternas</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>cadena forzada de celda</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>cadena forzada de unidad</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>prueba y error</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>caja %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>filas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>columnas %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>cajas %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>se quita el %1 de %2</translation>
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
        <translation>%1 es la última celda libre de la %2, así que lleva el %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%1 solo puede ir en %2 dentro de la %3</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 solo puede llevar el %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>en la %1, el %2 solo puede ir en la %3, así que el resto de la %3 lo pierde: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 solo tienen %2 entre ellas, así que el resto de la %3 los pierde: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>en la %1, %2 solo pueden ir en %3, así que esas celdas pierden sus otros candidatos: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>en %1, el %2 solo puede ir en %3, así que el resto de esas líneas lo pierde: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>en %1, el %2 solo puede ir en %3 o en la aleta %4, así que las celdas de esas líneas que ven la aleta lo pierden: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>en la %1 y en la %2, el %3 tiene dos sitios en cada una; %4 y %5 se ven, así que %6 o %7 lleva el %3, y %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>en la %1, el %2 solo está en %3; con el %2 en %4 o %5, %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>el pivote %1 ve %2 y %3; lleve lo que lleve el pivote, una de las dos lleva el %4, así que %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 y %2 solo tienen %3, unidas por %4; una de ellas lleva el otro número, así que %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 no pueden quedarse solo con %2: los dos podrían intercambiarse, y el sudoku tiene una sola solución; así que %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>sin el %1 en %2, cada celda libre tendría dos candidatos y el sudoku dos soluciones; tiene una, así que %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= uno de los dos se cumple, - no ambos); uno de los extremos de la cadena es cierto, así que %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>en la %1, %2 tienen un número más que celdas, igual que %3 en la %4; comparten %5, y un número compartido no puede ser cierto en ambos, así que uno de los dos grupos queda bloqueado y %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>tome %1 el candidato que tome, los únicos que siguen coinciden: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>vaya donde vaya el %1 en la %2, los únicos que siguen coinciden: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>el sudoku tiene varias soluciones; una de ellas pone el %1 en %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>poner el %1 en %2 lleva a una contradicción, así que se quita de ahí</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>pista: %1 en %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>pista: %1 en %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>pista: %1 en %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>pista: %1 en %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>pista: %1 con el %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>pista: %1 con el %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>pista: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>pista: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 con el %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>poner el %1 en %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>quitar %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>el %1 en %2 no es correcto</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>el %1 en %2 no coincide con la solución del sudoku</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>quita el %1 en %2</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>del 1 al 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>poner un número</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>flechas</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>mover el cursor naranja (al pasar un borde, entra por el opuesto)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Retroceso, Espacio</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>mover el cursor atrás y adelante</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>borrar un número (en modo jugar, solo los tuyos)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>en modo analizar, o con una pista o una explicación a la vista: aplicar la deducción y seguir</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>detener el análisis, descartar una pista, detener una búsqueda, la creación de un sudoku nuevo o la lectura de una imagen</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tecla</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>acción</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Teclas de Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>abrir un archivo de sudokus</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>guardar el sudoku</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>la siguiente solución, Esc detiene la búsqueda</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>recalcular los candidatos de cada celda</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>conservar solo los números iniciales</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>conservar los números iniciales y los tuyos</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>vaciar el tablero</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>el sudoku anterior del archivo</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>el sudoku siguiente del archivo</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>una pista</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>cargar un sudoku en una línea desde el portapapeles, o leer los números iniciales de una imagen que haya en él</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>copiar los números iniciales como una línea de sudoku</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>el modo %1</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>mostrar los candidatos de las celdas vacías</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>el nivel de un sudoku nuevo</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>teclas</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>esta lista de teclas</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>practicar: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>no se encontró ningún sudoku para </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= uno de los dos se cumple, - no ambos); sin el %2 en %3 el bucle vuelve y lo pone ahí, así que %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= uno de los dos se cumple, - no ambos); con el %2 en %3 el bucle vuelve y lo quita, así que %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= uno de los dos se cumple, - no ambos) cierra un bucle; en cada enlace débil una de sus dos celdas tiene el %2, así que %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>uso: sudoku-melvane [ARCHIVO-SUDOKU]
      abre la ventana, con el archivo de sudoku o la colección indicada, si la hay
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
        <translation>  sudoku-melvane --pdf SALIDA.pdf SUDOKU
      escribe el sudoku (un archivo .sdk o una línea de 81 caracteres) en una página
  sudoku-melvane --pdf SALIDA.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      escribe N sudokus nuevos (por omisión 1) de nivel L (por omisión medium), P por página
      (por omisión 4), los mismos que &apos;sudoku-melvane-cli generate&apos; con esa semilla,
      con sus soluciones en las páginas siguientes si se piden
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>opción desconocida «%1» (véase --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 indicado dos veces</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>un solo sudoku cada vez («%1»)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf necesita el nombre del archivo que se va a escribir</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>«%1» no es ni un archivo de sudoku ni una línea de sudoku de 81 caracteres</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>no se pueden generar sudokus de nivel «%1» (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count necesita un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page admite 1, 2, 4 o 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed necesita un número entero a partir de 0</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>un sudoku o una hoja de sudokus nuevos (--level, --count, --per-page, --seed, --solutions), no ambos</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>falta la cabecera PNG</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>los marcadores JPEG están dañados</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>falta la cabecera de fotograma JPEG</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>la cabecera BMP está cortada</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>la cabecera WebP está cortada</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>la cabecera WebP está dañada</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>no es una imagen en un formato conocido (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>la imagen no tiene tamaño</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>una imagen animada (use uno solo de sus fotogramas)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>la lectura de la imagen ha tardado demasiado</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>el lector de imágenes se detuvo antes de terminar</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>el lector de imágenes no dio respuesta</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>una partida sin sus datos</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>datos de partida que no son 81 celdas</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 caracteres entre «1»-«9», «0» y «.»</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>ninguna partida en el XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>el archivo no contiene ninguno</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>una cuadrícula de %1 filas, no de 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>una línea de %1 caracteres, no de 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>una línea de más de %1 caracteres</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>la imagen es demasiado grande (%1 x %2 píxeles, como máximo %3 millones)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>no se puede iniciar el lector de imágenes (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>no es un sudoku (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>no hay pista: el sudoku no tiene solución</translation>
    </message>
</context>
</TS>
