// Puzzles on paper: one puzzle or a sheet of generated ones laid out on the
// pages of a printer or a PDF file, and the program's --pdf command.
#pragma once

#include "game/board.h"
#include "game/rating.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace sudoku::ui {

// One grid on paper with its title. The board's givens are drawn bold, the
// other digits (the player's, a solution's) lighter; options only when shown.
struct TPaperPuzzle {
    TBoard board;
    QString title;
    bool showOptions = false;
};

// The pages: the puzzles perPage to a page, then their solutions (when
// there are any) as many to a page.
struct TPaperJob {
    std::vector<TPaperPuzzle> puzzles;
    std::vector<TPaperPuzzle> solutions;
    int perPage = 1;
};

inline constexpr int maxSheetCount = 1000;
bool validPerPage(int perPage);

// What "print" prints: the puzzle on the board, or a sheet of new puzzles.
struct TPrintRequest {
    bool sheet = false;
    bool playerDigits = false; // the board's puzzle with the player's digits
    bool options = false;      // and the options of its empty cells
    TLevel level = lvMedium;
    int count = 8;
    int perPage = 4;
    bool solutions = false;
};

// A4 or Letter, as the locale measures, portrait, with margins.
QPageLayout paperPageLayout();

// The squares of the grids on a page of `perPage` (1, 2, 4 or 6) in an
// area of that size (points, from its top-left corner), in reading order;
// each grid's title sits right above it.
std::vector<QRectF> gridPlaces(const QSizeF &area, int perPage);
int pageCount(const TPaperJob &job);
// Paints every page of the job on the device, page after page.
void paintPaperJob(QPagedPaintDevice &device, const TPaperJob &job);

// The puzzle on a board as it goes on paper: its givens, with the player's
// digits and the options when asked. Digits the search wrote stay off.
TPaperPuzzle paperPuzzle(const TBoard &board, const QString &title, bool playerDigits, bool options);
// "NAME · LEVEL", the level when the rating finds it soon.
QString ratedTitle(const QString &name, const TBoard &board);

// Puzzles `count` generated at the level from seeds seed, seed + 1, ...
// (exactly those the command-line tool's generate prints for that seed),
// with their solutions when asked. Empty when `cancel` becomes true; `made`
// counts the puzzles done.
std::optional<TPaperJob> generatedSheet(TLevel level, int count, std::uint64_t seed, int perPage,
                                        bool solutions, const std::atomic<bool> *cancel = nullptr,
                                        std::atomic<int> *made = nullptr);

// Writes the job as a PDF through a temporary file that replaces the target
// only when complete; a target that exists and is not a regular file is
// refused. The reason in a few words when it fails, else empty.
QString writePdf(const QString &path, const TPaperJob &job);

// The levels a sheet can have, as "easy, medium or hard".
QString generatedLevelNames();

// `sudoku-melvane --pdf ...` as main gets it: writes the file without a
// window and returns the exit status (2 for a bad request, with a one-line
// message and no file). It makes the program's application object itself.
int pdfCommand(int &argc, char **argv);
extern const char pdfUsage[];

} // namespace sudoku::ui
