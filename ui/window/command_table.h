// The window's commands, one row each: its name, its keys, what the busy
// rule knows it as, the words of its button's tooltip and of a screen
// reader, the button, and the handler. Each becomes a QAction; the key
// dispatch, the buttons, the tooltips and the screen reader's descriptions
// all read them from here.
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

namespace sudoku::ui {

struct TCommand {
    QString name;
    QList<QKeySequence> keys; // none: no key of its own
    TInput input = TInput::boardCommand;
    bool playOnly = false; // elsewhere "only allowed in PLAY mode"
    QString tip;           // the button's tooltip; empty: none
    QString description;   // what a screen reader says of the button; empty: the tooltip
    QAbstractButton *button = nullptr;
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
    // every key with the command it runs, in the table's order
    QStringList keysList() const;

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
