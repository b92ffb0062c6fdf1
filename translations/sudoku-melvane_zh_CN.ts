<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>given</source>
        <translation>已知数</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>你填的</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>求解所填</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>，候选数</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>找到候选数 %1</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>删去候选数 %1</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>试数 %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>试数后无候选数</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>识别不确定，请检查</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>方向键移动光标，1 到 9 填入数字，Delete 删除</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · 第 %3 页，共 %4 页</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>题目 %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>答案 %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>打开游戏</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>SUDOKU 文件</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>题集</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>题目图片</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>所有题目和图片</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>所有题目</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>极难</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>骨灰级</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>多解</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>已解出</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> 分析结束</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>没有提示：无法再推出任何结论</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>第 %1 行：</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>第 %1 列：</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>第 %1 宫：</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> 格[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation>（只有一个候选数的格）</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation>（该候选数唯一的格）</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>缺少候选数  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>行[%1] 三格[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>列[%1] 三格[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>第 %1 列 第 %2 行 候选数 %3 --&gt; 出现无候选数的格</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>找不到排除候选数 %1 的理由</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    下一步：&lt;空格&gt;；退出：&lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>欢迎使用 Sudoku-Melvane : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>play</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>下一步……</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>用时 %1 解出</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>分析结束</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>请先退出分析模式</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>只能在游戏模式下使用</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>解  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>已打开 : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>已保存 : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>已重做</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>正在搜索……    停止：&lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>搜索已停止</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>新题目：</translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>正在生成题目……</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>唯一解，</translation>
    </message>
    <message>
        <source>, score </source>
        <translation>，分数 </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>剪贴板中没有题目</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>无法保存游戏</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>：设备空间不足</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>：文件夹为只读</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>游戏又能保存了</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>盘面已满，但有数字重复</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>；你填的数字中有 %n 个错误</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>；你填的数字中有 1 个错误</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>；你填的数字目前都正确</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>游戏由另一个窗口保存；本窗口不保存</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>保存的游戏无法读取；已另存为 </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>文件中的第一道题</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>文件中的最后一道题</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>正在识别图片……    停止：&lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>已放弃识别图片</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>从 %1 读出 %n 个已知数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>，%n 个需要检查</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Sudoku Melvane 帮助</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>无法读取图片 %1：%2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>求解</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>显示候选数</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重算</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>原题</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>原题+玩家</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>新题目</translation>
    </message>
    <message>
        <source>check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>模式：新游戏（Ctrl+1），游戏（Ctrl+2），分析（Ctrl+3）</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是图片</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>盘面上的题目</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>包括你填的数字</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>包括候选数</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>一页新题目</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>后附答案</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>题目数</translation>
    </message>
    <message>
        <source>level</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>正在生成题目……</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>英语（程序本身的语言）</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>桌面的语言</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>新语言在下次启动时生效</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>高亮光标处的数字</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>标出重复的数字</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>标出与答案不符的数字</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>显示游戏时间</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>删除数字时保留候选数的修改</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>显示提示按钮</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>Sudoku Melvane 标志</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>打开主页</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>上一道题</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>下一道题</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>检查题目，游戏模式下也检查你填的数字</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>太短</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>不是数独题目（有大于 9 的数字字节）</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>太大</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>只读文件</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>没有找到盘面</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>无法解码图片</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>图片太小，容纳不下盘面</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>识别出的数字无解</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>识别出的数字有多个解</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>无法读取题目文件“%1”：%2。</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>唯一空格</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>隐性唯一</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>唯一余数</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>区块摒除（宫对行列）</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>区块摒除（行列对宫）</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>显性数对</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>摩天楼</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>双线风筝</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>鳍鱼 X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>退化鳍鱼 X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>隐性数对</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>显性三数组</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>剑鱼</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>隐性三数组</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>鳍鱼剑鱼</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>退化鳍鱼剑鱼</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>多宝鱼</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>空矩形</translation>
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
        <translation>唯一矩形 类型 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>唯一矩形 类型 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>唯一矩形 类型 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>唯一矩形 类型 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>显性四数组</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>水母</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>隐性四数组</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>鳍鱼水母</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>退化鳍鱼水母</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>远程数对</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X 链</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X 环</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY 链</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>交替推理链</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>单元格强制链</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>区域强制链</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>试数</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>第 %1 宫</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>第 %1 宫</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>从%2删去 %1</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>从%2删去 %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2的 %1</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 填入%2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1是%2的最后一个空格，所以填 %3</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>在%3中，%1 只能填在%2</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1只能填 %2</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>在%1中，%2 只能在%3，所以%3的其余格删去它：%4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1之间只有 %2，所以%3的其余格删去它们：%4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>在%1中，%2 只能在%3，所以这些格删去其他候选数：%4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>在%1中，%2 只能在%3，所以这些行列的其余格删去它：%4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>在%1中，%2 只能在%3或鳍%4，所以这些行列中能看到鳍的格删去它：%5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>在%1和%2中，%3 各只有两个位置；%4和%5互相可见，所以%6和%7之一为 %3，并且%8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>在%1中，%2 只在%3上；%2 在%4或%5时，%6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>枢纽%1看到%2和%3；无论枢纽填什么，这两格之一为 %4，所以%5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1和%2都只有 %3，由%4相连；其中之一为另一个数字，所以%5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1不能最后只剩 %2：那样两者可以互换，而题目只有一个解；所以%3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>若%2没有 %1，每个空格都会有两个候选数，题目就有两个解；它只有一个，所以%3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1（= 两者之一成立，- 不能同时成立）；链的一端为真，所以%2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>在%1中，%2的数字比格数多一个，%4中的%3也是如此；它们共有 %5，共有的数字不能在两边同时为真，所以两组之一被锁定，并且%6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>无论%1取哪个候选数，随后的唯一数都一致：%2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>无论 %1 在%2中填在哪里，随后的唯一数都一致：%3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>题目有多个解；其中一个在%2填 %1</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>在%2填 %1 会导致矛盾，所以删去它</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>提示：%2的%1</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>提示：%2的%1</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>提示：%2处的%1</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>提示：%2处的%1</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>提示：数字 %2 的%1</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>提示：数字 %2 的%1</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>数字 %2 的%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>在%2填入 %1</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>%2的 %1 不对</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>%2的 %1 与题目的解不符</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>去掉%2的 %1</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 到 9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>填入数字</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>移动橙色光标（越过边缘从另一侧出现）</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace、空格</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>光标后退、前进</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>删除数字（游戏模式下只删除你填的）</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>分析模式下，或显示提示或说明时：应用这一步推理并继续</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>停止分析、放弃提示，或停止搜索、生成新题、读取图片</translation>
    </message>
    <message>
        <source>key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Sudoku Melvane 按键</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>打开题目文件</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>保存题目</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>下一个解，Esc 停止搜索</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>重新计算每格的候选数</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>只保留已知数</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>保留已知数和你填的数字</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>清空盘面</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>文件中的上一道题</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>文件中的下一道题</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>从剪贴板载入一行题目，或读取剪贴板中图片的已知数</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>把已知数复制为一行题目</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>%1模式</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>显示空格的候选数</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>新题的难度</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>本按键列表</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>练习：</translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>找不到题目：</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1（= 两者之一成立，- 不能同时成立）；若%3不是 %2，环会绕回来把 %2 放到那里，所以%4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1（= 两者之一成立，- 不能同时成立）；若%3是 %2，环会绕回来把它删去，所以%4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1（= 两者之一成立，- 不能同时成立）构成闭环；每条弱链的两格中有一格是 %2，所以%3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>用法: sudoku-melvane [题目文件]
      打开窗口；若指定了题目文件或题集，则打开它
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
        <translation>  sudoku-melvane --pdf 输出.pdf 题目
      把题目（.sdk 文件或 81 个字符的一行）写在一页上
  sudoku-melvane --pdf 输出.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      写出 N 道新题目（默认 1 道），级别 L（默认 medium），每页 P 道（默认 4 道），
      与 &apos;sudoku-melvane-cli generate&apos; 用同一种子生成的题目相同，
      需要时在其后的页上附答案
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>未知选项“%1”（参见 --help）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 给出了两次</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>一次只能一道题目（“%1”）</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf 需要要写入的文件名</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>“%1”既不是题目文件，也不是 81 个字符的题目行</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>无法生成“%1”级别的题目（%2）</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count 需要 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page 只接受 1、2、4 或 6</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed 需要大于或等于 0 的整数</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>一道题目或一页新题目（--level、--count、--per-page、--seed、--solutions），不能同时指定</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>符号链接层数过多</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>缺少 PNG 文件头</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>JPEG 标记已损坏</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>缺少 JPEG 帧头</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>BMP 文件头不完整</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>WebP 文件头不完整</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>WebP 文件头已损坏</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>不是已知格式的图片（PNG、JPEG、BMP、WebP）</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>图片没有尺寸</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>动画图片（请只给出其中一帧）</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>图片太大</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>读取图片耗时过长</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>图片读取程序未完成就停止了</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>图片读取程序没有给出结果</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>没有数据的游戏</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>游戏数据不是 81 格</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>应为 81 个由“1”-“9”、“0”和“.”组成的字符</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>XML 中没有游戏</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>文件中一个也没有</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>网格有 %1 行，而不是 9 行</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>一行有 %1 个字符，而不是 81 个</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>一行超过 %1 个字符</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>图片太大（%1 x %2 像素，最多 %3 百万）</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>无法启动图片读取程序（%1）</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>不是题目（%1）</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>没有提示：题目无解</translation>
    </message>
</context>
</TS>
