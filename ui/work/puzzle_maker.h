// "new puzzle", "check" and the level choice: puzzles made and rated by the
// game's generator and rating. Both run beside the window on a copy, so a
// slow one never holds it; the result is applied when it arrives.
#pragma once

#include "game/generator.h"
#include "game/practice.h"
#include "game/rating.h"
#include "ui/window/window_port.h"
#include "ui/work/background_job.h"

#include <optional>

class QComboBox;

namespace sudoku::ui {

class TPuzzleMaker {
public:
    // the level of a new puzzle is the one chosen in `levelBox`, remembered
    // in the settings
    TPuzzleMaker(TWindowPort &window, QComboBox &levelBox);

    void newPuzzle();
    void check();
    // escape: what it finds now is not applied
    void stop();
    // waits for the work and applies it now
    void finish() { job_.finish(); }
    // the window goes: work in hand is cancelled, not applied
    void end() { job_.end(); }
    TLevel chosenLevel() const;
    // the technique of a "practise: ..." entry, under the levels
    std::optional<TTechnique> chosenPractice() const;

private:
    struct TWork {
        TBoard board;
        TLevel level = lvMedium;
        std::optional<TTechnique> practised;
        std::uint64_t seed = 0;
        std::optional<TGenerated> generated;
        std::optional<TRating> rating;
        std::optional<TBoard> solution; // check: the givens' one solution
    };
    void start(TBackgroundJob<TWork>::TWork work, std::function<void(const TWork &)> done);
    QString checkedPlayer(const TWork &work);

    TWindowPort &window_;
    QComboBox &levelBox_;
    TBackgroundJob<TWork> job_;
    TBusyRule::TTicket ticket_;
};

} // namespace sudoku::ui
