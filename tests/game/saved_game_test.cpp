// The saved game's text: every game state comes back exactly, and text that
// is not a whole saved game is refused with its reason, never half read.
#include "game/saved_game.h"
#include "game/analysis/headless_view.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <random>

namespace sudoku::test {
namespace {

// Four cells are open: 4 and 5 in row 1, 31 and 32 in row 4. They take 6 7 above 7 6 or the
// reverse, so the puzzle has exactly two solutions.
const std::string puzzle = "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

TGameState stateOf(const std::string &line, TSolveState solve = ssStart, std::uint16_t count = 0)
{
    TGameState state{boardOf(line), solve, count};
    recalcOptions(state.board);
    return state;
}

// A game with a telling value in most fields, so that one lost on the way shows up in a
// comparison. Time, hints and collection keep their defaults; the damage and version tests search
// the text for exactly "time 0", "hints 0" and a bare "collection".
TSavedGame played()
{
    TSavedGame game;
    game.state = stateOf(puzzle, ssFound, 2);
    game.state.board.cell(4) = {ckPlayer, 6, optionBit(6)};
    // With 6 in cell 4 only 7 still fits here, so all nine options can survive only if they are
    // read from the text, not worked out again from the digits.
    game.state.board.cell(5).options = allOptions; // edited by hand
    game.mode = mdPlay;
    game.cursor = 81;
    game.showOptions = true;
    // 65535 is the largest count a 16-bit counter holds. The two steps differ, so swapping them
    // would be noticed.
    game.undo = {stateOf(puzzle), stateOf(std::string(81, '.'), ssExhausted, 65535)};
    game.redo = {stateOf(puzzle, ssFound, 1)};
    return game;
}

// Goes from game to text to game to text. Equal games show that nothing is lost, and equal texts
// show that a game read back is written the same way again.
TEST(SavedGame, RoundTrip)
{
    const auto withName = [](const std::string &name) {
        TSavedGame game = played();
        game.fileName = name;
        return game;
    };
    TSavedGame empty;
    clearCells(empty.state.board);
    // Takes the low ends where played() has the high ones: cursor 0, options hidden, no redo
    // steps.
    TSavedGame newGame = played();
    newGame.mode = mdNewGame;
    newGame.cursor = 0;
    newGame.showOptions = false;
    newGame.redo.clear();
    TSavedGame fullHistory = played();
    fullHistory.undo.assign(historyLimit, stateOf(puzzle));
    fullHistory.redo.assign(historyLimit, stateOf(puzzle, ssFound, 1));
    // The awkward file name holds a backslash followed by the letter n as well as a real line
    // break, and the two must not be confused. It also ends in a space, which must not be trimmed.
    const struct {
        const char *what;
        TSavedGame game;
    } cases[] = {
        {"nothing", TSavedGame{}},
        {"empty board", empty},
        {"played with history", played()},
        {"new game, no redo", newGame},
        {"plain file name", withName("/home/a/puzzles/x.sdk")},
        {"file name with line breaks and backslashes", withName("a\\n\nb\r\\\\ c ")},
        {"full history", fullHistory},
    };
    for (const auto &c : cases) {
        const std::string text = savedGameText(c.game);
        TSavedGame back;
        ASSERT_EQ(parseSavedGame(text, back), sgNone) << c.what;
        EXPECT_EQ(back, c.game) << c.what;
        EXPECT_EQ(savedGameText(back), text) << c.what;
    }
    // Both histories at their limit must still fit the size allowed for a file. Raising
    // historyLimit or lengthening a state's text can break this.
    EXPECT_LE(savedGameText(fullHistory).size(), largestSavedGame);
}

// Checks only the result of writing and reading together; it doesn't settle which of the two steps
// turns the mode into mdPlay.
TEST(SavedGame, AnalyseModeComesBackAsPlay)
{
    TSavedGame game = played();
    game.mode = mdAnalyse;
    TSavedGame back;
    ASSERT_EQ(parseSavedGame(savedGameText(game), back), sgNone);
    EXPECT_EQ(back.mode, mdPlay);
}

// Damage of every kind is refused, and the game given to fill stays as it was.
TEST(SavedGame, DamageIsRefused)
{
    const std::string good = savedGameText(played());
    // Changes the first match in a copy of the good text. If the wording is not found, the
    // expectation names it before replace() throws std::out_of_range for the position npos.
    const auto replaced = [&](const std::string &from, const std::string &to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The present state is the one with solve state 2 and count 2. Its cells start after the 10
    // characters of "state 2 2 " and take 81 times 5 characters, 405 in all: kind, digit and three
    // hex digits of options.
    const std::string cells = good.substr(good.find("state 2 2 ") + 10, 405);
    // the first cell's characters from `at` on replaced by `by`
    const auto firstCell = [&](std::size_t at, const std::string &by) {
        // Overwrites as many characters as it puts in, so the length stays 405 and only the value
        // is wrong. For example, "3FE" at 2 fills the whole options field, and "1" at 4 sets its
        // lowest bit.
        std::string changed = cells;
        return changed.replace(at, by.size(), by);
    };
    // The reason depends on where reading fails. Without a whole first line it is not a saved
    // game; text that stops before the line break after "end" is cut short, even if only that
    // break is lacking; another version number has its own error; the rest is malformed. Numbers
    // have one accepted spelling, so "081" and "+81" are refused although their value is in range.
    const struct {
        const char *what;
        std::string text;
        TSavedGameError expected;
    } cases[] = {
        {"nothing", "", sgNotSavedGame},
        {"garbage", "\x7f" "ELF\x02\x01\x01", sgNotSavedGame},
        {"a puzzle line", puzzle + "\n", sgNotSavedGame},
        {"the header alone", "sudoku-melvane saved game", sgNotSavedGame},
        {"a later version", replaced("version 2\n", "version 3\n"), sgUnknownVersion},
        {"no version", replaced("version 2\n", ""), sgMalformed},
        {"cut in the middle", good.substr(0, good.size() / 2), sgCutShort},
        {"cut before end", good.substr(0, good.size() - 4), sgCutShort},
        {"no last line break", good.substr(0, good.size() - 1), sgCutShort},
        {"something after end", good + "x\n", sgMalformed},
        {"spaces after end", good.substr(0, good.size() - 1) + "   \n", sgMalformed},
        {"a word after end", good.substr(0, good.size() - 1) + " x\n", sgMalformed},
        {"mode 0", replaced("mode 2", "mode 0"), sgMalformed},
        {"mode 4", replaced("mode 2", "mode 4"), sgMalformed},
        {"cursor 82", replaced("cursor 81", "cursor 82"), sgMalformed},
        {"cursor -1", replaced("cursor 81", "cursor -1"), sgMalformed},
        {"cursor with a leading zero", replaced("cursor 81", "cursor 081"), sgMalformed},
        {"cursor with a sign", replaced("cursor 81", "cursor +81"), sgMalformed},
        {"cursor huge", replaced("cursor 81", "cursor 99999999999999999999"), sgMalformed},
        {"show-options 2", replaced("show-options 1", "show-options 2"), sgMalformed},
        {"bad escape", replaced("file", "file a\\tb") + "", sgMalformed},
        {"solve state 3", replaced("state 2 2 ", "state 3 2 "), sgMalformed},
        {"counter too large", replaced("state 2 2 ", "state 2 65536 "), sgMalformed},
        {"a cell short", replaced(cells, cells.substr(5)), sgMalformed},
        {"kind 3", replaced(cells, firstCell(0, "3")), sgMalformed},
        {"digit not a digit", replaced(cells, firstCell(0, "0a")), sgMalformed},
        {"option bit 0", replaced(cells, firstCell(4, "1")), sgMalformed},
        {"options upper case", replaced(cells, firstCell(2, "3FE")), sgMalformed},
        {"more undo than kept", replaced("undo 2", "undo 10001"), sgMalformed},
        {"fewer undo steps than said", replaced("undo 2", "undo 3"), sgMalformed},
        {"keys out of order", replaced("cursor 81\nshow-options 1", "show-options 1\ncursor 81"), sgMalformed},
        {"Windows line breaks", replaced("mode 2\n", "mode 2\r\n"), sgMalformed},
        {"no time", replaced("time 0\n", ""), sgMalformed},
        {"time below 0", replaced("time 0\n", "time -5\n"), sgMalformed},
        {"time with a leading zero", replaced("time 0\n", "time 05\n"), sgMalformed},
        {"time beyond a year", replaced("time 0\n", "time 99999999999999\n"), sgMalformed},
        {"hints not a number", replaced("hints 0\n", "hints x\n"), sgMalformed},
        {"a collection without its file", replaced("collection\n", "collection 3\n"), sgMalformed},
        {"a collection's place not a number", replaced("collection\n", "collection x a.sdm\n"), sgMalformed},
        {"version 2's lines in version 1", replaced("version 2\n", "version 1\n"), sgMalformed},
    };
    for (const auto &c : cases) {
        // Filled anew for each case, so a parser that wrote some fields before refusing would be
        // caught by the comparison with played().
        TSavedGame game = played();
        EXPECT_EQ(parseSavedGame(c.text, game), c.expected) << c.what;
        EXPECT_EQ(game, played()) << c.what;
    }
}

// A game kept by the version before still resumes: no time, no hints, no
// collection. What it writes back is the version of today.
TEST(SavedGame, TheVersionBeforeResumes)
{
    TSavedGame kept = played();
    kept.timePlayed = 754000;
    kept.hintsTaken = 2;
    // The path contains a space, so the place comes first on its line and the rest must be taken
    // whole as the path.
    kept.collectionPath = "puzzles/a b.sdm";
    kept.collectionPlace = 3;
    const std::string text = savedGameText(kept);
    TSavedGame back;
    ASSERT_EQ(parseSavedGame(text, back), sgNone);
    EXPECT_EQ(back, kept);

    std::string old = savedGameText(played());
    // Builds the older text from today's: the 10 characters of the version line are swapped, then
    // the time, hints and collection lines, which stand together, are cut out in one piece.
    old.replace(old.find("version 2\n"), 10, "version 1\n");
    old.erase(old.find("time 0\n"), std::string("time 0\nhints 0\ncollection\n").size());
    // `back` still holds the time, hints and collection of `kept` from the first parse. Equality
    // with played() therefore shows that fields the older text lacks are reset, not left over.
    ASSERT_EQ(parseSavedGame(old, back), sgNone);
    EXPECT_EQ(back, played());
    EXPECT_EQ(back.timePlayed, 0);
    EXPECT_NE(savedGameText(back).find("version 2\n"), std::string::npos);
}

// Whatever the game went through, what it saves reads back as the same game
// and the same text: random play from an empty history, from a full one and
// from the largest history a file may hold, with undo and redo at the limit.
TEST(SavedGame, EveryPlayedGameReadsBack)
{
    TSavedGame full = played();
    full.undo.assign(historyLimit, stateOf(puzzle));
    full.redo.assign(historyLimit, stateOf(puzzle, ssFound, 1));
    const std::string names[] = {"", "a.sdk", "a\\b\nc\r d ", " "};
    // Each start has its own seed, so a failing run can be repeated with the same standard
    // library. The starts reach the history limit in different ways: by resuming, by a redo on top
    // of that, and by playing past it.
    const struct {
        const char *what;
        unsigned seed;
        std::function<void(TGame &)> start;
    } cases[] = {
        {"from an empty history", 1, [](TGame &) {}},
        {"from the largest file", 2, [&](TGame &game) { game.resume(full); }},
        {"from the largest file, one step redone", 4,
         [&](TGame &game) {
             game.resume(full);
             game.redo();
         }},
        {"after more changes than kept", 3,
         [](TGame &game) {
             game.loadPuzzle(boardOf(puzzle));
             game.setMode(mdPlay);
             // Entering 6 and 7 in turn makes each call change cell 4; three changes more than the
             // limit push old steps out.
             for (std::size_t i = 0; i < historyLimit + 3; ++i)
                 game.enterDigit(4, int(i % 2) + 6);
         }},
    };
    for (const auto &c : cases) {
        TQuietView view;
        TGame game{view};
        c.start(game);
        std::mt19937 random(c.seed);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        // Also gives the game a new file name, so it is not a pure check. mdAnalyse reads back as
        // mdPlay, so the comparison with `saved` needs saved() not to report mdAnalyse. A failed
        // ASSERT leaves only this lambda, and the play goes on.
        const auto readsBack = [&](int step) {
            game.setFileName(names[pick(0, 3)]);
            const TSavedGame saved = game.saved();
            const std::string text = savedGameText(saved);
            TSavedGame back;
            ASSERT_EQ(parseSavedGame(text, back), sgNone) << c.what << ", step " << step;
            EXPECT_EQ(back, saved) << c.what << ", step " << step;
            EXPECT_EQ(savedGameText(back), text) << c.what << ", step " << step;
        };
        readsBack(-1);
        for (int step = 0; step < 240; ++step) {
            const int n = pick(1, 81), d = pick(1, 9);
            switch (pick(0, 11)) {
            case 0: game.enterDigit(n, d); break;
            case 1: game.setCursor(n); game.deleteDigit(); break;
            case 2: game.addOption(n, d); break;
            case 3: game.removeOption(n, d); break;
            case 4: game.setMode(pick(mdNewGame, mdAnalyse)); break;
            case 5: game.setShowOptions(pick(0, 1) == 1); break;
            case 6: game.setCursor(pick(0, 81)); break;
            case 7: game.reset(); break;
            case 8: {
                // The search writes its digits into this copy; the game changes only through
                // applySearch.
                TBoard work = game.board();
                game.applySearch(work, backtrackStep(work, game.solveState()));
                break;
            }
            // the history's ends most of all: runs of undo and redo
            case 9:
                // Makes up to k moves and stops early when undo() reports that there is nothing
                // left.
                for (int k = pick(1, 30); k > 0 && game.undo(); --k) {}
                break;
            default:
                // The picks 10 and 11 both land here, so runs of redo come up twice as often as
                // runs of undo.
                for (int k = pick(1, 30); k > 0 && game.redo(); --k) {}
                break;
            }
            const TSavedGame now = game.saved();
            ASSERT_LE(now.undo.size(), historyLimit) << c.what;
            ASSERT_LE(now.redo.size(), historyLimit) << c.what;
            // Reads back after steps 19, 39 and so on to 239, as writing and parsing a full
            // history is far more work than one move. The limits above are checked at every step.
            if (step % 20 == 19)
                readsBack(step);
        }
    }
}

// Stepping through a full history keeps it at the limit, the oldest (or the
// farthest) step giving way, as a new change does.
TEST(History, MovesAtTheLimitCutAsRecordingDoes)
{
    // Boards are all alike; the solution count serves as a label. numbered(3, 20000) gives 20000,
    // 20001 and 20002. Undo labels start at 0, redo labels at 20000 and the present has 60000, so
    // they stay distinct while historyLimit is at most 20000.
    const auto numbered = [](std::size_t count, std::uint16_t first) {
        THistory::TSteps steps;
        for (std::size_t i = 0; i < count; ++i)
            steps.push_back({TBoard{}, ssStart, std::uint16_t(first + i)});
        return steps;
    };
    const TGameState present{TBoard{}, ssFound, 60000};
    // In the first case the present joins a full undo list, so label 0 drops out and 1 comes
    // first. Redo gives up its last step, 20002, and still starts with 20000. The second case
    // mirrors this: 20000 drops out of redo. In the third, 5 steps become 6 and none is lost.
    const struct {
        const char *what;
        std::size_t undo, redo;
        bool forward;
        std::size_t undoAfter, redoAfter;
        std::uint16_t firstUndo, firstRedo; // counters of the oldest steps kept
    } cases[] = {
        {"redo with a full undo", historyLimit, 3, true, historyLimit, 2, 1, 20000},
        {"undo with a full redo", 3, historyLimit, false, 2, historyLimit, 0, 20001},
        {"redo below the limit", 5, 3, true, 6, 2, 0, 20000},
    };
    for (const auto &c : cases) {
        THistory history;
        history.restore(numbered(c.undo, 0), numbered(c.redo, 20000));
        ASSERT_TRUE(c.forward ? history.redo(present) : history.undo(present)) << c.what;
        EXPECT_EQ(history.undoSteps().size(), c.undoAfter) << c.what;
        EXPECT_EQ(history.redoSteps().size(), c.redoAfter) << c.what;
        // front() needs a list that is not empty; each case leaves at least two steps on both
        // sides.
        EXPECT_EQ(history.undoSteps().front().solutionCount, c.firstUndo) << c.what;
        EXPECT_EQ(history.redoSteps().front().solutionCount, c.firstRedo) << c.what;
        // The state passed in must end up last on the other side, where the opposite move would
        // find it first.
        EXPECT_EQ((c.forward ? history.undoSteps() : history.redoSteps()).back(), present) << c.what;
    }
}

} // namespace
} // namespace sudoku::test
