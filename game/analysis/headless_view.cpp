#include "game/analysis/headless_view.h"

#include <cstdio>

namespace sudoku {

namespace {

std::string rgbOf(TColour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", unsigned(colour & 0xFF),
                  unsigned((colour >> 8) & 0xFF), unsigned((colour >> 16) & 0xFF));
    return text;
}

} // namespace

void THeadlessView::frameOption(int n, int d, TColour colour)
{
    pending_.push_back("frame " + std::to_string(n) + " " + std::to_string(d) + " " + rgbOf(colour));
}

void THeadlessView::crossOption(int n, int d)
{
    // its red frame is part of the cross and not listed again
    pending_.push_back("cross " + std::to_string(n) + " " + std::to_string(d));
}

void THeadlessView::frameCell(int n, TColour colour)
{
    pending_.push_back("cellframe " + std::to_string(n) + " " + rgbOf(colour));
}

void THeadlessView::bigRedDigit(int n, int d)
{
    pending_.push_back("bigdigit " + std::to_string(n) + " " + std::to_string(d));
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
