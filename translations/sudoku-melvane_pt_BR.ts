<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>inicial</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>seu</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>resolvido</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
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
        <translation>número de tentativa %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>esvaziada pela tentativa</translation>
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
        <translation>errado</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>lido com dúvida, para conferir</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tabuleiro</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>as setas movem o cursor, 1 a 9 colocam um número, Delete o apaga</translation>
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
        <translation>Solução %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>abrir jogo</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>salvar jogo</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>arquivo SUDOKU</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>coleções de sudokus</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>imagens de um sudoku</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>todos os sudokus e imagens</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>todos os sudokus</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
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
        <translation>sem solução</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>várias soluções</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>jogo resolvido</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> análise encerrada</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>sem dica: nada mais pode ser deduzido</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>linha %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>coluna %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>bloco %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Células[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (célula com um só candidato)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (única célula para o candidato)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>candidatos faltando  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>linha[%1] trio[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>coluna[%1] trio[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>coluna %1 linha %2 candidato %3 --&gt; célula sem candidatos</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>nenhum motivo encontrado contra o candidato %1</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    próximo: &lt;espaço&gt;; sair: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>bem-vindo ao Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>play</source>
        <translation>jogar</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analisar</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>próxima jogada...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>jogo resolvido em %1</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>análise encerrada</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>saia do modo de análise</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>permitido só no modo JOGAR</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>solução  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>aberto : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>salvo : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erro de leitura</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>falha ao salvar</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>colado</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiado</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>desfeito</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>refeito</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada a desfazer</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada a refazer</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>buscando...    parar: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>busca interrompida</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>novo sudoku: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>criando um sudoku...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>solução única, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, pontuação </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>nenhum sudoku na área de transferência</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>o jogo não pode ser salvo</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: sem espaço no dispositivo</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: a pasta é somente leitura</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>o jogo voltou a ser salvo</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>tabuleiro cheio, mas um número se repete</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; %n dos seus números está errado</numerusform>
            <numerusform>; %n dos seus números estão errados</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; 1 dos seus números está errado</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; seus números estão certos até agora</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>outra janela guarda o jogo; esta não é salva</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>o jogo guardado não pôde ser lido; foi posto de lado como </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>o primeiro sudoku do arquivo</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>o último sudoku do arquivo</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>lendo a imagem...    parar: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>leitura da imagem cancelada</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%n número inicial lido de %1</numerusform>
            <numerusform>%n números iniciais lidos de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n para conferir</numerusform>
            <numerusform>, %n para conferir</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>a área de transferência</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>não é possível abrir %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Ajuda do Sudoku Melvane</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>não é possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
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
        <translation>org. jogador</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>limpar</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>novo sudoku</translation>
    </message>
    <message>
        <source>check</source>
        <translation>verificar</translation>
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
        <translation>modo: novo jogo (Ctrl+1), jogar (Ctrl+2), analisar (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>o sudoku do tabuleiro</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>com seus números</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>com os candidatos</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>uma folha de sudokus novos</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>com as soluções depois</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>sudokus</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>por página</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>visualizar</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>criando sudokus...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>clássico</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>escuro</translation>
    </message>
    <message>
        <source>system</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>inglês (o idioma próprio do programa)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>o idioma da área de trabalho</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>cores</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>o novo idioma vale a partir da próxima abertura</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>destacar o número do cursor</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>marcar números repetidos</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>marcar números contrários à solução</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>mostrar o tempo de jogo</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>manter as edições de candidatos ao apagar</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>mostrar o botão de dica</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>logotipo do Sudoku Melvane</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>abre a página inicial</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>tempo de jogo</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>sudoku anterior</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>próximo sudoku</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>verifica o sudoku e, no modo jogar, seus números</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>refazer</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>colar</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>curto demais</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>não é um sudoku (um byte de número acima de 9)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>arquivo somente leitura</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>nenhuma grade encontrada</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está cortado</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>a imagem não pode ser decodificada</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>a imagem é pequena demais para conter uma grade</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>os números lidos não têm solução</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>os números lidos têm várias soluções</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler o arquivo de sudoku &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>última célula livre</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>single oculto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>single nu</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>candidatos bloqueados (apontando)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>candidatos bloqueados (reivindicando)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>par nu</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>arranha-céu</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>pipa</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing com barbatana</translation>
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
        <translation>trio nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>peixe-espada</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trio oculto</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>peixe-espada com barbatana</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>peixe-espada sashimi</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>peixe-pregado</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>retângulo vazio</translation>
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
        <translation>retângulo único tipo 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>retângulo único tipo 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>retângulo único tipo 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>retângulo único tipo 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quarteto nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>água-viva</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quarteto oculto</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>água-viva com barbatana</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>água-viva sashimi</translation>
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
        <translation>cadeia X</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>ciclo X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>cadeia XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadeia de inferências alternadas</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>cadeia forçada de célula</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>cadeia forçada de unidade</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>tentativa</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloco %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>linhas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colunas %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>blocos %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>o %1 sai de %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 vai em %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1 é a última célula livre de %2, então recebe o %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%1 só pode ir em %2 dentro de %3</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 só pode conter o %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>em %1, o %2 só pode ir em %3, então o resto de %3 o perde: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 contêm só %2 entre elas, então o resto de %3 os perde: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>em %1, %2 só podem ir em %3, então essas células perdem seus outros candidatos: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>em %1, o %2 só pode ir em %3, então o resto dessas linhas o perde: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>em %1, o %2 só pode ir em %3 ou na barbatana %4, então as células dessas linhas que veem a barbatana o perdem: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>em %1 e em %2, o %3 tem dois lugares em cada; %4 e %5 se veem, então %6 ou %7 contém o %3, e %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>em %1, o %2 fica só em %3; com o %2 em %4 ou %5, %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>o pivô %1 vê %2 e %3; seja o que for que o pivô contenha, uma das duas contém o %4, então %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 e %2 contêm só %3, ligadas por %4; uma delas contém o outro número, então %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 não podem terminar contendo só %2: os dois poderiam então trocar, e o sudoku tem uma só solução; então %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>sem o %1 em %2, cada célula livre teria dois candidatos e o sudoku duas soluções; ele tem uma, então %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= um dos dois vale, - não ambos); uma das pontas da cadeia é verdadeira, então %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>em %1, %2 contêm um número a mais que células, assim como %3 em %4; compartilham %5, e um número compartilhado não pode ser verdadeiro nos dois, então um dos dois conjuntos fica travado e %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>qualquer que seja o candidato de %1, os singles que seguem concordam: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>onde quer que o %1 vá em %2, os singles que seguem concordam: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>o sudoku tem várias soluções; uma delas põe o %1 em %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>pôr o %1 em %2 leva a uma contradição, então ele sai dali</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>dica: %1 em %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>dica: %1 em %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>dica: %1 em %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>dica: %1 em %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>dica: %1 com o %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>dica: %1 com o %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>dica: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>dica: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 com o %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>pôr o %1 em %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>tirar %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>o %1 em %2 não está certo</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>o %1 em %2 não confere com a solução do sudoku</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>tire o %1 em %2</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 a 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>colocar um número</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>setas</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>mover o cursor laranja (ao passar de uma borda, volta pela oposta)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Espaço</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>mover o cursor para trás e para frente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>apagar um número (no modo jogar, só os seus)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>no modo analisar, ou com uma dica ou explicação na tela: aplicar a dedução e seguir</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>parar a análise, descartar uma dica, parar uma busca, a criação de um novo sudoku ou a leitura de uma imagem</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tecla</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>ação</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Teclas do Sudoku Melvane</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>abrir um arquivo de sudokus</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>salvar o sudoku</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>a próxima solução, Esc para a busca</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>recalcular os candidatos de cada célula</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>manter só os números iniciais</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>manter os números iniciais e os seus</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>limpar o tabuleiro</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>o sudoku anterior do arquivo</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>o próximo sudoku do arquivo</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>uma dica</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>carregar um sudoku em uma linha da área de transferência, ou ler os números iniciais de uma imagem que esteja nela</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>copiar os números iniciais como uma linha de sudoku</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>o modo %1</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>mostrar os candidatos das células vazias</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>o nível de um novo sudoku</translation>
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
        <translation>praticar: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>nenhum sudoku encontrado para </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= um dos dois vale, - não ambos); sem o %2 em %3 o laço volta e o põe lá, então %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= um dos dois vale, - não ambos); com o %2 em %3 o laço volta e o tira, então %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= um dos dois vale, - não ambos) fecha um laço; em cada elo fraco uma de suas duas células tem o %2, então %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>uso: sudoku-melvane [ARQUIVO-SUDOKU]
      abre a janela, com o arquivo de sudoku ou a coleção indicada, se houver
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
        <translation>  sudoku-melvane --pdf SAIDA.pdf SUDOKU
      grava o sudoku (um arquivo .sdk ou uma linha de 81 caracteres) em uma página
  sudoku-melvane --pdf SAIDA.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      grava N sudokus novos (padrão 1) no nível L (padrão medium), P por página
      (padrão 4), os mesmos de &apos;sudoku-melvane-cli generate&apos; para essa semente,
      com as soluções nas páginas seguintes, se pedido
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>opção desconhecida “%1” (veja --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 informado duas vezes</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>um sudoku de cada vez (“%1”)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf precisa do nome do arquivo a ser gravado</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>não é possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>“%1” não é um arquivo de sudoku nem uma linha de sudoku de 81 caracteres</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>não é possível gerar sudokus de nível “%1” (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count precisa de um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page aceita 1, 2, 4 ou 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed precisa de um número inteiro a partir de 0</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>não é possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>um sudoku ou uma folha de sudokus novos (--level, --count, --per-page, --seed, --solutions), não os dois</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erro de entrada/saída</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>falta o cabeçalho PNG</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>os marcadores JPEG estão danificados</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>falta o cabeçalho de quadro JPEG</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>o cabeçalho BMP está cortado</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>o cabeçalho WebP está cortado</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>o cabeçalho WebP está danificado</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>não é uma imagem em um formato conhecido (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>a imagem não tem tamanho</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>uma imagem animada (use um único quadro dela)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>a imagem é grande demais</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>a leitura da imagem demorou demais</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>o leitor de imagens parou antes de terminar</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>o leitor de imagens não deu resposta</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>um jogo sem os seus dados</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>dados de jogo que não são 81 células</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>81 caracteres entre “1”-“9”, “0” e “.”</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>nenhum jogo no XML</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>o arquivo não contém nenhum</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>uma grade de %1 linhas, não de 9</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>uma linha de %1 caracteres, não de 81</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>uma linha de mais de %1 caracteres</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>a imagem é grande demais (%1 x %2 pixels, no máximo %3 milhões)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>não é possível iniciar o leitor de imagens (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>não é um sudoku (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>sem dica: o sudoku não tem solução</translation>
    </message>
</context>
</TS>
