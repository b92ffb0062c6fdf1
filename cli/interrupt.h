// Interrupts (SIGINT, SIGTERM) end the tool between two lines of output: the
// signal only raises a flag that the loops look at, so what went out ends
// with a whole line, and the exit status says which signal ended it.
#pragma once

namespace sudoku::cli {

// Catches SIGINT and SIGTERM. A second one ends the tool at once, as when
// its output is stuck in a pipe that nobody reads.
void catchInterrupts();

bool interrupted();

// Thrown by work that an interrupt ends in the middle; the tool then exits
// with the interrupt's status.
struct TInterrupted {};

// 128 + the signal's number (130 for SIGINT, 143 for SIGTERM); 0 when none came
int interruptStatus();

// Keeps the interrupts away from the threads made while it lives, so that
// they reach the thread that reads the input and wake it from its wait.
class TInterruptsBlocked {
public:
    TInterruptsBlocked();
    ~TInterruptsBlocked();
    TInterruptsBlocked(const TInterruptsBlocked &) = delete;
    TInterruptsBlocked &operator=(const TInterruptsBlocked &) = delete;

private:
    unsigned char saved_[128]; // the thread's former signal mask (a sigset_t)
};

} // namespace sudoku::cli
