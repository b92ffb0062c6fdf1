// The window's layout and texts, in one place (its colours: palette.h).
#pragma once

#include "ui/window/canvas.h"
#include "ui/window/palette.h"
#include "ui/window/translated_text.h"

#include <QString>

#include <array>

namespace sudoku::ui {

inline constexpr int clientWidth = 755;
inline constexpr int clientHeight = 724;
// The layout shrinks to this zoom at the least: 604x580, which a 1366x768
// screen holds with a title bar and a panel, its smallest text 10 pixels.
inline constexpr double smallestZoom = 0.8;

struct TPlace {
    int left, top, width, height;
};
inline constexpr TPlace openBtnPlace{32, 8, 81, 25};
inline constexpr TPlace saveBtnPlace{128, 8, 81, 25};
inline constexpr TPlace helpBtnPlace{224, 8, 81, 25};
// in the free strip between "help" and the logo
inline constexpr TPlace newPuzzleBtnPlace{320, 8, 97, 25};
inline constexpr TPlace levelBoxPlace{424, 8, 89, 25};
inline constexpr TPlace checkBtnPlace{520, 8, 81, 25};
inline constexpr TPlace logoPlace{624, 8, 79, 19};
inline constexpr TPlace versionLabelPlace{624, 36, 123, 15};
inline constexpr TPlace boardPlace{32, 72, 585, 585};
inline constexpr TPlace selectboxPlace{632, 72, 105, 90};
inline constexpr TPlace solveBtnPlace{632, 176, 105, 25};
// in the free part of the right-hand column
inline constexpr TPlace clockPlace{632, 224, 105, 25};
// in the free part of the right-hand column, shown while its help is on
inline constexpr TPlace hintBtnPlace{632, 264, 97, 25};
inline constexpr TPlace optionboxPlace{632, 360, 113, 17};
inline constexpr TPlace recalcbuttonPlace{632, 384, 97, 25};
// in the free part of the right-hand column, shown with a collection only
inline constexpr TPlace previousPuzzleBtnPlace{632, 424, 46, 25};
inline constexpr TPlace nextPuzzleBtnPlace{683, 424, 46, 25};
// in the free part of the right-hand column
inline constexpr TPlace printBtnPlace{632, 464, 97, 25};
inline constexpr TPlace settingsBtnPlace{632, 504, 97, 25};
inline constexpr TPlace orgBtnPlace{632, 552, 97, 25};
inline constexpr TPlace userBtnPlace{632, 592, 97, 25};
inline constexpr TPlace clearBtnPlace{632, 632, 97, 25};
inline constexpr TPlace msglabelPlace{32, 680, 697, 25};

// board geometry
inline constexpr int cellPitch = 65;
// a cell's frame: three one-pixel outlines along its edge
inline constexpr int frameWidth = 3;
inline constexpr std::array<int, 10> optionOffsetX{0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
inline constexpr std::array<int, 10> optionOffsetY{0, 5, 5, 5, 22, 22, 22, 40, 40, 40};
inline constexpr int digitHeight = 48;
inline constexpr int optionHeight = 18;
inline constexpr int numberHeight = 16;
inline constexpr int selectorFontHeight = 20;
inline constexpr int statusFontHeight = 16;
inline constexpr char boardFontFamily[] = "arial";

inline TFontSpec boardFont(int height, TColour colour)
{
    return {QString::fromLatin1(boardFontFamily), height, false, colour};
}

// the program's name stays as it is in every language
inline const QString creationCaption = QStringLiteral("Soduko Melvane");
inline const QString titlePrefix = QStringLiteral("Sudoku-Melvane : ");
inline const QString versionText = QStringLiteral("Sudoku Melvane V2.0");
inline constexpr TText welcomeText{QT_TRANSLATE_NOOP("Sudoku", "welcome at the Sudoku-Melvane : ")};
inline constexpr TText newGameText{QT_TRANSLATE_NOOP("Sudoku", "new game")};
// the selector's lines, for the modes new game, play and analyse in turn
inline constexpr std::array<TText, 3> modeNames{newGameText, TText{QT_TRANSLATE_NOOP("Sudoku", "play")},
                                                TText{QT_TRANSLATE_NOOP("Sudoku", "analyse")}};
inline constexpr TText nextMoveText{QT_TRANSLATE_NOOP("Sudoku", "next move...")};
inline constexpr TText gameSolvedText{QT_TRANSLATE_NOOP("Sudoku", "game solved")};
inline constexpr TText solvedInText{QT_TRANSLATE_NOOP("Sudoku", "game solved in %1")};
inline constexpr TText analyseEndedText{QT_TRANSLATE_NOOP("Sudoku", "analyse ended")};
inline constexpr TText busyText{QT_TRANSLATE_NOOP("Sudoku", "exit analyse mode")};
inline constexpr TText playOnlyText{QT_TRANSLATE_NOOP("Sudoku", "only allowed in PLAY mode")};
inline constexpr TText noSolutionText{QT_TRANSLATE_NOOP("Sudoku", "no solution")};
inline constexpr TText solutionText{QT_TRANSLATE_NOOP("Sudoku", "solution  ")};
inline constexpr TText openedText{QT_TRANSLATE_NOOP("Sudoku", "opened : ")};
inline constexpr TText savedText{QT_TRANSLATE_NOOP("Sudoku", "saved : ")};
inline constexpr TText readErrorText{QT_TRANSLATE_NOOP("Sudoku", "read error")};
inline constexpr TText saveFailedText{QT_TRANSLATE_NOOP("Sudoku", "saving failed")};
inline constexpr TText pastedText{QT_TRANSLATE_NOOP("Sudoku", "pasted")};
inline constexpr TText copiedText{QT_TRANSLATE_NOOP("Sudoku", "copied")};
inline constexpr TText undoneText{QT_TRANSLATE_NOOP("Sudoku", "undone")};
inline constexpr TText redoneText{QT_TRANSLATE_NOOP("Sudoku", "redone")};
inline constexpr TText nothingToUndoText{QT_TRANSLATE_NOOP("Sudoku", "nothing to undo")};
inline constexpr TText nothingToRedoText{QT_TRANSLATE_NOOP("Sudoku", "nothing to redo")};
inline constexpr TText searchingText{QT_TRANSLATE_NOOP("Sudoku", "searching...    stop: <escape>")};
inline constexpr TText searchStoppedText{QT_TRANSLATE_NOOP("Sudoku", "search stopped")};
inline constexpr TText newPuzzleText{QT_TRANSLATE_NOOP("Sudoku", "new puzzle: ")};
inline constexpr TText generatingText{QT_TRANSLATE_NOOP("Sudoku", "making a puzzle...")};
inline constexpr TText practisePrefix{QT_TRANSLATE_NOOP("Sudoku", "practise: ")};
inline constexpr TText noPracticeText{QT_TRANSLATE_NOOP("Sudoku", "no puzzle found for ")};
inline constexpr TText uniqueSolutionText{QT_TRANSLATE_NOOP("Sudoku", "unique solution, ")};
inline constexpr TText scoreLabelText{QT_TRANSLATE_NOOP("Sudoku", ", score ")};
inline constexpr TText noPuzzleText{QT_TRANSLATE_NOOP("Sudoku", "no puzzle on the clipboard")};
inline constexpr TText gameNotSavedText{QT_TRANSLATE_NOOP("Sudoku", "the game cannot be saved")};
inline constexpr TText noSpaceText{QT_TRANSLATE_NOOP("Sudoku", ": no space left on the device")};
inline constexpr TText readOnlyFolderText{QT_TRANSLATE_NOOP("Sudoku", ": the folder is read-only")};
inline constexpr TText gameSavedAgainText{QT_TRANSLATE_NOOP("Sudoku", "the game is saved again")};
inline constexpr TText repeatedText{QT_TRANSLATE_NOOP("Sudoku", "board full, but a digit repeats")};
inline constexpr TText wrongDigitsText{QT_TRANSLATE_N_NOOP("Sudoku", "; %n of your digits are wrong")};
inline constexpr TText wrongDigitText{QT_TRANSLATE_NOOP("Sudoku", "; 1 of your digits is wrong")};
inline constexpr TText rightSoFarText{QT_TRANSLATE_NOOP("Sudoku", "; your digits are right so far")};
inline constexpr TText keptElsewhereText{
    QT_TRANSLATE_NOOP("Sudoku", "the game is kept by another window; this one is not kept")};
inline constexpr TText gamePutAsideText{
    QT_TRANSLATE_NOOP("Sudoku", "the kept game could not be read; it was put aside as ")};
inline constexpr TText firstPuzzleText{QT_TRANSLATE_NOOP("Sudoku", "the first puzzle of the file")};
inline constexpr TText lastPuzzleText{QT_TRANSLATE_NOOP("Sudoku", "the last puzzle of the file")};
inline constexpr TText readingPictureText{QT_TRANSLATE_NOOP("Sudoku", "reading the picture...    stop: <escape>")};
inline constexpr TText readingStoppedText{QT_TRANSLATE_NOOP("Sudoku", "reading the picture given up")};
// "27 givens read from photo.jpg", then ", 2 to check" and the reason when
// the givens have no solution or several
inline constexpr TText givensReadText{QT_TRANSLATE_N_NOOP("Sudoku", "%n givens read from %1")};
inline constexpr TText toCheckText{QT_TRANSLATE_N_NOOP("Sudoku", ", %n to check")};
inline constexpr TText clipboardPictureText{QT_TRANSLATE_NOOP("Sudoku", "the clipboard")};
inline constexpr TText cannotOpenText{QT_TRANSLATE_NOOP("Sudoku", "cannot open %1")};
inline constexpr TText helpWindowTitle{QT_TRANSLATE_NOOP("Sudoku", "Sudoku Melvane help")};
inline constexpr TText keysWindowTitle{QT_TRANSLATE_NOOP("Sudoku", "Sudoku Melvane keys")};
inline constexpr TText pictureRefusedText{QT_TRANSLATE_NOOP("Sudoku", "cannot read the picture %1: %2")};

// The handbook, installed in share/sudoku-melvane/ and built into the
// program (ui/help_window.h), and the home page the logo opens.
inline const QString helpPageAddress = QStringLiteral("handbook.html");
inline const QString homePageAddress = QStringLiteral("https://github.com/sudoku-melvane");

} // namespace sudoku::ui
