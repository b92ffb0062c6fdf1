// The window's layout and texts, in one place (its colours: palette.h).
#pragma once

#include "ui/window/canvas.h"
#include "ui/window/palette.h"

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
inline constexpr char boardFontFamily[] = "arial";

inline TFontSpec boardFont(int height, TColour colour)
{
    return {QString::fromLatin1(boardFontFamily), height, false, colour};
}

inline const QString creationCaption = QStringLiteral("Soduko Melvane");
inline const QString titlePrefix = QStringLiteral("Sudoku-Melvane : ");
inline const QString versionText = QStringLiteral("Sudoku Melvane V2.0");
inline const QString welcomeText = QStringLiteral("welcome at the Sudoku-Melvane : ");
inline const QString newGameText = QStringLiteral("new game");
// the selector's lines, for the modes new game, play and analyse in turn
inline const std::array<QString, 3> modeNames{newGameText, QStringLiteral("play"), QStringLiteral("analyse")};
inline const QString nextMoveText = QStringLiteral("next move...");
inline const QString gameSolvedText = QStringLiteral("game solved");
inline const QString analyseEndedText = QStringLiteral("analyse ended");
inline const QString busyText = QStringLiteral("exit analyse mode");
inline const QString playOnlyText = QStringLiteral("only allowed in PLAY mode");
inline const QString noSolutionText = QStringLiteral("no solution");
inline const QString solutionText = QStringLiteral("solution  ");
inline const QString openedText = QStringLiteral("opened : ");
inline const QString savedText = QStringLiteral("saved : ");
inline const QString readErrorText = QStringLiteral("read error");
inline const QString saveFailedText = QStringLiteral("saving failed");
inline const QString pastedText = QStringLiteral("pasted");
inline const QString copiedText = QStringLiteral("copied");
inline const QString undoneText = QStringLiteral("undone");
inline const QString redoneText = QStringLiteral("redone");
inline const QString nothingToUndoText = QStringLiteral("nothing to undo");
inline const QString nothingToRedoText = QStringLiteral("nothing to redo");
inline const QString searchingText = QStringLiteral("searching...    stop: <escape>");
inline const QString searchStoppedText = QStringLiteral("search stopped");
inline const QString newPuzzleText = QStringLiteral("new puzzle: ");
inline const QString generatingText = QStringLiteral("making a puzzle...");
inline const QString uniqueSolutionText = QStringLiteral("unique solution, ");
inline const QString scoreLabelText = QStringLiteral(", score ");
inline const QString noPuzzleText = QStringLiteral("no puzzle on the clipboard");
inline const QString gameNotSavedText = QStringLiteral("the game cannot be saved");
inline const QString noSpaceText = QStringLiteral(": no space left on the device");
inline const QString readOnlyFolderText = QStringLiteral(": the folder is read-only");
inline const QString gameSavedAgainText = QStringLiteral("the game is saved again");
inline const QString repeatedText = QStringLiteral("board full, but a digit repeats");
inline const QString wrongDigitsText = QStringLiteral("; %1 of your digits are wrong");
inline const QString wrongDigitText = QStringLiteral("; 1 of your digits is wrong");
inline const QString rightSoFarText = QStringLiteral("; your digits are right so far");
inline const QString keptElsewhereText = QStringLiteral("the game is kept by another window; this one is not kept");
inline const QString gamePutAsideText = QStringLiteral("the kept game could not be read; it was put aside as ");
inline const QString firstPuzzleText = QStringLiteral("the first puzzle of the file");
inline const QString lastPuzzleText = QStringLiteral("the last puzzle of the file");
inline const QString readingPictureText = QStringLiteral("reading the picture...    stop: <escape>");
inline const QString readingStoppedText = QStringLiteral("reading the picture given up");
// "27 givens read from photo.jpg", then ", 2 to check" and the reason when
// the givens have no solution or several
inline const QString givensReadText = QStringLiteral("%1 givens read from %2");
inline const QString toCheckText = QStringLiteral(", %1 to check");
inline const QString clipboardPictureText = QStringLiteral("the clipboard");
inline const QString cannotOpenText = QStringLiteral("cannot open %1");
inline const QString helpWindowTitle = QStringLiteral("Sudoku Melvane help");
inline const QString keysWindowTitle = QStringLiteral("Sudoku Melvane keys");
inline const QString pictureRefusedText = QStringLiteral("cannot read the picture %1: %2");

// The handbook, installed in share/sudoku-melvane/ and built into the
// program (ui/help_window.h), and the home page the logo opens.
inline const QString helpPageAddress = QStringLiteral("handbook.html");
inline const QString homePageAddress = QStringLiteral("https://github.com/sudoku-melvane");

} // namespace sudoku::ui
