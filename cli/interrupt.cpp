#include "cli/interrupt.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <pthread.h>

namespace sudoku::cli {

namespace {

// lock-free, so the handler may set it and any thread read it
std::atomic<int> caught = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onInterrupt(int signal)
{
    caught = signal;
}

sigset_t interruptSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

static_assert(sizeof(sigset_t) <= 128);

} // namespace

void catchInterrupts()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // no SA_RESTART: a read that waits for input returns, and the reader stops
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction old {};
        // an interrupt ignored by whoever started the tool stays ignored
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

bool interrupted()
{
    return caught != 0;
}

int interruptStatus()
{
    return caught != 0 ? 128 + caught : 0;
}

TInterruptsBlocked::TInterruptsBlocked()
{
    const sigset_t set = interruptSignals();
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &set, &old);
    std::memcpy(saved_, &old, sizeof old);
}

TInterruptsBlocked::~TInterruptsBlocked()
{
    sigset_t old;
    std::memcpy(&old, saved_, sizeof old);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

} // namespace sudoku::cli
