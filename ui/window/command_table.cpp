#include "ui/window/command_table.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace sudoku::ui {

TCommandTable::TCommandTable(QObject *owner, std::function<bool(const TCommand &)> gate)
    : owner_(owner), gate_(std::move(gate))
{
}

void TCommandTable::add(TCommand command)
{
    auto entry = std::make_unique<TEntry>(TEntry{std::move(command), nullptr});
    const TCommand &c = entry->command;
    // the keys are the window's own to dispatch: the action is never put on
    // a widget, so Qt's shortcut map does not see them
    entry->action = new QAction(c.name, owner_);
    entry->action->setShortcuts(c.keys);
    entry->action->setShortcutContext(Qt::WidgetShortcut);
    entry->action->setToolTip(c.tip);
    QObject::connect(entry->action, &QAction::triggered, owner_, [this, &c] {
        if (gate_(c))
            c.handler();
    });
    if (c.button) {
        QObject::connect(c.button, &QAbstractButton::clicked, entry->action, [action = entry->action] {
            action->trigger();
        });
        if (!c.tip.isEmpty())
            c.button->setToolTip(c.tip);
        c.button->setAccessibleDescription(c.description.isEmpty() ? c.tip : c.description);
    }
    entries_.push_back(std::move(entry));
}

const TCommandTable::TEntry *TCommandTable::find(const QString &name) const
{
    for (const auto &entry : entries_)
        if (entry->command.name == name)
            return entry.get();
    return nullptr;
}

void TCommandTable::run(const QString &name)
{
    if (const TEntry *entry = find(name))
        entry->action->trigger();
}

QAbstractButton *TCommandTable::button(const QString &name) const
{
    const TEntry *entry = find(name);
    return entry ? entry->command.button : nullptr;
}

QAction *TCommandTable::action(const QString &name) const
{
    const TEntry *entry = find(name);
    return entry ? entry->action : nullptr;
}

QAction *TCommandTable::forKey(const QKeyEvent &event) const
{
    // a key of the keypad is the key; as QKeyEvent::matches takes it
    const QKeySequence pressed(QKeyCombination(
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(event.key())));
    for (const auto &entry : entries_)
        if (entry->action->isEnabled() && entry->command.keys.contains(pressed))
            return entry->action;
    return nullptr;
}

QStringList TCommandTable::keysList() const
{
    QStringList lines;
    for (const auto &entry : entries_)
        for (const QKeySequence &key : entry->command.keys)
            lines << key.toString(QKeySequence::NativeText) + QStringLiteral("\t") + entry->command.name;
    return lines;
}

} // namespace sudoku::ui
