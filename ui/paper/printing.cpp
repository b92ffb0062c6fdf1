// Puzzles on paper: the page layout, the grids drawn through the board's own
// drawing onto any paged device, sheets of generated puzzles, and the PDF
// file written in one piece.
#include "ui/paper/printing.h"

#include "game/generator.h"
#include "game/puzzle_format.h"
#include "game/search/solver.h"
#include "game/version.h"
#include "ui/board/board_drawing.h"
#include "ui/window/game_texts.h"
#include "ui/window/layout.h"

#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace sudoku::ui {

namespace {

// points
constexpr qreal pageMargin = 42.5; // 15 mm
constexpr qreal titleHeight = 22;
constexpr qreal footerHeight = 24;
constexpr qreal gridGap = 24;
constexpr int titleSize = 12;
constexpr int footerSize = 9;
constexpr int boardSize = 9 * cellPitch;
constexpr TColour lighterDigit = 0x606060;
// the classic board, with its givens bold in the player's black and every
// other digit lighter
constexpr TBoardStyle paperStyle{classicPalette.boardBackground,
                                 classicPalette.thinLine,
                                 classicPalette.thickLine,
                                 {lighterDigit, classicPalette.playerDigit, lighterDigit},
                                 {false, true, false},
                                 classicPalette.option};

const QString programName = QStringLiteral("Sudoku Melvane");

QFont paperFont(int size, bool bold)
{
    QFont font(QString::fromLatin1(boardFontFamily));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintGrid(QPainter &painter, const QRectF &place, const TPaperPuzzle &puzzle)
{
    painter.save();
    painter.setFont(paperFont(titleSize, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(place.left(), place.top() - titleHeight, place.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, puzzle.title);
    painter.translate(place.topLeft());
    painter.scale(place.width() / boardSize, place.height() / boardSize);
    TCanvas canvas(painter);
    drawBoardGrid(canvas, boardSize, paperStyle);
    for (int n = 1; n <= cellCount; ++n)
        drawBoardCell(canvas, n, puzzle.board.cell(n), puzzle.showOptions, paperStyle);
    // on paper the board has an edge of its own
    canvas.pen = {paperStyle.thickLine, 3};
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.rectangle(0, 0, boardSize, boardSize);
    painter.restore();
}

int pagesFor(std::size_t puzzles, int perPage) { return int((puzzles + perPage - 1) / perPage); }

} // namespace

bool validPerPage(int perPage) { return perPage == 1 || perPage == 2 || perPage == 4 || perPage == 6; }

QPageLayout paperPageLayout()
{
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(pageMargin, pageMargin, pageMargin, pageMargin), QPageLayout::Point);
}

std::vector<QRectF> gridPlaces(const QSizeF &area, int perPage)
{
    const int columns = perPage <= 2 ? 1 : 2;
    const int rows = perPage / columns;
    const qreal slotWidth = (area.width() - (columns - 1) * gridGap) / columns;
    const qreal slotHeight = (area.height() - footerHeight - (rows - 1) * gridGap) / rows;
    const qreal side = std::min(slotWidth, slotHeight - titleHeight);
    std::vector<QRectF> places;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            places.emplace_back(c * (slotWidth + gridGap) + (slotWidth - side) / 2,
                                r * (slotHeight + gridGap) + titleHeight + (slotHeight - titleHeight - side) / 2,
                                side, side);
    return places;
}

int pageCount(const TPaperJob &job)
{
    return pagesFor(job.puzzles.size(), job.perPage) + pagesFor(job.solutions.size(), job.perPage);
}

void paintPaperJob(QPagedPaintDevice &device, const TPaperJob &job)
{
    QPainter painter(&device);
    // points, from the top-left corner inside the margins
    const qreal toDevice = device.logicalDpiX() / 72.0;
    const QSizeF area = device.pageLayout().paintRect(QPageLayout::Point).size();
    const std::vector<QRectF> places = gridPlaces(area, job.perPage);
    const int pages = pageCount(job);
    int page = 0;
    for (const std::vector<TPaperPuzzle> *part : {&job.puzzles, &job.solutions}) {
        for (std::size_t first = 0; first < part->size(); first += job.perPage) {
            if (page++ > 0)
                device.newPage();
            painter.save();
            painter.scale(toDevice, toDevice);
            for (std::size_t i = 0; i < places.size() && first + i < part->size(); ++i)
                paintGrid(painter, places[i], (*part)[first + i]);
            painter.setFont(paperFont(footerSize, false));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, area.height() - footerHeight, area.width(), footerHeight),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             TText::tr("%1 %2 \u00b7 page %3 of %4")
                                 .arg(programName, QString::fromUtf8(programVersion.data(), programVersion.size()))
                                 .arg(page)
                                 .arg(pages));
            painter.restore();
        }
    }
}

TPaperPuzzle paperPuzzle(const TBoard &board, const QString &title, bool playerDigits, bool options)
{
    TPaperPuzzle puzzle{board, title, options};
    for (int n = 1; n <= cellCount; ++n) {
        TCell &cell = puzzle.board.cell(n);
        const bool kept = cell.kind == ckOriginal || (playerDigits && cell.kind == ckPlayer);
        if (!kept)
            cell = {ckOpen, 0, cell.digit == 0 ? cell.options : TOptionSet(0)};
    }
    return puzzle;
}

QString ratedTitle(const QString &name, const TBoard &board)
{
    // a board whose count of solutions takes long goes without its level
    TSearchStop stop(nullptr, 5'000'000);
    try {
        return name + QStringLiteral(" \u00b7 ") + levelText(ratePuzzle(board, &stop).level);
    } catch (const TSearchCancelled &) {
        return name;
    }
}

std::optional<TPaperJob> generatedSheet(TLevel level, int count, std::uint64_t seed, int perPage,
                                        bool solutions, const std::atomic<bool> *cancel,
                                        std::atomic<int> *made)
{
    TPaperJob job;
    job.perPage = perPage;
    for (int i = 0; i < count; ++i) {
        const auto generated = generate(level, seed + std::uint64_t(i), true, cancel);
        if (!generated)
            return std::nullopt;
        const QString number = QString::number(i + 1);
        job.puzzles.push_back({generated->board,
                               TText::tr("Puzzle %1 \u00b7 %2").arg(number, levelText(generated->rating.level))});
        if (solutions) {
            TBoard solution = generated->board;
            backtrackStep(solution, ssStart);
            job.solutions.push_back({solution, TText::tr("Solution %1").arg(number)});
        }
        if (made)
            ++*made;
    }
    return job;
}

QString writePdf(const QString &path, const TPaperJob &job)
{
    if (const TFileStatus status = checkSaveTarget(QFile::encodeName(path).toStdString()); !(status == feNone))
        return QString::fromStdString(fileErrorText(status));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(paperPageLayout());
        writer.setCreator(programName);
        writer.setTitle(job.puzzles.empty() ? programName : job.puzzles.front().title);
        paintPaperJob(writer, job);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString generatedLevelNames()
{
    QStringList names;
    for (int level = lvEasy; level < lvNoSolution; ++level)
        if (canGenerate(TLevel(level)))
            names << QString::fromStdString(levelName(TLevel(level)));
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    // the names are the words --level takes, in every language
    return TText::tr("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace sudoku::ui
