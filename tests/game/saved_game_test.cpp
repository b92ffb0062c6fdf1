// The saved game's text: every game state comes back exactly, and text that
// is not a whole saved game is refused with its reason, never half read.
#include "game/saved_game.h"
#include "recording_view.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

const std::string puzzle = "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

TGameState stateOf(const std::string &line, TSolveState solve = ssStart, std::uint16_t count = 0)
{
    TGameState state{boardOf(line), solve, count};
    recalcOptions(state.board);
    return state;
}

TSavedGame played()
{
    TSavedGame game;
    game.state = stateOf(puzzle, ssFound, 2);
    game.state.board.cell(4) = {ckPlayer, 6, optionBit(6)};
    game.state.board.cell(5).options = allOptions; // edited by hand
    game.mode = mdPlay;
    game.cursor = 81;
    game.showOptions = true;
    game.undo = {stateOf(puzzle), stateOf(std::string(81, '.'), ssExhausted, 65535)};
    game.redo = {stateOf(puzzle, ssFound, 1)};
    return game;
}

TEST(SavedGame, RoundTrip)
{
    const auto withName = [](const std::string &name) {
        TSavedGame game = played();
        game.fileName = name;
        return game;
    };
    TSavedGame empty;
    clearCells(empty.state.board);
    TSavedGame newGame = played();
    newGame.mode = mdNewGame;
    newGame.cursor = 0;
    newGame.showOptions = false;
    newGame.redo.clear();
    TSavedGame fullHistory = played();
    fullHistory.undo.assign(historyLimit, stateOf(puzzle));
    fullHistory.redo.assign(historyLimit, stateOf(puzzle, ssFound, 1));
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
    EXPECT_LE(savedGameText(fullHistory).size(), largestSavedGame);
}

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
    const auto replaced = [&](const std::string &from, const std::string &to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::string cells = good.substr(good.find("state 2 2 ") + 10, 405);
    // the first cell's characters from `at` on replaced by `by`
    const auto firstCell = [&](std::size_t at, const std::string &by) {
        std::string changed = cells;
        return changed.replace(at, by.size(), by);
    };
    const struct {
        const char *what;
        std::string text;
        TSavedGameError expected;
    } cases[] = {
        {"nothing", "", sgNotSavedGame},
        {"garbage", "\x7f" "ELF\x02\x01\x01", sgNotSavedGame},
        {"a puzzle line", puzzle + "\n", sgNotSavedGame},
        {"the header alone", "sudoku-melvane saved game", sgNotSavedGame},
        {"a later version", replaced("version 1\n", "version 2\n"), sgUnknownVersion},
        {"no version", replaced("version 1\n", ""), sgMalformed},
        {"cut in the middle", good.substr(0, good.size() / 2), sgCutShort},
        {"cut before end", good.substr(0, good.size() - 4), sgCutShort},
        {"no last line break", good.substr(0, good.size() - 1), sgCutShort},
        {"something after end", good + "x\n", sgMalformed},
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
    };
    for (const auto &c : cases) {
        TSavedGame game = played();
        EXPECT_EQ(parseSavedGame(c.text, game), c.expected) << c.what;
        EXPECT_EQ(game, played()) << c.what;
    }
}

} // namespace
} // namespace sudoku::test
