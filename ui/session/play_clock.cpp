#include "ui/session/play_clock.h"

#include "ui/window/layout.h"

#include <QLabel>
#include <QWidget>

namespace sudoku::ui {

namespace {

QString clockText(std::int64_t ms)
{
    const std::int64_t seconds = ms / 1000;
    const auto two = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + QLatin1Char(':') + two(seconds / 60 % 60) + QLatin1Char(':')
               + two(seconds % 60);
    return QString::number(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

} // namespace

TPlayClock::TPlayClock(TWindowPort &window, QLabel &label, const std::function<qint64()> &now)
    : window_(window), label_(label), now_(now)
{
    lastTick_ = now_();
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, &label, [this] { tick(); });
    timer_.start();
}

void TPlayClock::setShown(bool shown)
{
    shown_ = shown;
    label_.setVisible(shown);
    show();
}

void TPlayClock::tick()
{
    const qint64 now = now_();
    TGame &game = window_.game();
    const QWidget &window = window_.widget();
    if (game.mode() == mdPlay && window.isActiveWindow() && !window.isMinimized() && !boardSolved(game.board()))
        game.addTimePlayed(now - lastTick_);
    lastTick_ = now;
    show();
}

void TPlayClock::judgeFullBoard()
{
    // a full board is solved only without a repeat
    if (const TCellSet repeated = repeatedCells(window_.game().board()); repeated.any()) {
        window_.setStatus(repeatedText);
        window_.boardView().flagUntilChange(repeated);
        return;
    }
    tick();
    window_.setStatus(solvedText());
}

void TPlayClock::restart()
{
    lastTick_ = now_();
    show();
}

void TPlayClock::show()
{
    if (shown_)
        label_.setText(clockText(window_.game().timePlayed()));
}

QString TPlayClock::solvedText() const
{
    return shown_ ? solvedInText.arg(clockText(window_.game().timePlayed()))
                  : gameSolvedText;
}

} // namespace sudoku::ui
