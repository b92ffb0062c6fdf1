// sudoku-melvane --pdf: one puzzle, or a sheet of generated ones, written as
// a PDF file without a window.
#include "ui/paper/printing.h"

#include "ui/window/game_texts.h"
#include "ui/window/language.h"
#include "ui/window/translated_text.h"

#include "game/generator.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "game/random_seed.h"
#include "game/whole_number.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <array>
#include <cstdio>
#include <iostream>
#include <map>

namespace sudoku::ui {

const char pdfUsage[] = QT_TRANSLATE_NOOP(
    "Sudoku",
    "  sudoku-melvane --pdf OUT.pdf PUZZLE\n"
    "      writes the puzzle (a .sdk file or an 81-character line) on one page\n"
    "  sudoku-melvane --pdf OUT.pdf [--level L] [--count N] [--per-page 1|2|4|6]\n"
    "                 [--seed S] [--solutions]\n"
    "      writes N new puzzles (default 1) at level L (default medium), P to a page\n"
    "      (default 4), the same puzzles as 'sudoku-melvane-cli generate' for that seed,\n"
    "      with their solutions on the pages after them when asked\n");

namespace {

struct TBadRequest {
    QString message;
};

struct TPdfArguments {
    QString output;
    QString puzzle;
    std::map<QString, QString> values; // --level, --count, --per-page, --seed
    bool solutions = false;
};

// Qt's parser reads the words; the refusals are the program's own, one
// line each, naming the word as it was given.
TPdfArguments parsePdfArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-level" is the option "level", and "-4" an unknown one, not a number
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const std::array<QString, 5> valueNames{QStringLiteral("pdf"), QStringLiteral("level"),
                                            QStringLiteral("count"), QStringLiteral("per-page"),
                                            QStringLiteral("seed")};
    for (const QString &name : valueNames)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    const QCommandLineOption solutions(QStringLiteral("solutions"));
    parser.addOption(solutions);
    // the parser takes the program's name first
    if (!parser.parse(QStringList{QStringLiteral("sudoku-melvane")} + arguments)) {
        const auto optionName = [](const QString &word) {
            return word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        };
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString &word : arguments)
            if (word.startsWith(QLatin1Char('-')) && unknown.contains(optionName(word)))
                throw TBadRequest{TText::tr("unknown option '%1' (see --help)").arg(word)};
        // otherwise the last word is an option that wants a value
        throw TBadRequest{TText::tr("%1 needs a value").arg(arguments.last())};
    }
    TPdfArguments parsed;
    for (const QString &name : valueNames) {
        const QStringList values = parser.values(name);
        if (values.size() > 1)
            throw TBadRequest{TText::tr("%1 given twice").arg(QStringLiteral("--") + name)};
        if (values.isEmpty())
            continue;
        if (name == valueNames[0])
            parsed.output = values.front();
        else
            parsed.values[QStringLiteral("--") + name] = values.front();
    }
    parsed.solutions = parser.isSet(solutions);
    const QStringList puzzles = parser.positionalArguments();
    if (puzzles.size() > 1)
        throw TBadRequest{TText::tr("one puzzle at a time ('%1')").arg(puzzles[1])};
    if (!puzzles.isEmpty())
        parsed.puzzle = puzzles.front();
    if (parsed.output.isEmpty())
        throw TBadRequest{TText::tr("--pdf needs the name of the file to write")};
    return parsed;
}

// The puzzle named on the command line and its name (none for a puzzle line).
struct TNamedPuzzle {
    TBoard board;
    QString name;
};

TNamedPuzzle commandLinePuzzle(const QString &argument)
{
    TBoard board;
    QString name;
    const std::string file = QFile::encodeName(argument).toStdString();
    if (isPuzzleFileName(file) || QFileInfo(argument).exists() || QFileInfo(argument).isSymLink()) {
        if (const TFileStatus status = loadPuzzleFile(file, board); !(status == feNone))
            throw TBadRequest{TText::tr("cannot read '%1': %2")
                                  .arg(argument, reasonText(QString::fromStdString(fileErrorText(status))))};
        name = QFileInfo(argument).completeBaseName();
    } else if (const auto parsed = parsePuzzleText(argument.toStdString())) {
        board = *parsed;
    } else {
        throw TBadRequest{TText::tr("'%1' is neither a puzzle file nor an 81-character puzzle line").arg(argument)};
    }
    return {board, name};
}

TPaperJob puzzleJob(const TNamedPuzzle &puzzle)
{
    const QString name = puzzle.name.isNull() ? TText::tr("Puzzle") : puzzle.name;
    TPaperJob job;
    job.puzzles.push_back(paperPuzzle(puzzle.board, ratedTitle(name, puzzle.board), false, false));
    return job;
}

struct TSheetRequest {
    TLevel level = lvMedium;
    int count = 1;
    int perPage = 4;
    std::optional<std::uint64_t> seed; // none: a random one
};

TSheetRequest sheetRequest(const TPdfArguments &arguments)
{
    auto value = [&](const char *option) -> std::optional<QString> {
        const auto it = arguments.values.find(QString::fromLatin1(option));
        return it == arguments.values.end() ? std::nullopt : std::optional(it->second);
    };
    TSheetRequest request;
    const QString levelName = value("--level").value_or(QStringLiteral("medium"));
    const auto level = levelFromName(levelName.toStdString());
    if (!level || !canGenerate(*level))
        throw TBadRequest{TText::tr("cannot generate '%1' puzzles (%2)").arg(levelName, generatedLevelNames())};
    request.level = *level;
    const auto count = wholeNumber<int>(value("--count").value_or(QStringLiteral("1")).toStdString());
    if (!count || *count < 1 || *count > maxSheetCount)
        throw TBadRequest{TText::tr("--count needs a whole number from 1 to %1").arg(maxSheetCount)};
    request.count = *count;
    const auto perPage = wholeNumber<int>(value("--per-page").value_or(QStringLiteral("4")).toStdString());
    if (!perPage || !validPerPage(*perPage))
        throw TBadRequest{TText::tr("--per-page takes 1, 2, 4 or 6")};
    request.perPage = *perPage;
    if (const auto text = value("--seed")) {
        request.seed = wholeNumber<std::uint64_t>(text->toStdString());
        if (!request.seed)
            throw TBadRequest{TText::tr("--seed needs a whole number from 0 up")};
    }
    return request;
}

TPaperJob sheetJob(const TSheetRequest &request, bool solutions)
{
    const std::uint64_t seed = seedOrRandom(request.seed, std::cerr);
    return *generatedSheet(request.level, request.count, seed, request.perPage, solutions);
}

// Whether the file can be written, found out before any of it is.
QString checkPdfTarget(const QString &path)
{
    if (const TFileStatus status = checkSaveTarget(QFile::encodeName(path).toStdString()); !(status == feNone))
        return reasonText(QString::fromStdString(fileErrorText(status)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.cancelWriting();
    return {};
}

void refuseTarget(const QString &path, const QString &error)
{
    if (!error.isEmpty())
        throw TBadRequest{TText::tr("cannot write '%1': %2").arg(path, error)};
}

} // namespace

int pdfCommand(int &argc, char **argv)
{
    // the words as given, before Qt takes its own out of argv
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        std::optional<TSheetRequest> sheet;
        std::optional<TNamedPuzzle> puzzle;
        bool solutions = false;
        QString output;
        {
            // every refusal before any work, and before the seed is told, in
            // the window's language; no platform yet, which would have its
            // own words on standard error
            const QCoreApplication core(argc, argv);
            nameProgram();
            const TLanguage language;
            const TPdfArguments parsed = parsePdfArguments(arguments);
            if (!parsed.puzzle.isNull() && (!parsed.values.empty() || parsed.solutions))
                throw TBadRequest{TText::tr("a puzzle or a sheet of new ones (--level, --count, "
                                            "--per-page, --seed, --solutions), not both")};
            if (parsed.puzzle.isNull())
                sheet = sheetRequest(parsed);
            else
                puzzle = commandLinePuzzle(parsed.puzzle);
            refuseTarget(parsed.output, checkPdfTarget(parsed.output));
            solutions = parsed.solutions;
            output = parsed.output;
        }
        // the fonts need the platform; no display, no window
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication app(argc, argv);
        // the titles and footers in the window's language
        nameProgram();
        const TLanguage language;
        const TPaperJob job = sheet ? sheetJob(*sheet, solutions) : puzzleJob(*puzzle);
        refuseTarget(output, writePdf(output, job));
        return 0;
    } catch (const TBadRequest &bad) {
        std::fprintf(stderr, "sudoku-melvane: %s\n", bad.message.toLocal8Bit().constData());
        return 2;
    }
}

} // namespace sudoku::ui
