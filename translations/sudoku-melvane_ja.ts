<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>given</source>
        <translation>初期配置</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>あなたの数字</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>解答で入力</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>、候補</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2：%3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>候補 %1 を発見</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>候補 %1 を削除</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>仮定の数字 %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>仮定で候補がなくなったマス</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>誤り</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>読み取りが不確か、要確認</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>矢印キーでカーソル移動、1〜9 で数字を入力、Delete で消去</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · %3 / %4 ページ</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>問題 %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>解答 %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>ゲームを開く</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>SUDOKU ファイル</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>問題集</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>問題の画像</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>すべての問題と画像</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>すべての問題</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>超上級</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>規格外</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>解なし</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>複数解</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> 解析終了</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>ヒントなし：これ以上は推論できません</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>%1 行目：</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>%1 列目：</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>ブロック %1：</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> マス[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation>（候補が一つだけのマス）</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation>（その候補が入る唯一のマス）</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>候補の不足  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>行[%1] 三マス[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>列[%1] 三マス[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>%1 列目 %2 行目 候補 %3 --&gt; 候補のないマス</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>候補 %1 を否定する理由は見つかりません</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    次へ：&lt;スペース&gt;；終了：&lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>Sudoku-Melvane へようこそ : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>新規入力</translation>
    </message>
    <message>
        <source>play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>次の手……</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>%1 でクリア</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>解析終了</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>解析モードを終了してください</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>プレイモードでのみ使えます</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>解答  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>開きました : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>保存しました : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>貼り付けました</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>元に戻しました</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>やり直しました</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>元に戻す操作はありません</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>やり直す操作はありません</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>検索中……    中止：&lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>検索を中止しました</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>新しい問題：</translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>問題を作成中……</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>唯一解、</translation>
    </message>
    <message>
        <source>, score </source>
        <translation>、スコア </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>クリップボードに問題がありません</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>ゲームを保存できません</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>：デバイスの空き容量がありません</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>：フォルダーが読み取り専用です</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>ゲームを再び保存できました</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>盤面は埋まりましたが、数字が重複しています</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>；あなたの数字のうち %n 個が誤りです</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>；あなたの数字のうち 1 個が誤りです</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>；あなたの数字は今のところ正しいです</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>ゲームは別のウィンドウが保存中です；このウィンドウは保存しません</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>保存されたゲームを読めませんでした；次の名前で退避しました：</translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>ファイルの最初の問題です</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>ファイルの最後の問題です</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>画像を読み取り中……    中止：&lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>画像の読み取りを中止しました</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%1 から初期配置の数字を %n 個読み取りました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>、%n 個は要確認</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Sudoku Melvane ヘルプ</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>画像 %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>解く</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>候補を表示</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>再計算</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>初期状態</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>初期+自分</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>全消去</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>新しい問題</translation>
    </message>
    <message>
        <source>check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>モード：新規入力（Ctrl+1）、プレイ（Ctrl+2）、解析（Ctrl+3）</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>画像ではありません</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>盤面の問題</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>あなたの数字も</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>候補も</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>新しい問題のシート</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>後ろに解答を付ける</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>問題数</translation>
    </message>
    <message>
        <source>level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>1 ページあたり</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>問題を作成中……</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>system</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>英語（プログラム本来の言語）</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>デスクトップの言語</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>新しい言語は次回の起動から反映されます</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>カーソルの数字を強調表示</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>重複した数字に印を付ける</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>解答と違う数字に印を付ける</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>プレイ時間を表示</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>削除時に候補の編集を保持</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>ヒントボタンを表示</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>Sudoku Melvane のロゴ</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>ホームページを開きます</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>プレイ時間</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>前の問題</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>次の問題</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>問題を、プレイモードではあなたの数字もチェックします</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>短すぎます</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>問題ではありません（9 を超える数字のバイトがあります）</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>読み取り専用のファイル</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>盤面が見つかりません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>画像をデコードできません</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>画像が小さすぎて盤面が入りません</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>読み取った数字には解がありません</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>読み取った数字には複数の解があります</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>問題ファイル「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>ヒドゥンシングル</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>ネイキッドシングル</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>ポインティング</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>ボックスライン</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>ネイキッドペア</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>スカイスクレイパー</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>2ストリングカイト</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>フィン付き X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>サシミ X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>ヒドゥンペア</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>ネイキッドトリプル</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>ソードフィッシュ</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>ヒドゥントリプル</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>フィン付きソードフィッシュ</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>サシミソードフィッシュ</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>ターボットフィッシュ</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>エンプティレクタングル</translation>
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
        <translation>ユニークレクタングル タイプ 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>ユニークレクタングル タイプ 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>ユニークレクタングル タイプ 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>ユニークレクタングル タイプ 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>ネイキッドクアッド</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>ジェリーフィッシュ</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>ヒドゥンクアッド</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>フィン付きジェリーフィッシュ</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>サシミジェリーフィッシュ</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>リモートペア</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X チェーン</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X サイクル</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY チェーン</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>交互推論チェーン</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>マス起点の強制チェーン</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>ハウス起点の強制チェーン</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>仮定</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行目 %2 列目</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>%1 番ブロック</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1または%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>%1 番ブロック</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%2から %1 を消す</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%2から %1 を消す</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2の %1</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 が%2に入る</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1は%2の最後の空きマスなので、%3 が入る</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%3の中で %1 が入れるのは%2だけ</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1には %2 しか入らない</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>%1の中で %2 が入れるのは%3だけなので、%3の残りのマスから消える：%4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1には合わせて %2 しか入らないので、%3の残りのマスから消える：%4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>%1の中で %2 が入れるのは%3だけなので、これらのマスのほかの候補が消える：%4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>%1で %2 が入れるのは%3だけなので、それらの列・行の残りのマスから消える：%4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>%1で %2 が入れるのは%3かフィン（%4）だけなので、それらの列・行でフィンが見えるマスから消える：%5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>%1と%2で %3 の入る場所はそれぞれ二つ；%4と%5は互いに見えるので、%6と%7のどちらかが %3 で、%8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>%1では %2 は%3の上にしかない；%2 が%4か%5に入れば、%6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>軸の%1は%2と%3が見える；軸に何が入っても、この二つのどちらかが %4 なので、%5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1と%2はどちらも %3 しか入らず、%4でつながる；どちらかにもう一方の数字が入るので、%5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1が %2 だけになってはいけない：入れ替えられてしまい、問題の解は一つなので；よって%3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>%2に %1 がなければ、空きマスはすべて候補が二つになり問題の解が二つになる；解は一つなので、%3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1（= どちらかが成り立つ、- 両方は成り立たない）；チェーンの端のどちらかが真なので、%2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>%1で%2はマスの数より数字が一つ多く、%4の%3も同様；共通の数字は %5 で、共通の数字が両方で真にはなれないので、どちらかの組が確定し、%6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>%1にどの候補が入っても、続くシングルは一致する：%2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>%2で %1 がどこに入っても、続くシングルは一致する：%3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>問題には複数の解がある；その一つは%2に %1 を入れる</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>%2に %1 を入れると矛盾するので、そこから消える</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>ヒント：%2の%1</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>ヒント：%2の%1</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>ヒント：%2の%1</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>ヒント：%2の%1</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>ヒント：数字 %2 の%1</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>ヒント：数字 %2 の%1</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>ヒント：%1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>ヒント：%1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>数字 %2 の%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>%2に %1 を入れる</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>%2の %1 は正しくない</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>%2の %1 は問題の解と合わない</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>%2の %1 を消す</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1〜9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>数字を入力</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>オレンジのカーソルを移動（端を越えると反対側へ回り込む）</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace、スペース</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>カーソルを前後に移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>数字を消去（プレイモードでは自分の数字のみ）</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>解析モード中、またはヒントや説明の表示中：推論を適用して次へ</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>解析の停止、ヒントの取り消し、検索・新しい問題の作成・画像の読み取りの中止</translation>
    </message>
    <message>
        <source>key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Sudoku Melvane のキー一覧</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>問題ファイルを開く</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>問題を保存</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>次の解答、Esc で検索を中止</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>各マスの候補数字を再計算</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>初期配置の数字だけを残す</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>初期配置の数字と自分の数字を残す</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>盤面を空にする</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>ファイルの前の問題</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>ファイルの次の問題</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>クリップボードから1行の問題を読み込むか、そこにある画像から初期配置の数字を読み取る</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>初期配置の数字を1行の問題としてコピー</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>%1モード</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>空きマスの候補数字を表示</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>新しい問題のレベル</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>このキー一覧</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>練習：</translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>次の問題が見つかりません：</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1（= どちらかが成り立つ、- 両方は成り立たない）；%3に %2 がないとループが戻ってきてそこに %2 を置くので、%4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1（= どちらかが成り立つ、- 両方は成り立たない）；%3に %2 があるとループが戻ってきてそれを消すので、%4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1（= どちらかが成り立つ、- 両方は成り立たない）はループを閉じる；各弱リンクの2マスのどちらかに %2 が入るので、%3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>使い方: sudoku-melvane [問題ファイル]
      ウィンドウを開きます。問題ファイルや問題集を指定すると、それを開きます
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
        <translation>  sudoku-melvane --pdf 出力.pdf 問題
      問題（.sdk ファイルまたは 81 文字の一行）を一ページに書き出します
  sudoku-melvane --pdf 出力.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      レベル L（既定は medium）の新しい問題を N 問（既定は 1）、一ページに P 問（既定は 4）
      書き出します。同じシードの &apos;sudoku-melvane-cli generate&apos; と同じ問題です。
      指定すると、後のページに解答を付けます
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>不明なオプション「%1」（--help を参照）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 が二回指定されています</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>問題は一度に一つだけです（「%1」）</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf には書き込むファイルの名前が必要です</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>「%1」は問題ファイルでも 81 文字の問題行でもありません</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>レベル「%1」の問題は作れません（%2）</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count には 1 から %1 までの整数が必要です</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page に指定できるのは 1、2、4、6 です</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed には 0 以上の整数が必要です</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>問題一つか新しい問題のシート（--level、--count、--per-page、--seed、--solutions）のどちらかで、両方は指定できません</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>デバイスに空き容量がありません</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>PNG ヘッダーがありません</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>JPEG マーカーが壊れています</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>JPEG フレームヘッダーがありません</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>BMP ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>WebP ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>WebP ヘッダーが壊れています</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>対応形式（PNG、JPEG、BMP、WebP）の画像ではありません</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>画像にサイズがありません</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>アニメーション画像です（その中の一コマを渡してください）</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>画像の読み取りに時間がかかりすぎました</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>画像読み取りプログラムが途中で止まりました</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>画像読み取りプログラムから応答がありません</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>データのないゲーム</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>81 マスではないゲームデータ</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>「1」〜「9」、「0」、「.」からなる 81 文字</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>XML にゲームがありません</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>ファイルに一つもありません</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>グリッドが 9 行ではなく %1 行です</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>行が 81 文字ではなく %1 文字です</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>%1 文字を超える行</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>画像が大きすぎます（%1 x %2 ピクセル、上限 %3 百万）</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>画像読み取りプログラムを起動できません（%1）</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>問題ではありません（%1）</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>ヒントなし：問題には解がありません</translation>
    </message>
</context>
</TS>
