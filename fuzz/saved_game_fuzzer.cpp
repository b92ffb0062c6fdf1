// libFuzzer target: the saved game's parser. Whatever the bytes, it either
// refuses them or gives a game that writes back to the very same text and
// can be played: every undo and redo of its history works, and the game
// each of them leaves is read back as it was written.
#include "game/analysis/headless_view.h"
#include "game/saved_game.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace sudoku;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TSavedGame saved;
    if (parseSavedGame(text, saved) != sgNone)
        return 0;
    const std::string written = savedGameText(saved);
    TSavedGame again;
    if (parseSavedGame(written, again) != sgNone || !(again == saved) || savedGameText(again) != written)
        std::abort();
    // a file is read back as it was written, apart from analyse mode, which
    // is read as play, and the version before, which is written with the
    // lines it lacks
    std::string expected(text);
    if (const auto at = expected.find("\nmode 3\n"); at != std::string::npos)
        expected.replace(at, 8, "\nmode 2\n");
    if (const auto at = expected.find("\nversion 1\n"); at != std::string::npos) {
        expected.replace(at, 11, "\nversion 2\n");
        const auto fileLine = expected.find("\nfile");
        const auto afterFile = expected.find('\n', fileLine + 1);
        expected.insert(afterFile + 1, "time 0\nhints 0\ncollection\n");
    }
    if (written != expected)
        std::abort();
    TQuietView view;
    TGame game{view};
    game.resume(saved);
    if (game.cursor() > cellCount || game.mode() == mdAnalyse)
        std::abort();
    const auto readsBack = [&game] {
        const TSavedGame now = game.saved();
        TSavedGame back;
        return parseSavedGame(savedGameText(now), back) == sgNone && back == now;
    };
    // one step forward: a history at its limit stays there
    if (game.redo() && !readsBack())
        std::abort();
    game.resume(saved);
    std::size_t undone = 0, redone = 0;
    while (game.undo())
        ++undone;
    if (!readsBack())
        std::abort();
    while (game.redo())
        ++redone;
    if (!readsBack())
        std::abort();
    // the steps undone wait to be redone, as far as the history keeps them
    const std::size_t kept = std::min(historyLimit, saved.undo.size() + saved.redo.size());
    if (undone != saved.undo.size() || redone != kept)
        std::abort();
    return 0;
}
