#include "ui/window/game_texts.h"

#include "game/analysis/analysis_view.h"
#include "ui/window/translated_text.h"

#include <QRegularExpression>

namespace sudoku::ui {

namespace {

// the game's words as lupdate finds them; the game names them in English
[[maybe_unused]] const char *const levelWords[] = {
    QT_TRANSLATE_NOOP("Sudoku", "easy"),          QT_TRANSLATE_NOOP("Sudoku", "medium"),
    QT_TRANSLATE_NOOP("Sudoku", "hard"),          QT_TRANSLATE_NOOP("Sudoku", "fiendish"),
    QT_TRANSLATE_NOOP("Sudoku", "beyond"),        QT_TRANSLATE_NOOP("Sudoku", "no solution"),
    QT_TRANSLATE_NOOP("Sudoku", "several solutions"),
};

// the analysis's texts that stand alone
[[maybe_unused]] const char *const analysisWords[] = {
    QT_TRANSLATE_NOOP("Sudoku", "game solved"),
    QT_TRANSLATE_NOOP("Sudoku", " analyse ended"),
    QT_TRANSLATE_NOOP("Sudoku", "no hint: nothing more can be deduced"),
    QT_TRANSLATE_NOOP("Sudoku", "no hint: the puzzle has no solution"),
};

// the techniques' names, which the solving path and the hint say
[[maybe_unused]] const char *const techniqueWords[] = {
    QT_TRANSLATE_NOOP("Sudoku", "full house"),
    QT_TRANSLATE_NOOP("Sudoku", "hidden single"),
    QT_TRANSLATE_NOOP("Sudoku", "naked single"),
    QT_TRANSLATE_NOOP("Sudoku", "pointing"),
    QT_TRANSLATE_NOOP("Sudoku", "claiming"),
    QT_TRANSLATE_NOOP("Sudoku", "naked pair"),
    QT_TRANSLATE_NOOP("Sudoku", "X-Wing"),
    QT_TRANSLATE_NOOP("Sudoku", "skyscraper"),
    QT_TRANSLATE_NOOP("Sudoku", "two-string kite"),
    QT_TRANSLATE_NOOP("Sudoku", "finned X-Wing"),
    QT_TRANSLATE_NOOP("Sudoku", "sashimi X-Wing"),
    QT_TRANSLATE_NOOP("Sudoku", "hidden pair"),
    QT_TRANSLATE_NOOP("Sudoku", "naked triple"),
    QT_TRANSLATE_NOOP("Sudoku", "Swordfish"),
    QT_TRANSLATE_NOOP("Sudoku", "hidden triple"),
    QT_TRANSLATE_NOOP("Sudoku", "finned Swordfish"),
    QT_TRANSLATE_NOOP("Sudoku", "sashimi Swordfish"),
    QT_TRANSLATE_NOOP("Sudoku", "turbot fish"),
    QT_TRANSLATE_NOOP("Sudoku", "empty rectangle"),
    QT_TRANSLATE_NOOP("Sudoku", "XY-Wing"),
    QT_TRANSLATE_NOOP("Sudoku", "XYZ-Wing"),
    QT_TRANSLATE_NOOP("Sudoku", "W-Wing"),
    QT_TRANSLATE_NOOP("Sudoku", "unique rectangle type 1"),
    QT_TRANSLATE_NOOP("Sudoku", "unique rectangle type 2"),
    QT_TRANSLATE_NOOP("Sudoku", "unique rectangle type 3"),
    QT_TRANSLATE_NOOP("Sudoku", "unique rectangle type 4"),
    QT_TRANSLATE_NOOP("Sudoku", "naked quad"),
    QT_TRANSLATE_NOOP("Sudoku", "Jellyfish"),
    QT_TRANSLATE_NOOP("Sudoku", "hidden quad"),
    QT_TRANSLATE_NOOP("Sudoku", "finned Jellyfish"),
    QT_TRANSLATE_NOOP("Sudoku", "sashimi Jellyfish"),
    QT_TRANSLATE_NOOP("Sudoku", "BUG+1"),
    QT_TRANSLATE_NOOP("Sudoku", "remote pair"),
    QT_TRANSLATE_NOOP("Sudoku", "X-chain"),
    QT_TRANSLATE_NOOP("Sudoku", "X-cycle"),
    QT_TRANSLATE_NOOP("Sudoku", "XY-chain"),
    QT_TRANSLATE_NOOP("Sudoku", "alternating inference chain"),
    QT_TRANSLATE_NOOP("Sudoku", "ALS-XZ"),
    QT_TRANSLATE_NOOP("Sudoku", "cell forcing chain"),
    QT_TRANSLATE_NOOP("Sudoku", "house forcing chain"),
    QT_TRANSLATE_NOOP("Sudoku", "trial"),
};

// the reasons of the file routines and of the picture reader
[[maybe_unused]] const char *const reasonWords[] = {
    QT_TRANSLATE_NOOP("Sudoku", "no such file"),
    QT_TRANSLATE_NOOP("Sudoku", "not a regular file"),
    QT_TRANSLATE_NOOP("Sudoku", "permission denied"),
    QT_TRANSLATE_NOOP("Sudoku", "too short"),
    QT_TRANSLATE_NOOP("Sudoku", "not a puzzle (a digit byte above 9)"),
    QT_TRANSLATE_NOOP("Sudoku", "too large"),
    QT_TRANSLATE_NOOP("Sudoku", "read-only file"),
    QT_TRANSLATE_NOOP("Sudoku", "no grid found"),
    QT_TRANSLATE_NOOP("Sudoku", "the file is empty"),
    QT_TRANSLATE_NOOP("Sudoku", "the file is cut short"),
    QT_TRANSLATE_NOOP("Sudoku", "the file is too large"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture cannot be decoded"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture is too small to hold a grid"),
    QT_TRANSLATE_NOOP("Sudoku", "the digits read have no solution"),
    QT_TRANSLATE_NOOP("Sudoku", "the digits read have several solutions"),
    QT_TRANSLATE_NOOP("Sudoku", "input/output error"),
    QT_TRANSLATE_NOOP("Sudoku", "no space left on device"),
    QT_TRANSLATE_NOOP("Sudoku", "is a directory"),
    QT_TRANSLATE_NOOP("Sudoku", "not a directory"),
    QT_TRANSLATE_NOOP("Sudoku", "read-only file system"),
    QT_TRANSLATE_NOOP("Sudoku", "file name too long"),
    QT_TRANSLATE_NOOP("Sudoku", "too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("Sudoku", "the PNG header is missing"),
    QT_TRANSLATE_NOOP("Sudoku", "the JPEG markers are damaged"),
    QT_TRANSLATE_NOOP("Sudoku", "the JPEG frame header is missing"),
    QT_TRANSLATE_NOOP("Sudoku", "the BMP header is cut short"),
    QT_TRANSLATE_NOOP("Sudoku", "the WebP header is cut short"),
    QT_TRANSLATE_NOOP("Sudoku", "the WebP header is damaged"),
    QT_TRANSLATE_NOOP("Sudoku", "not a picture in a known format (PNG, JPEG, BMP, WebP)"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture has no size"),
    QT_TRANSLATE_NOOP("Sudoku", "an animated picture (give one frame of it)"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture is too large"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture took too long to read"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture reader stopped before it was done"),
    QT_TRANSLATE_NOOP("Sudoku", "the picture reader gave no answer"),
};

// why the collection reader refused a line or a file, inside "not a
// puzzle (...)"
[[maybe_unused]] const char *const collectionWords[] = {
    QT_TRANSLATE_NOOP("Sudoku", "a game without its data"),
    QT_TRANSLATE_NOOP("Sudoku", "game data that are not 81 cells"),
    QT_TRANSLATE_NOOP("Sudoku", "81 characters of '1'-'9', '0' and '.'"),
    QT_TRANSLATE_NOOP("Sudoku", "no game in the XML"),
    QT_TRANSLATE_NOOP("Sudoku", "the file holds none"),
};

// "row 4:", "column 4:", "group 4:"
QString regionLabel(const QString &kind, const QString &number)
{
    if (kind == QLatin1String("row"))
        return TText::tr("row %1:").arg(number);
    if (kind == QLatin1String("column"))
        return TText::tr("column %1:").arg(number);
    return TText::tr("group %1:").arg(number);
}

// the text before the stepping hint
QString findingText(const QString &text)
{
    static const QRegularExpression fields(
        QStringLiteral("^(row|column|group) (\\d+):  Fields\\[([\\d,]*)\\]( \\(field with single option\\)| "
                       "\\(only field for option\\))?$"));
    static const QRegularExpression missing(QStringLiteral("^missing options  (row|column|group) (\\d+):$"));
    static const QRegularExpression triple(QStringLiteral("^(row|column)\\[(\\d)\\] triple\\[(\\d)\\]$"));
    static const QRegularExpression trial(
        QStringLiteral("^column (\\d) row (\\d) option (\\d) --> zero option field$"));
    static const QRegularExpression noReason(QStringLiteral("^no reason found against option (\\d)$"));
    if (const auto m = fields.match(text); m.hasMatch()) {
        QString found = regionLabel(m.captured(1), m.captured(2)) + QLatin1Char(' ') +
                        TText::tr(" Fields[%1]").arg(m.captured(3));
        if (m.captured(4) == QLatin1String(" (field with single option)"))
            found += TText::tr(" (field with single option)");
        else if (m.hasCaptured(4))
            found += TText::tr(" (only field for option)");
        return found;
    }
    if (const auto m = missing.match(text); m.hasMatch())
        return TText::tr("missing options  %1").arg(regionLabel(m.captured(1), m.captured(2)));
    if (const auto m = triple.match(text); m.hasMatch())
        return (m.captured(1) == QLatin1String("row") ? TText::tr("row[%1] triple[%2]")
                                                      : TText::tr("column[%1] triple[%2]"))
            .arg(m.captured(2), m.captured(3));
    if (const auto m = trial.match(text); m.hasMatch())
        return TText::tr("column %1 row %2 option %3 --> zero option field")
            .arg(m.captured(1), m.captured(2), m.captured(3));
    if (const auto m = noReason.match(text); m.hasMatch())
        return TText::tr("no reason found against option %1").arg(m.captured(1));
    return TText::tr(text.toUtf8().constData());
}

// a phrase in UTF-8, its shapes translated
std::string shownText(const TPhrase &p)
{
    const std::string shape = p.translated ? TText::tr(p.shape.c_str()).toStdString() : p.shape;
    return fillShape(shape, p.parts.size(), [&](std::size_t n) { return shownText(p.parts[n]); });
}

} // namespace

QString phraseText(const TPhrase &phrase) { return QString::fromStdString(shownText(phrase)); }

std::array<QString, 3> hintTexts(const THint &hint)
{
    return {phraseText(hint.phrases[0]), phraseText(hint.phrases[1]), phraseText(hint.phrases[2])};
}

QString levelText(TLevel level) { return translated(levelName(level)); }

namespace {

// A reason whose words carry numbers, in the window's language; the text
// unchanged when it is none of them.
QString numberedReason(const QString &text)
{
    static const QRegularExpression gridRows(QStringLiteral("^a grid of (\\d+) rows, not 9$"));
    static const QRegularExpression lineLength(QStringLiteral("^a line of (\\d+) characters, not 81$"));
    static const QRegularExpression longLine(QStringLiteral("^a line of more than (\\d+) characters$"));
    static const QRegularExpression tooLarge(
        QStringLiteral("^the picture is too large \\((\\d+) x (\\d+) pixels, at most (\\d+) million\\)$"));
    static const QRegularExpression noReader(QStringLiteral("^cannot start the picture reader \\((.*)\\)$"));
    if (const auto m = gridRows.match(text); m.hasMatch())
        return TText::tr("a grid of %1 rows, not 9").arg(m.captured(1));
    if (const auto m = lineLength.match(text); m.hasMatch())
        return TText::tr("a line of %1 characters, not 81").arg(m.captured(1));
    if (const auto m = longLine.match(text); m.hasMatch())
        return TText::tr("a line of more than %1 characters").arg(m.captured(1));
    if (const auto m = tooLarge.match(text); m.hasMatch())
        return TText::tr("the picture is too large (%1 x %2 pixels, at most %3 million)")
            .arg(m.captured(1), m.captured(2), m.captured(3));
    if (const auto m = noReader.match(text); m.hasMatch())
        return TText::tr("cannot start the picture reader (%1)").arg(m.captured(1));
    return TText::tr(text.toUtf8().constData());
}

} // namespace

QString reasonText(const QString &english)
{
    // the collection reader's "line 12: not a puzzle (...)"; a reason the
    // window does not know stays whole, line number and all
    static const QRegularExpression onLine(QStringLiteral("^line (\\d+): (.*)$"));
    static const QRegularExpression notPuzzle(QStringLiteral("^not a puzzle \\((.*)\\)$"));
    if (const auto m = onLine.match(english); m.hasMatch()) {
        const QString reason = reasonText(m.captured(2));
        return reason == m.captured(2) ? english : TText::tr("line %1: %2").arg(m.captured(1), reason);
    }
    const QString whole = numberedReason(english);
    if (whole != english)
        return whole;
    if (const auto m = notPuzzle.match(english); m.hasMatch()) {
        const QString reason = numberedReason(m.captured(1));
        return reason == m.captured(1) ? english : TText::tr("not a puzzle (%1)").arg(reason);
    }
    return english;
}

QString startupErrorText(const std::string &english)
{
    static const QRegularExpression report(QStringLiteral("^Cannot read the puzzle file \"(.*)\": (.*)\\.$"));
    const QString text = QString::fromStdString(english);
    const auto m = report.match(text);
    if (!m.hasMatch())
        return text;
    return TText::tr("Cannot read the puzzle file \"%1\": %2.").arg(m.captured(1), reasonText(m.captured(2)));
}

QString analysisText(const std::string &english)
{
    QString text = QString::fromStdString(english);
    const QString hint = QString::fromStdString(stepHint);
    const bool waits = text.endsWith(hint);
    if (waits)
        text.chop(hint.size());
    QString shown = text.isEmpty() ? QString() : findingText(text);
    if (waits)
        shown += TText::tr("    next: <spacebar>; exit:<escape>");
    return shown;
}

} // namespace sudoku::ui
