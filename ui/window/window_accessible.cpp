// The rest of the window for assistive technology: the mode selector as
// three radio buttons, the status line read out as it changes, the names of
// the picture-only parts and the keys of the buttons.
#include "ui/board/board_accessible_parts.h"

#include "ui/window/layout.h"
#include "ui/window/controls.h"
#include "ui/window/window_port.h"

#include <QLabel>

#include <QAccessibleEvent>

namespace sudoku::ui {

namespace {

// marks the widgets whose interfaces are this program's own, and the port
// of their window
const char accessiblePartProperty[] = "accessiblePart";
const char accessiblePortProperty[] = "accessiblePort";
enum TOwnPart { opWindow = 1, opBoard, opSelector };

constexpr TByte modes[] = {mdNewGame, mdPlay, mdAnalyse};
// each mode's line of the selector, as a click finds it
constexpr int modeLineHeight = 30;

QAccessibleInterface *windowPartFactory(const QString &, QObject *object)
{
    const int part = object ? object->property(accessiblePartProperty).toInt() : 0;
    if (part == 0)
        return nullptr;
    auto *window = reinterpret_cast<TWindowPort *>(object->property(accessiblePortProperty).value<quintptr>());
    auto *widget = qobject_cast<QWidget *>(object);
    if (!window || !widget)
        return nullptr;
    switch (part) {
    case opWindow:
        // the window itself, a plain widget otherwise read as a filler
        return new QAccessibleWidget(widget, QAccessible::Window);
    case opBoard:
        return new TBoardAccess(*window, *static_cast<TPaintBox *>(widget));
    case opSelector:
        return new TModeSelectorAccess(*window, *static_cast<TPaintBox *>(widget));
    default:
        return nullptr;
    }
}

} // namespace

void installAccessibleFactory()
{
    // installing twice would ask the factory twice for every widget
    static const bool installed = (QAccessible::installFactory(windowPartFactory), true);
    (void)installed;
}

// --- the mode selector ------------------------------------------------------------

TModeButtonAccess::TModeButtonAccess(QAccessibleInterface &selector, TWindowPort &window, TPaintBox &box,
                                     TByte mode)
    : TLeafAccess(selector), window_(&window), box_(&box), mode_(mode)
{
}

QString TModeButtonAccess::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return modeNames[mode_ - mdNewGame];
    case QAccessible::Accelerator:
        return window_->keysOf(QString::fromUtf8(modeNames[mode_ - mdNewGame].source));
    default:
        return {};
    }
}

QRect TModeButtonAccess::rect() const
{
    const TPaintBox *box = box_;
    const qreal zoom = box->zoom();
    const int top = (mode_ - mdNewGame) * modeLineHeight;
    return {box->mapToGlobal(QPoint(0, int(top * zoom))),
            QSize(int(selectboxPlace.width * zoom), int(modeLineHeight * zoom))};
}

QAccessible::State TModeButtonAccess::state() const
{
    QAccessible::State state;
    state.checkable = true;
    state.checked = window_->game().mode() == mode_;
    return state;
}

void *TModeButtonAccess::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList TModeButtonAccess::actionNames() const { return {pressAction()}; }

void TModeButtonAccess::doAction(const QString &actionName)
{
    // after the reader's call returns: the analysis that analyse starts
    // waits inside its choice, and the reader would wait with it
    if (actionName == pressAction())
        QMetaObject::invokeMethod(
            &window_->widget(), [window = window_, mode = mode_] { window->chooseMode(mode); },
            Qt::QueuedConnection);
}

QStringList TModeButtonAccess::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    return {text(QAccessible::Accelerator)};
}

TModeSelectorAccess::TModeSelectorAccess(TWindowPort &window, TPaintBox &box)
    : QAccessibleWidget(&box, QAccessible::Grouping), window_(&window), box_(&box)
{
}

TModeSelectorAccess::~TModeSelectorAccess()
{
    for (const QAccessible::Id id : ids_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *TModeSelectorAccess::button(TByte mode) const
{
    const int index = mode - mdNewGame;
    if (index < 0 || index >= 3)
        return nullptr;
    QAccessible::Id &id = const_cast<QAccessible::Id &>(ids_[index]);
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new TModeButtonAccess(const_cast<TModeSelectorAccess &>(*this), *window_, *box_, mode));
    return QAccessible::accessibleInterface(id);
}

void TModeSelectorAccess::modeChanged()
{
    QAccessible::State checked;
    checked.checked = true;
    for (const TByte mode : modes) {
        QAccessibleStateChangeEvent event(button(mode), checked);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface *TModeSelectorAccess::childAt(int x, int y) const
{
    const TPaintBox *box = box_;
    const QPoint p = box->mapFromGlobal(QPoint(x, y));
    if (!box->rect().contains(p))
        return nullptr;
    return button(TByte(mdNewGame + std::min(2, int(p.y() / box->zoom()) / modeLineHeight)));
}

QAccessibleInterface *TModeSelectorAccess::child(int index) const
{
    return index >= 0 && index < 3 ? button(modes[index]) : nullptr;
}

int TModeSelectorAccess::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < 3; ++i)
        if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
            return i;
    return -1;
}

QString TModeSelectorAccess::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return TText::tr("mode");
    return QAccessibleWidget::text(t);
}

// --- the window -------------------------------------------------------------------

namespace {

// The window's own interfaces on or off; the ones made before are dropped, so
// the next question makes them anew.
void markOwnParts(const TAccessibleParts &parts, TWindowPort *own)
{
    const std::pair<QWidget *, TOwnPart> marked[] = {
        {parts.window, opWindow}, {parts.board, opBoard}, {parts.selector, opSelector}};
    for (const auto &[part, kind] : marked) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        part->setProperty(accessiblePartProperty, own ? QVariant(int(kind)) : QVariant());
        part->setProperty(accessiblePortProperty, own ? QVariant::fromValue(quintptr(own)) : QVariant());
    }
}

} // namespace

TWindowAccess::TWindowAccess(TWindowPort &window, const TAccessibleParts &parts)
    : window_(window), parts_(parts), announcer_(*parts.window, *parts.statusLine)
{
    installAccessibleFactory();
    markOwnParts(parts, &window);
    parts.window->installEventFilter(this);
    parts.logo->setAccessibleName(TText::tr("Sudoku Melvane logo"));
    parts.logo->setAccessibleDescription(TText::tr("opens the home page"));
    parts.clock->setAccessibleName(TText::tr("time played"));
    parts.previousPuzzle->setAccessibleName(TText::tr("previous puzzle"));
    parts.nextPuzzle->setAccessibleName(TText::tr("next puzzle"));
    // the controls' descriptions, with their keys, come with the commands
}

TWindowAccess::~TWindowAccess() { markOwnParts(parts_, nullptr); }

TBoardAccess *TWindowAccess::board() const
{
    return dynamic_cast<TBoardAccess *>(QAccessible::queryAccessibleInterface(parts_.board));
}

bool TWindowAccess::eventFilter(QObject *watched, QEvent *event)
{
    // after Qt's own focus event for the window, which it sends as it goes on
    if (watched == parts_.window && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (TBoardAccess *cells = board())
                    cells->cursorMoved(0);
            },
            Qt::QueuedConnection);
    return false;
}

void TWindowAccess::gameChanged(const TGameChange &change)
{
    // cheap when no reader listens: the platform drops the events
    TBoardAccess *board = this->board();
    auto *selector = dynamic_cast<TModeSelectorAccess *>(QAccessible::queryAccessibleInterface(parts_.selector));
    if (!board || !selector)
        return;
    if (change.what & chShowOptions) {
        // only the empty cells read differently
        TCellSet empty;
        for (int n = 1; n <= cellCount; ++n)
            empty[n] = window_.game().board().cell(n).digit == 0;
        board->cellsChanged(empty);
    } else if (change.what & chBoard) {
        board->cellsChanged(change.cells);
    }
    if (change.what & chMode)
        selector->modeChanged();
    if (change.what & (chCursor | chMode))
        board->cursorMoved(change.cursorFrom);
}

void TWindowAccess::marked(int n)
{
    if (TBoardAccess *board = this->board()) {
        QAccessibleEvent event(board->cellInterface(n), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TWindowAccess::statusSet(const QString &before)
{
    announcer_.announce(parts_.statusLine->text());
    // the label announces a new text itself; the same text again is told here
    if (parts_.statusLine->text() != before)
        return;
    QAccessibleEvent event(parts_.statusLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace sudoku::ui
