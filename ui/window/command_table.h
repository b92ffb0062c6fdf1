// The window's commands, one row each: its name, its keys, what the busy
// rule knows it as, what it does in words, the button or control it stands
// for, and the handler. Each becomes a QAction; the key dispatch, the
// buttons, the tooltips, the screen reader's descriptions and the keys list
// all read them from here, so a key is written once.
#pragma once

#include "ui/session/busy_state.h"
#include "ui/window/layout.h"
#include "ui/window/palette.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace sudoku::ui {

struct TCommand {
    QString name; // the program's own English: it names the command, and is shown translated
    QList<QKeySequence> keys; // none: no key of its own
    TInput input = TInput::boardCommand;
    bool playOnly = false; // elsewhere "only allowed in PLAY mode"
    QString what;          // what it does, for the tooltip, the screen reader and the keys list
    QAbstractButton *button = nullptr; // clicking it runs the command
    QWidget *control = nullptr;        // a control the command works, that runs it by itself
    // none of its own: the button the window makes at this place of the
    // layout, captioned with the name in the role's colour
    struct TSlot {
        TPlace place;
        TCaptionRole role = cpPlain;
        QString caption; // empty: the name
    };
    std::optional<TSlot> slot;
    std::function<void()> handler;
};

// a key as the window writes it: "Ctrl+N", "Page Down", "Ctrl+Delete"
QString keyName(const QKeySequence &key);

// one line of the keys list: the keys, and what they do
struct TKeyRow {
    QString keys; // "Ctrl+Y, Ctrl+Shift+Z"
    QString what;
    // a command's line: the command it runs, by its name, and each key
    QString command;
    QList<QKeySequence> sequences;
};

class TCommandTable {
public:
    // `gate` says whether a command may run now, and tells why not
    explicit TCommandTable(QObject *owner, std::function<bool(const TCommand &)> gate);
    TCommandTable(const TCommandTable &) = delete;
    TCommandTable &operator=(const TCommandTable &) = delete;

    // makes the command's action: its button triggers it, and the button
    // gets its tooltip and description
    void add(TCommand command);
    // the command by its name, as its button or key would run it
    void run(const QString &name);
    QAction *action(const QString &name) const;
    QAbstractButton *button(const QString &name) const;
    // the enabled command whose key the event is; null when none is
    QAction *forKey(const QKeyEvent &event) const;
    // the keys list: the commands that have keys, in the table's order
    std::vector<TKeyRow> keyRows() const;
    // the command's keys, "Ctrl+Y, Ctrl+Shift+Z"; empty when it has none
    QString keysOf(const QString &name) const;
    // told as each command that was let through starts, with its name
    std::function<void(const QString &)> started;

private:
    struct TEntry {
        TCommand command;
        QAction *action;
    };
    const TEntry *find(const QString &name) const;

    QObject *owner_;
    std::function<bool(const TCommand &)> gate_;
    std::vector<std::unique_ptr<TEntry>> entries_;
};

} // namespace sudoku::ui
