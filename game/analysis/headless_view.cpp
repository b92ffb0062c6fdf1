#include "game/analysis/headless_view.h"

namespace sudoku {

// The transcript writes a frame with the colour the window gives it, as
// RRGGBB, so a reader of the transcript can tell a finding from a removal.
void THeadlessView::mark(const TMark &mark)
{
    const std::string n = std::to_string(mark.cell);
    const std::string d = std::to_string(mark.digit);
    switch (mark.role) {
    case mrFoundOption:
        pending_.push_back("frame " + n + " " + d + " 00D000");
        break;
    case mrRemovedOption:
        // its red frame is part of the cross and not listed again
        pending_.push_back("cross " + n + " " + d);
        break;
    case mrEmptiedCell:
        pending_.push_back("cellframe " + n + " FF0000");
        break;
    case mrTrialDigit:
        pending_.push_back("bigdigit " + n + " " + d);
        break;
    }
}

void THeadlessView::waitForStep()
{
    flags_.waitingFlag = 1;
    if (marks_)
        for (const std::string &mark : pending_)
            out_ << "  " << mark << '\n';
    pending_.clear();
    out_ << status_ << '\n';
    // a missing-options report would come back after every step: stop the
    // analysis as the escape key would
    if (status_.starts_with("missing options"))
        flags_.stopFlag = 1;
    flags_.waitingFlag = 0;
}

} // namespace sudoku
