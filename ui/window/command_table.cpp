#include "ui/window/command_table.h"

#include "ui/window/translated_text.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRegularExpression>

namespace sudoku::ui {

QString keyName(const QKeySequence &key)
{
    // the names a player reads on the keyboard, and a screen reader says
    QString name = key.toString(QKeySequence::NativeText);
    name.replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"));
    name.replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"));
    name.replace(QRegularExpression(QStringLiteral("\\bDel\\b")), QStringLiteral("Delete"));
    return name;
}

namespace {

QString keyNames(const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys)
        names << keyName(key);
    return names.join(QStringLiteral(", "));
}

// "new puzzle (Ctrl+N)"
QString tipOf(const TCommand &c)
{
    return c.keys.isEmpty() ? c.what : c.what + QStringLiteral(" (") + keyName(c.keys.front()) + QLatin1Char(')');
}

} // namespace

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
    entry->action = new QAction(TText::tr(c.name.toUtf8().constData()), owner_);
    entry->action->setShortcuts(c.keys);
    entry->action->setShortcutContext(Qt::WidgetShortcut);
    entry->action->setToolTip(tipOf(c));
    QObject::connect(entry->action, &QAction::triggered, owner_, [this, &c] {
        if (!gate_(c))
            return;
        if (started)
            started(c.name);
        c.handler();
    });
    if (c.button)
        QObject::connect(c.button, &QAbstractButton::clicked, entry->action, [action = entry->action] {
            action->trigger();
        });
    for (QWidget *shown : {static_cast<QWidget *>(c.button), c.control})
        if (shown) {
            shown->setToolTip(tipOf(c));
            shown->setAccessibleDescription(tipOf(c));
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
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const Qt::Key key = Qt::Key(event.key());
    QList<QKeySequence> pressed{QKeySequence(QKeyCombination(modifiers, key))};
    // Shift that only made the sign is no part of the key: Ctrl+? is
    // Ctrl+Shift+/ on most keyboards
    const bool sign = key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(key >= Qt::Key_A && key <= Qt::Key_Z);
    if (sign && (modifiers & Qt::ShiftModifier))
        pressed << QKeySequence(QKeyCombination(modifiers & ~Qt::ShiftModifier, key));
    for (const auto &entry : entries_)
        if (entry->action->isEnabled())
            for (const QKeySequence &sequence : pressed)
                if (entry->command.keys.contains(sequence))
                    return entry->action;
    return nullptr;
}

std::vector<TKeyRow> TCommandTable::keyRows() const
{
    std::vector<TKeyRow> rows;
    for (const auto &entry : entries_)
        if (!entry->command.keys.isEmpty())
            rows.push_back({keyNames(entry->command.keys), entry->command.what, entry->command.name,
                            entry->command.keys});
    return rows;
}

QString TCommandTable::keysOf(const QString &name) const
{
    const TEntry *entry = find(name);
    return entry ? keyNames(entry->command.keys) : QString();
}

} // namespace sudoku::ui
