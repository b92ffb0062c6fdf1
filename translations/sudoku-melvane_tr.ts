<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Sudoku</name>
    <message>
        <source>row %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>verilen</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>sizin</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>a digit the solve command wrote</comment>
        <translation>çözümden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>, options</source>
        <translation>, adaylar</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>option %1 found</source>
        <translation>aday %1 bulundu</translation>
    </message>
    <message>
        <source>option %1 removed</source>
        <translation>aday %1 silindi</translation>
    </message>
    <message>
        <source>trial digit %1</source>
        <translation>deneme rakamı %1</translation>
    </message>
    <message>
        <source>emptied by the trial</source>
        <translation>deneme ile boşaldı</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>tekrarlanan</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>read unsurely, to check</source>
        <translation>emin olmadan okundu, kontrol edin</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tahta</translation>
    </message>
    <message>
        <source>arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it</source>
        <translation>ok tuşları imleci taşır, 1-9 rakam girer, Delete siler</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Bulmaca</translation>
    </message>
    <message>
        <source>%1 %2 · page %3 of %4</source>
        <translation>%1 %2 · sayfa %3 / %4</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2</source>
        <translation>Bulmaca %1 · %2</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Çözüm %1</translation>
    </message>
    <message>
        <source>spel openen</source>
        <translation>oyun aç</translation>
    </message>
    <message>
        <source>spel opslaan</source>
        <translation>oyunu kaydet</translation>
    </message>
    <message>
        <source>SUDOKU file</source>
        <translation>SUDOKU dosyası</translation>
    </message>
    <message>
        <source>puzzle collections</source>
        <translation>bulmaca koleksiyonları</translation>
    </message>
    <message>
        <source>pictures of a puzzle</source>
        <translation>bulmaca resimleri</translation>
    </message>
    <message>
        <source>all puzzles and pictures</source>
        <translation>tüm bulmacalar ve resimler</translation>
    </message>
    <message>
        <source>all puzzles</source>
        <translation>tüm bulmacalar</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>kolay</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>zor</translation>
    </message>
    <message>
        <source>fiendish</source>
        <translation>şeytani</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>aşırı zor</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>çözüm yok</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>birden çok çözüm</translation>
    </message>
    <message>
        <source>game solved</source>
        <translation>oyun çözüldü</translation>
    </message>
    <message>
        <source> analyse ended</source>
        <translation> analiz bitti</translation>
    </message>
    <message>
        <source>no hint: nothing more can be deduced</source>
        <translation>ipucu yok: daha fazla çıkarım yapılamıyor</translation>
    </message>
    <message>
        <source>row %1:</source>
        <translation>satır %1:</translation>
    </message>
    <message>
        <source>column %1:</source>
        <translation>sütun %1:</translation>
    </message>
    <message>
        <source>group %1:</source>
        <translation>kutu %1:</translation>
    </message>
    <message>
        <source> Fields[%1]</source>
        <translation> Hücreler[%1]</translation>
    </message>
    <message>
        <source> (field with single option)</source>
        <translation> (tek adaylı hücre)</translation>
    </message>
    <message>
        <source> (only field for option)</source>
        <translation> (aday için tek hücre)</translation>
    </message>
    <message>
        <source>missing options  %1</source>
        <translation>eksik adaylar  %1</translation>
    </message>
    <message>
        <source>row[%1] triple[%2]</source>
        <translation>satır[%1] üçlü[%2]</translation>
    </message>
    <message>
        <source>column[%1] triple[%2]</source>
        <translation>sütun[%1] üçlü[%2]</translation>
    </message>
    <message>
        <source>column %1 row %2 option %3 --&gt; zero option field</source>
        <translation>sütun %1 satır %2 aday %3 --&gt; adaysız hücre</translation>
    </message>
    <message>
        <source>no reason found against option %1</source>
        <translation>aday %1 için karşı neden bulunamadı</translation>
    </message>
    <message>
        <source>    next: &lt;spacebar&gt;; exit:&lt;escape&gt;</source>
        <translation>    ileri: &lt;boşluk&gt;; çıkış: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>welcome at the Sudoku-Melvane : </source>
        <translation>Sudoku-Melvane&apos;e hoş geldiniz : </translation>
    </message>
    <message>
        <source>new game</source>
        <translation>yeni oyun</translation>
    </message>
    <message>
        <source>play</source>
        <translation>oyna</translation>
    </message>
    <message>
        <source>analyse</source>
        <translation>analiz</translation>
    </message>
    <message>
        <source>next move...</source>
        <translation>sıradaki hamle...</translation>
    </message>
    <message>
        <source>game solved in %1</source>
        <translation>oyun %1 sürede çözüldü</translation>
    </message>
    <message>
        <source>analyse ended</source>
        <translation>analiz bitti</translation>
    </message>
    <message>
        <source>exit analyse mode</source>
        <translation>analiz kipinden çıkın</translation>
    </message>
    <message>
        <source>only allowed in PLAY mode</source>
        <translation>yalnızca OYNA kipinde izinli</translation>
    </message>
    <message>
        <source>solution  </source>
        <translation>çözüm  </translation>
    </message>
    <message>
        <source>opened : </source>
        <translation>açıldı : </translation>
    </message>
    <message>
        <source>saved : </source>
        <translation>kaydedildi : </translation>
    </message>
    <message>
        <source>read error</source>
        <translation>okuma hatası</translation>
    </message>
    <message>
        <source>saving failed</source>
        <translation>kaydetme başarısız</translation>
    </message>
    <message>
        <source>pasted</source>
        <translation>yapıştırıldı</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>kopyalandı</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>geri alındı</translation>
    </message>
    <message>
        <source>redone</source>
        <translation>yinelendi</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>geri alınacak bir şey yok</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>yinelenecek bir şey yok</translation>
    </message>
    <message>
        <source>searching...    stop: &lt;escape&gt;</source>
        <translation>aranıyor...    dur: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>search stopped</source>
        <translation>arama durduruldu</translation>
    </message>
    <message>
        <source>new puzzle: </source>
        <translation>yeni bulmaca: </translation>
    </message>
    <message>
        <source>making a puzzle...</source>
        <translation>bulmaca hazırlanıyor...</translation>
    </message>
    <message>
        <source>unique solution, </source>
        <translation>tek çözüm, </translation>
    </message>
    <message>
        <source>, score </source>
        <translation>, puan </translation>
    </message>
    <message>
        <source>no puzzle on the clipboard</source>
        <translation>panoda bulmaca yok</translation>
    </message>
    <message>
        <source>the game cannot be saved</source>
        <translation>oyun kaydedilemiyor</translation>
    </message>
    <message>
        <source>: no space left on the device</source>
        <translation>: aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>: the folder is read-only</source>
        <translation>: klasör salt okunur</translation>
    </message>
    <message>
        <source>the game is saved again</source>
        <translation>oyun yeniden kaydediliyor</translation>
    </message>
    <message>
        <source>board full, but a digit repeats</source>
        <translation>tahta dolu, ama bir rakam tekrarlanıyor</translation>
    </message>
    <message numerus="yes">
        <source>; %n of your digits are wrong</source>
        <translation>
            <numerusform>; rakamlarınızdan %n tanesi yanlış</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of your digits is wrong</source>
        <translation>; rakamlarınızdan 1 tanesi yanlış</translation>
    </message>
    <message>
        <source>; your digits are right so far</source>
        <translation>; rakamlarınız şimdilik doğru</translation>
    </message>
    <message>
        <source>the game is kept by another window; this one is not kept</source>
        <translation>oyunu başka bir pencere tutuyor; bu pencere kaydedilmiyor</translation>
    </message>
    <message>
        <source>the kept game could not be read; it was put aside as </source>
        <translation>saklanan oyun okunamadı; şu adla kenara kondu: </translation>
    </message>
    <message>
        <source>the first puzzle of the file</source>
        <translation>dosyanın ilk bulmacası</translation>
    </message>
    <message>
        <source>the last puzzle of the file</source>
        <translation>dosyanın son bulmacası</translation>
    </message>
    <message>
        <source>reading the picture...    stop: &lt;escape&gt;</source>
        <translation>resim okunuyor...    dur: &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>reading the picture given up</source>
        <translation>resmin okunması bırakıldı</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read from %1</source>
        <translation>
            <numerusform>%1 dosyasından %n verilen rakam okundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n to check</source>
        <translation>
            <numerusform>, %n tanesi kontrol edilmeli</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>pano</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 açılamıyor</translation>
    </message>
    <message>
        <source>Sudoku Melvane help</source>
        <translation>Sudoku Melvane yardımı</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>%1 resmi okunamıyor: %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aç</translation>
    </message>
    <message>
        <source>save</source>
        <translation>kaydet</translation>
    </message>
    <message>
        <source>help</source>
        <translation>yardım</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>çöz</translation>
    </message>
    <message>
        <source>show options</source>
        <translation>adayları göster</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>yenile</translation>
    </message>
    <message>
        <source>origininal</source>
        <translation>orijinal</translation>
    </message>
    <message>
        <source>org. player</source>
        <translation>org. oyuncu</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>temizle</translation>
    </message>
    <message>
        <source>new puzzle</source>
        <translation>yeni bulmaca</translation>
    </message>
    <message>
        <source>check</source>
        <translation>kontrol</translation>
    </message>
    <message>
        <source>print</source>
        <translation>yazdır</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ayarlar</translation>
    </message>
    <message>
        <source>mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)</source>
        <translation>kip: yeni oyun (Ctrl+1), oyna (Ctrl+2), analiz (Ctrl+3)</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>resim değil</translation>
    </message>
    <message>
        <source>the puzzle on the board</source>
        <translation>tahtadaki bulmaca</translation>
    </message>
    <message>
        <source>with your digits</source>
        <translation>rakamlarınızla</translation>
    </message>
    <message>
        <source>with the options</source>
        <translation>adaylarla</translation>
    </message>
    <message>
        <source>a sheet of new puzzles</source>
        <translation>yeni bulmacalardan bir sayfa</translation>
    </message>
    <message>
        <source>with the solutions after them</source>
        <translation>ardından çözümleriyle</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>bulmaca</translation>
    </message>
    <message>
        <source>level</source>
        <translation>seviye</translation>
    </message>
    <message>
        <source>on a page</source>
        <translation>sayfa başına</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>önizleme</translation>
    </message>
    <message>
        <source>making puzzles...</source>
        <translation>bulmacalar hazırlanıyor...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>iptal</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klasik</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>koyu</translation>
    </message>
    <message>
        <source>system</source>
        <translation>sistem</translation>
    </message>
    <message>
        <source>English (the program&apos;s own)</source>
        <translation>İngilizce (programın kendi dili)</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>masaüstünün dili</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>renkler</translation>
    </message>
    <message>
        <source>language</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>a new language shows at the next start</source>
        <translation>yeni dil bir sonraki açılışta geçerli olur</translation>
    </message>
    <message>
        <source>highlight the cursor&apos;s digit</source>
        <translation>imleçteki rakamı vurgula</translation>
    </message>
    <message>
        <source>mark repeated digits</source>
        <translation>tekrarlanan rakamları işaretle</translation>
    </message>
    <message>
        <source>mark digits against the solution</source>
        <translation>çözüme uymayan rakamları işaretle</translation>
    </message>
    <message>
        <source>show the time played</source>
        <translation>oyun süresini göster</translation>
    </message>
    <message>
        <source>keep option edits when deleting</source>
        <translation>silerken aday düzenlemelerini koru</translation>
    </message>
    <message>
        <source>show the hint button</source>
        <translation>ipucu düğmesini göster</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>kip</translation>
    </message>
    <message>
        <source>Sudoku Melvane logo</source>
        <translation>Sudoku Melvane logosu</translation>
    </message>
    <message>
        <source>opens the home page</source>
        <translation>ana sayfayı açar</translation>
    </message>
    <message>
        <source>time played</source>
        <translation>oyun süresi</translation>
    </message>
    <message>
        <source>previous puzzle</source>
        <translation>önceki bulmaca</translation>
    </message>
    <message>
        <source>next puzzle</source>
        <translation>sonraki bulmaca</translation>
    </message>
    <message>
        <source>check the puzzle, and your digits in play mode</source>
        <translation>bulmacayı, oyna kipinde rakamlarınızı da denetler</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>geri al</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>yinele</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>ipucu</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>yapıştır</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopyala</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin verilmedi</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>çok kısa</translation>
    </message>
    <message>
        <source>not a puzzle (a digit byte above 9)</source>
        <translation>bulmaca değil (9&apos;dan büyük bir rakam baytı)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>çok büyük</translation>
    </message>
    <message>
        <source>read-only file</source>
        <translation>salt okunur dosya</translation>
    </message>
    <message>
        <source>no grid found</source>
        <translation>ızgara bulunamadı</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>dosya yarıda kesilmiş</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>dosya çok büyük</translation>
    </message>
    <message>
        <source>the picture cannot be decoded</source>
        <translation>resim çözülemiyor</translation>
    </message>
    <message>
        <source>the picture is too small to hold a grid</source>
        <translation>resim bir ızgara için çok küçük</translation>
    </message>
    <message>
        <source>the digits read have no solution</source>
        <translation>okunan rakamların çözümü yok</translation>
    </message>
    <message>
        <source>the digits read have several solutions</source>
        <translation>okunan rakamların birden çok çözümü var</translation>
    </message>
    <message>
        <source>Cannot read the puzzle file &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; bulmaca dosyası okunamıyor: %2.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>son boş hücre</translation>
    </message>
    <message>
        <source>hidden single</source>
        <translation>gizli tekli</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>tek aday</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>kilitli adaylar (işaret eden)</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>kilitli adaylar (sahiplenen)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>çıplak çift</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <translation>gökdelen</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>uçurtma</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>yüzgeçli X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>sashimi X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>gizli çift</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>çıplak üçlü</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>kılıç balığı</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>gizli üçlü</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>yüzgeçli kılıç balığı</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>sashimi kılıç balığı</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <translation>kalkan balığı</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>boş dikdörtgen</translation>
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
        <translation>benzersiz dikdörtgen tip 1</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <translation>benzersiz dikdörtgen tip 2</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <translation>benzersiz dikdörtgen tip 3</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <translation>benzersiz dikdörtgen tip 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>çıplak dörtlü</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>denizanası</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>gizli dörtlü</translation>
    </message>
    <message>
        <source>finned Jellyfish</source>
        <translation>yüzgeçli denizanası</translation>
    </message>
    <message>
        <source>sashimi Jellyfish</source>
        <translation>sashimi denizanası</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>uzak çift</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-zinciri</translation>
    </message>
    <message>
        <source>X-cycle</source>
        <translation>X-döngüsü</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-zinciri</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>değişen çıkarım zinciri</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>hücreden zorlama zinciri</translation>
    </message>
    <message>
        <source>house forcing chain</source>
        <translation>birimden zorlama zinciri</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>deneme</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>hücre r%1c%2</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>kutu %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>satırlar %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>sütunlar %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>kutular %1</translation>
    </message>
    <message>
        <source>%1 is removed from %2</source>
        <translation>%1 silinir: %2</translation>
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
        <translation>%1 yerleşir: %2</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it takes %3</source>
        <translation>%1, “%2” biriminin son boş hücresi, bu yüzden %3 alır</translation>
    </message>
    <message>
        <source>%1 can only go in %2 within %3</source>
        <translation>%3: %1 yalnızca şuraya gidebilir: %2</translation>
    </message>
    <message>
        <source>%1 can only hold %2</source>
        <translation>%1 yalnızca %2 alabilir</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of %3 loses it: %4</source>
        <translation>%1: %2 yalnızca “%3” ile kesişimde olabilir, bu yüzden “%3” biriminin geri kalanı onu kaybeder: %4</translation>
    </message>
    <message>
        <source>%1 hold only %2 between them, so the rest of %3 loses them: %4</source>
        <translation>%1 birlikte yalnızca %2 tutar, bu yüzden “%3” biriminin geri kalanı bunları kaybeder: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so these cells lose their other candidates: %4</source>
        <translation>%1: %2 yalnızca şuralarda olabilir: %3, bu yüzden bu hücreler diğer adaylarını kaybeder: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3, so the rest of those lines loses it: %4</source>
        <translation>%1: %2 yalnızca şuralarda olabilir: %3, bu yüzden bu çizgilerin geri kalanı onu kaybeder: %4</translation>
    </message>
    <message>
        <source>in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines that see the fin lose it: %5</source>
        <translation>%1: %2 yalnızca şuralarda veya yüzgeçte (%4) olabilir: %3, bu yüzden bu çizgilerin yüzgeci gören hücreleri onu kaybeder: %5</translation>
    </message>
    <message>
        <source>in %1 and in %2, %3 has two places each; %4 and %5 see each other, so one of %6 and %7 holds %3, and %8</source>
        <translation>“%1” ve “%2”: %3 her birinde iki yerde olabilir; %4 ve %5 birbirini görür, bu yüzden %6 veya %7 %3 tutar ve %8</translation>
    </message>
    <message>
        <source>in %1, %2 lies only on %3; with %2 in %4 or %5, %6</source>
        <translation>“%1”: %2 yalnızca şu çizgilerde: %3; %2, %4 veya %5 içinde olursa %6</translation>
    </message>
    <message>
        <source>the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two holds %4, so %5</source>
        <translation>pivot (%1) şu hücreleri görür: %2 ve %3; pivot ne tutarsa tutsun, bu ikisinden biri %4 tutar, bu yüzden %5</translation>
    </message>
    <message>
        <source>%1 and %2 both hold only %3, joined by %4; one of them holds the other digit, so %5</source>
        <translation>%1 ve %2 yalnızca %3 tutar, %4 ile bağlıdır; biri diğer rakamı tutar, bu yüzden %5</translation>
    </message>
    <message>
        <source>%1 must not end up holding only %2: the two could then swap, and the puzzle has one solution; so %3</source>
        <translation>%1 yalnızca %2 ile kalmamalı: ikisi yer değiştirebilirdi, oysa bulmacanın tek çözümü var; bu yüzden %3</translation>
    </message>
    <message>
        <source>without %1 in %2, every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so %3</source>
        <translation>%1 (%2) olmasaydı her boş hücrede iki aday olur ve bulmacanın iki çözümü olurdu; bir çözümü var, bu yüzden %3</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); one of the chain&apos;s ends is true, so %2</source>
        <translation>%1 (= ikisinden biri doğru, - ikisi birden değil); zincirin uçlarından biri doğru, bu yüzden %2</translation>
    </message>
    <message>
        <source>in %1, %2 hold one digit more than cells, as do %3 in %4; they share %5, and one shared digit cannot be true in both, so one of the two sets is locked and %6</source>
        <translation>“%1”: %2 hücre sayısından bir fazla rakam tutar, “%4” içindeki %3 de öyle; ortak rakamlar: %5, ve ortak bir rakam ikisinde birden doğru olamaz, bu yüzden iki kümeden biri kilitlenir ve %6</translation>
    </message>
    <message>
        <source>whichever candidate %1 takes, the singles that follow agree: %2</source>
        <translation>%1 hangi adayı alırsa alsın, ardından gelen tekliler aynı sonucu verir: %2</translation>
    </message>
    <message>
        <source>wherever %1 goes in %2, the singles that follow agree: %3</source>
        <translation>%1, “%2” içinde nereye giderse gitsin, ardından gelen tekliler aynı sonucu verir: %3</translation>
    </message>
    <message>
        <source>the puzzle has several solutions; one of them puts %1 in %2</source>
        <translation>bulmacanın birden çok çözümü var; birinde %1 şurada: %2</translation>
    </message>
    <message>
        <source>putting %1 in %2 leads to a contradiction, so it is removed there</source>
        <translation>%1 (%2) bir çelişkiye götürür, bu yüzden orada silinir</translation>
    </message>
    <message>
        <source>hint: an %1 in %2</source>
        <translation>ipucu: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 in %2</source>
        <translation>ipucu: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 at %2</source>
        <translation>ipucu: %1 — %2</translation>
    </message>
    <message>
        <source>hint: a %1 at %2</source>
        <translation>ipucu: %1 — %2</translation>
    </message>
    <message>
        <source>hint: an %1 on %2</source>
        <translation>ipucu: %1, rakam %2</translation>
    </message>
    <message>
        <source>hint: a %1 on %2</source>
        <translation>ipucu: %1, rakam %2</translation>
    </message>
    <message>
        <source>hint: an %1</source>
        <translation>ipucu: %1</translation>
    </message>
    <message>
        <source>hint: a %1</source>
        <translation>ipucu: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1, rakam %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>put %1 in %2</source>
        <translation>%1 koy: %2</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>sil: %1</translation>
    </message>
    <message>
        <source>the %1 in %2 is not right</source>
        <translation>%1 rakamı (%2) doğru değil</translation>
    </message>
    <message>
        <source>the %1 in %2 does not agree with the puzzle&apos;s solution</source>
        <translation>%1 rakamı (%2) bulmacanın çözümüyle uyuşmuyor</translation>
    </message>
    <message>
        <source>take out the %1 in %2</source>
        <translation>%1 rakamını (%2) çıkarın</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1-9</translation>
    </message>
    <message>
        <source>enter a digit</source>
        <translation>rakam gir</translation>
    </message>
    <message>
        <source>cursor keys</source>
        <translation>ok tuşları</translation>
    </message>
    <message>
        <source>move the orange cursor (wrapping around the board)</source>
        <translation>turuncu imleci taşı (kenardan çıkınca karşı kenardan girer)</translation>
    </message>
    <message>
        <source>Backspace, Space</source>
        <translation>Backspace, Boşluk</translation>
    </message>
    <message>
        <source>move the cursor back and on</source>
        <translation>imleci geri ve ileri taşı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>remove a digit (in play mode only your own)</source>
        <translation>rakam sil (oyna kipinde yalnızca kendi rakamlarınızı)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>in analyse mode, or with a hint or an explanation shown: apply the deduction and go on</source>
        <translation>analiz kipinde ya da bir ipucu veya açıklama gösterilirken: çıkarımı uygula ve devam et</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>stop the analysis, drop a hint, stop a search, a new puzzle being made or a picture being read</source>
        <translation>analizi durdur, ipucunu kaldır, aramayı, yeni bulmaca üretimini ya da resim okumayı durdur</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tuş</translation>
    </message>
    <message>
        <source>what it does</source>
        <translation>işlev</translation>
    </message>
    <message>
        <source>Sudoku Melvane keys</source>
        <translation>Sudoku Melvane tuşları</translation>
    </message>
    <message>
        <source>open a puzzle file</source>
        <translation>bulmaca dosyası aç</translation>
    </message>
    <message>
        <source>save the puzzle</source>
        <translation>bulmacayı kaydet</translation>
    </message>
    <message>
        <source>the next solution, Escape stops the search</source>
        <translation>sonraki çözüm, Esc aramayı durdurur</translation>
    </message>
    <message>
        <source>work out every cell&apos;s options again</source>
        <translation>her hücrenin adaylarını yeniden hesapla</translation>
    </message>
    <message>
        <source>keep only the given digits</source>
        <translation>yalnızca verilen rakamları bırak</translation>
    </message>
    <message>
        <source>keep the given digits and yours</source>
        <translation>verilen rakamları ve sizinkileri bırak</translation>
    </message>
    <message>
        <source>empty the board</source>
        <translation>tahtayı temizle</translation>
    </message>
    <message>
        <source>the file&apos;s previous puzzle</source>
        <translation>dosyanın önceki bulmacası</translation>
    </message>
    <message>
        <source>the file&apos;s next puzzle</source>
        <translation>dosyanın sonraki bulmacası</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>bir ipucu</translation>
    </message>
    <message>
        <source>load a puzzle line from the clipboard, or read the givens of a picture on it</source>
        <translation>panodan tek satırlık bir bulmaca yükle ya da panodaki resmin verilen rakamlarını oku</translation>
    </message>
    <message>
        <source>copy the givens as one puzzle line</source>
        <translation>verilen rakamları tek bulmaca satırı olarak kopyala</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>%1 kipi</translation>
    </message>
    <message>
        <source>show the options of the empty cells</source>
        <translation>boş hücrelerin adaylarını göster</translation>
    </message>
    <message>
        <source>the level of a new puzzle</source>
        <translation>yeni bulmacanın seviyesi</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>tuşlar</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>bu tuş listesi</translation>
    </message>
    <message>
        <source>practise: </source>
        <translation>alıştırma: </translation>
    </message>
    <message>
        <source>no puzzle found for </source>
        <translation>şunun için bulmaca bulunamadı: </translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); without %2 in %3 the loop comes back and puts it there, so %4</source>
        <translation>%1 (= ikisinden biri doğru, - ikisi birden değil); %2 olmadan (%3) döngü geri gelir ve onu oraya koyar, bu yüzden %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both); with %2 in %3 the loop comes back and takes it out, so %4</source>
        <translation>%1 (= ikisinden biri doğru, - ikisi birden değil); %2 ile (%3) döngü geri gelir ve onu çıkarır, bu yüzden %4</translation>
    </message>
    <message>
        <source>%1 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells holds %2, so %3</source>
        <translation>%1 (= ikisinden biri doğru, - ikisi birden değil) bir döngü kapatır; her zayıf bağda iki hücreden biri %2 içerir, bu yüzden %3</translation>
    </message>
    <message>
        <source>usage: sudoku-melvane [PUZZLE-FILE]
      opens the window, with the puzzle file or collection when one is named
%1  sudoku-melvane --help | --version
</source>
        <translation>kullanım: sudoku-melvane [BULMACA-DOSYASI]
      pencereyi açar, bir bulmaca dosyası ya da derleme verildiyse onunla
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
        <translation>  sudoku-melvane --pdf ÇIKTI.pdf BULMACA
      bulmacayı (bir .sdk dosyası ya da 81 karakterlik bir satır) tek sayfaya yazar
  sudoku-melvane --pdf ÇIKTI.pdf [--level L] [--count N] [--per-page 1|2|4|6]
                 [--seed S] [--solutions]
      L düzeyinde (varsayılan medium) N yeni bulmaca (varsayılan 1) yazar, sayfa başına P
      (varsayılan 4); o tohum için &apos;sudoku-melvane-cli generate&apos; ile aynı bulmacalar,
      istenirse çözümleri sonraki sayfalarda
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>bilinmeyen seçenek &apos;%1&apos; (bkz. --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 bir değer gerektirir</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 iki kez verildi</translation>
    </message>
    <message>
        <source>one puzzle at a time (&apos;%1&apos;)</source>
        <translation>bir seferde tek bulmaca (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write</source>
        <translation>--pdf yazılacak dosyanın adını gerektirir</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; okunamıyor: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a puzzle file nor an 81-character puzzle line</source>
        <translation>&apos;%1&apos; ne bir bulmaca dosyası ne de 81 karakterlik bir bulmaca satırı</translation>
    </message>
    <message>
        <source>cannot generate &apos;%1&apos; puzzles (%2)</source>
        <translation>&apos;%1&apos; düzeyinde bulmaca üretilemez (%2)</translation>
    </message>
    <message>
        <source>--count needs a whole number from 1 to %1</source>
        <translation>--count 1 ile %1 arasında bir tam sayı gerektirir</translation>
    </message>
    <message>
        <source>--per-page takes 1, 2, 4 or 6</source>
        <translation>--per-page 1, 2, 4 veya 6 alır</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up</source>
        <translation>--seed 0 veya daha büyük bir tam sayı gerektirir</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; yazılamıyor: %2</translation>
    </message>
    <message>
        <source>a puzzle or a sheet of new ones (--level, --count, --per-page, --seed, --solutions), not both</source>
        <translation>ya bir bulmaca ya da yeni bulmacalardan bir sayfa (--level, --count, --per-page, --seed, --solutions), ikisi birden değil</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>bir klasör değil</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>dosya adı çok uzun</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>çok fazla sembolik bağlantı düzeyi</translation>
    </message>
    <message>
        <source>the PNG header is missing</source>
        <translation>PNG başlığı eksik</translation>
    </message>
    <message>
        <source>the JPEG markers are damaged</source>
        <translation>JPEG işaretçileri bozuk</translation>
    </message>
    <message>
        <source>the JPEG frame header is missing</source>
        <translation>JPEG çerçeve başlığı eksik</translation>
    </message>
    <message>
        <source>the BMP header is cut short</source>
        <translation>BMP başlığı yarım kalmış</translation>
    </message>
    <message>
        <source>the WebP header is cut short</source>
        <translation>WebP başlığı yarım kalmış</translation>
    </message>
    <message>
        <source>the WebP header is damaged</source>
        <translation>WebP başlığı bozuk</translation>
    </message>
    <message>
        <source>not a picture in a known format (PNG, JPEG, BMP, WebP)</source>
        <translation>bilinen bir biçimde resim değil (PNG, JPEG, BMP, WebP)</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>resmin boyutu yok</translation>
    </message>
    <message>
        <source>an animated picture (give one frame of it)</source>
        <translation>hareketli bir resim (tek bir karesini verin)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>resim çok büyük</translation>
    </message>
    <message>
        <source>the picture took too long to read</source>
        <translation>resmin okunması çok uzun sürdü</translation>
    </message>
    <message>
        <source>the picture reader stopped before it was done</source>
        <translation>resim okuyucu işini bitirmeden durdu</translation>
    </message>
    <message>
        <source>the picture reader gave no answer</source>
        <translation>resim okuyucu yanıt vermedi</translation>
    </message>
    <message>
        <source>a game without its data</source>
        <translation>verisi olmayan bir oyun</translation>
    </message>
    <message>
        <source>game data that are not 81 cells</source>
        <translation>81 hücre olmayan oyun verisi</translation>
    </message>
    <message>
        <source>81 characters of &apos;1&apos;-&apos;9&apos;, &apos;0&apos; and &apos;.&apos;</source>
        <translation>&apos;1&apos;-&apos;9&apos;, &apos;0&apos; ve &apos;.&apos; karakterlerinden 81 tane</translation>
    </message>
    <message>
        <source>no game in the XML</source>
        <translation>XML içinde oyun yok</translation>
    </message>
    <message>
        <source>the file holds none</source>
        <translation>dosyada hiç yok</translation>
    </message>
    <message>
        <source>a grid of %1 rows, not 9</source>
        <translation>ızgarada satır sayısı %1, 9 değil</translation>
    </message>
    <message>
        <source>a line of %1 characters, not 81</source>
        <translation>satırdaki karakter sayısı %1, 81 değil</translation>
    </message>
    <message>
        <source>a line of more than %1 characters</source>
        <translation>%1 karakterden uzun bir satır</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels, at most %3 million)</source>
        <translation>resim çok büyük (%1 x %2 piksel, en çok %3 milyon)</translation>
    </message>
    <message>
        <source>cannot start the picture reader (%1)</source>
        <translation>resim okuyucu başlatılamıyor (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>not a puzzle (%1)</source>
        <translation>bulmaca değil (%1)</translation>
    </message>
    <message>
        <source>no hint: the puzzle has no solution</source>
        <translation>ipucu yok: bulmacanın çözümü yok</translation>
    </message>
</context>
</TS>
