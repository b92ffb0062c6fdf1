// "print" (and Ctrl+P): the puzzle on the board or a sheet of new puzzles,
// chosen in a small dialog, shown in the print preview, printed or saved as
// a PDF through the print dialog. A sheet is made beside the window.
#pragma once

#include "ui/paper/printing.h"
#include "ui/window/window_port.h"

#include <functional>

class QComboBox;

namespace sudoku::ui {

class TPrintCommand {
public:
    using TAsk = std::function<bool(TPrintRequest &)>;
    using TPreview = std::function<void(const TPaperJob &)>;
    // the level offered first is the one chosen in `levelBox`; `ask` and
    // `preview` stand in for the two dialogs when they are set (tests)
    TPrintCommand(TWindowPort &window, QComboBox &levelBox, const TAsk &ask, const TPreview &preview);

    void run();

private:
    bool askChoice(TPrintRequest &request);
    void showPreview(const TPaperJob &job);

    TWindowPort &window_;
    QComboBox &levelBox_;
    const TAsk &ask_;
    const TPreview &preview_;
    TPrintRequest request_; // the last choice, offered again
};

} // namespace sudoku::ui
