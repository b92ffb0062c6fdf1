// Colours by role. The window draws with one palette: the classic one (the
// program's colours since its first version) or the dark one. Paper has a
// style of its own, built from the classic palette.
#pragma once

#include "ui/window/canvas.h"

#include <QPalette>
#include <QString>

#include <array>

namespace sudoku::ui {

// The classic palette's colours by name, as stored values 0x00BBGGRR.
inline constexpr TColour clBlack = 0x000000;
inline constexpr TColour clMaroon = 0x000080;
inline constexpr TColour clGreen = 0x008000;
inline constexpr TColour clGray = 0x808080;
inline constexpr TColour clRed = 0x0000FF;
inline constexpr TColour clFuchsia = 0xFF00FF;
inline constexpr TColour clWhite = 0xFFFFFF;
inline constexpr TColour cursorColour = 0x00A0FF;
inline constexpr TColour crossColour = 0x4040FF;
inline constexpr TColour markGreen = 0x00D000;

// The commands' captions are coloured by what they do.
enum TCaptionRole { cpPlain, cpHelp, cpSolve, cpGivens, cpClear, cpRoleCount };

struct TPalette {
    // the board
    TColour boardBackground;
    TColour thinLine;
    TColour thickLine;
    TColour solveDigit;  // digits the search wrote
    TColour givenDigit;
    TColour playerDigit;
    TColour option;
    TColour cursor;
    TColour hover;       // the frame of the option under the mouse
    // the helps
    TColour highlight;     // cells holding the cursor's digit
    TColour strongOption;  // options of the cursor's digit
    TColour repeatedDigit; // a repeated digit, a digit against the solution
    // the marks of a deduction
    TColour foundOption;
    TColour removedCross;
    TColour removedFrame;
    TColour trialDigit;
    TColour emptiedCell;
    TColour doubtfulCell; // a picture's cell read unsurely
    // the pattern of a hint
    TColour hintHouse;     // the houses it stands on, outlined
    TColour hintCover;     // the houses it covers (a fish's), outlined
    TColour hintCell;      // its cells, framed
    TColour hintFin;       // a fish's fins, framed
    TColour hintCandidate; // its candidates, framed
    TColour hintRemoved;   // the candidates it removes, a wrong digit's cell
    TColour hintPlaced;    // the digit it places
    TColour hintLink;      // a chain's links: strong solid, weak dashed
    // around the board and the mode selector
    TColour bevelShadow; // top and left edges
    TColour bevelLight;  // bottom and right edges
    TColour numbers;
    TColour selectorBackground;
    TColour modeFrame;
    TColour logo;       // the logo's name and its grid's squares
    TColour logoCentre; // the grid's middle square
    // the window; a palette that follows the desktop leaves these alone
    bool ownWindowColours;
    TColour windowBackground;
    TColour buttonBackground;
    TColour text; // the status line and plain captions
    std::array<TColour, cpRoleCount> caption;
};

inline constexpr TPalette classicPalette{
    .boardBackground = clWhite,
    .thinLine = clBlack,
    .thickLine = clBlack,
    .solveDigit = clFuchsia,
    .givenDigit = clMaroon,
    .playerDigit = clBlack,
    .option = clGray,
    .cursor = cursorColour,
    .hover = clRed,
    .highlight = 0xB0F4FF,   // pale yellow
    .strongOption = clBlack,
    .repeatedDigit = clRed,
    .foundOption = markGreen,
    .removedCross = crossColour,
    .removedFrame = clRed,
    .trialDigit = clRed,
    .emptiedCell = clRed,
    .doubtfulCell = 0xE06000, // blue
    .hintHouse = 0x969600,     // teal
    .hintCover = 0xFF785A,     // cornflower blue
    .hintCell = 0xC8008C,      // violet
    .hintFin = 0x008080,       // olive
    .hintCandidate = 0xFF0000, // blue
    .hintRemoved = clRed,
    .hintPlaced = 0x00AA00,    // green
    .hintLink = 0x8C5AE6,      // pink
    .bevelShadow = clBlack,
    .bevelLight = clGray,
    .numbers = clBlack,
    .selectorBackground = clWhite,
    .modeFrame = clGray,
    .logo = clMaroon,
    .logoCentre = clFuchsia,
    .ownWindowColours = false,
    .windowBackground = 0xF0F0F0,
    .buttonBackground = 0xF0F0F0,
    .text = clBlack,
    .caption = {clBlack, clGreen, clFuchsia, clMaroon, clRed},
};

// Dark backgrounds; every text and digit at least 4.5:1 against its
// background, and the marks apart from each other and from the digits.
inline constexpr TPalette darkPalette{
    .boardBackground = 0x1E1E1E,
    .thinLine = 0x6E6E6E,
    .thickLine = 0xC8C8C8,
    .solveDigit = 0xFF80FF,
    .givenDigit = 0xFFC48C,  // light blue
    .playerDigit = 0xE6E6E6,
    .option = 0xA8A8A8,
    .cursor = 0x00B0FF,      // amber
    .hover = 0x5050FF,
    .highlight = 0x4A3A22,    // dark blue
    .strongOption = 0xFFFFFF,
    .repeatedDigit = 0x7878FF,
    .foundOption = 0x50DC50,
    .removedCross = 0x6060FF,
    .removedFrame = 0x5050FF,
    .trialDigit = 0xD0E040,  // turquoise
    .emptiedCell = 0x40D0FF, // yellow
    .doubtfulCell = 0xFF7020, // blue
    .hintHouse = 0xAAAA00,     // teal
    .hintCover = 0xFFFF1E,     // cyan
    .hintCell = 0xFF5AAA,      // violet
    .hintFin = 0x007896,       // olive
    .hintCandidate = 0xFF6E46, // blue
    .hintRemoved = 0x4646FF,   // red
    .hintPlaced = 0x3CDC3C,    // green
    .hintLink = 0xBE00FF,      // pink
    .bevelShadow = 0x0A0A0A,
    .bevelLight = 0x5A5A5A,
    .numbers = 0xD0D0D0,
    .selectorBackground = 0x1E1E1E,
    .modeFrame = 0xA8A8A8,
    .logo = 0x8C8CFF,       // light maroon, 5.9:1 against the window
    .logoCentre = 0xFF80FF,
    .ownWindowColours = true,
    .windowBackground = 0x2B2B2B,
    .buttonBackground = 0x3C3C3C,
    .text = 0xE6E6E6,
    .caption = {0xE6E6E6, 0x6FDC6F, 0xFF80FF, 0xFFC48C, 0x8A8AFF},
};

// The relative luminance of a colour and the contrast ratio of two, as the
// accessibility guidelines define them (1:1 to 21:1).
double relativeLuminance(TColour colour);
double contrastRatio(TColour a, TColour b);

// The palette the settings' `theme` names: "classic", "dark", or "system"
// (dark when the desktop's window palette is dark). Anything else: classic.
const TPalette &paletteForTheme(const QString &theme, const QPalette &desktop);
// The widgets' own palette for a palette that brings its window colours.
QPalette widgetPalette(const TPalette &palette);
// The desktop's palettes for widgets and for tooltips, as they were before
// the program first changed them.
const QPalette &desktopPalette();
const QPalette &desktopToolTipPalette();
// The whole application in the palette's colours: dialogs, message boxes
// and tooltips too. A palette that follows the desktop gives the desktop's.
void useApplicationPalette(const TPalette &palette);

} // namespace sudoku::ui
