// The rest of the window for assistive technology: the mode selector as
// three radio buttons, the status line read out as it changes, the names of
// the picture-only parts and the keys of the buttons.
#include "ui/board/board_accessible_parts.h"

#include "ui/window/layout.h"
#include "ui/window/main_window.h"

#include <QAccessibleEvent>

namespace sudoku::ui {

namespace {

// marks the widgets whose interfaces are this program's own
const char accessiblePartProperty[] = "accessiblePart";

constexpr TByte modes[] = {mdNewGame, mdPlay, mdAnalyse};
// each mode's line of the selector, as a click finds it
constexpr int modeLineHeight = 30;

QAccessibleInterface *windowPartFactory(const QString &, QObject *object)
{
    if (!object || !object->property(accessiblePartProperty).isValid())
        return nullptr;
    // the window itself, a plain widget otherwise read as a filler
    if (auto *window = dynamic_cast<TForm1 *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    auto *form = dynamic_cast<TForm1 *>(object->parent());
    if (!form)
        return nullptr;
    if (object == form->PaintBox1)
        return new TBoardAccess(*form);
    if (object == form->selectbox)
        return new TModeSelectorAccess(*form);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // installing twice would ask the factory twice for every widget
    static const bool installed = (QAccessible::installFactory(windowPartFactory), true);
    (void)installed;
}

// --- the mode selector ------------------------------------------------------------

TModeButtonAccess::TModeButtonAccess(QAccessibleInterface &selector, TForm1 &form, TByte mode)
    : TLeafAccess(selector), form_(&form), mode_(mode)
{
}

QString TModeButtonAccess::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return modeNames[mode_ - mdNewGame];
    case QAccessible::Accelerator:
        return form_->commands().keysOf(QString::fromUtf8(modeNames[mode_ - mdNewGame].source));
    default:
        return {};
    }
}

QRect TModeButtonAccess::rect() const
{
    const TPaintBox *box = form_->selectbox;
    const qreal zoom = box->zoom();
    const int top = (mode_ - mdNewGame) * modeLineHeight;
    return {box->mapToGlobal(QPoint(0, int(top * zoom))),
            QSize(int(selectboxPlace.width * zoom), int(modeLineHeight * zoom))};
}

QAccessible::State TModeButtonAccess::state() const
{
    QAccessible::State state;
    state.checkable = true;
    state.checked = form_->game().mode() == mode_;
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
            form_, [form = form_, mode = mode_] { form->chooseMode(mode); }, Qt::QueuedConnection);
}

QStringList TModeButtonAccess::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    return {text(QAccessible::Accelerator)};
}

TModeSelectorAccess::TModeSelectorAccess(TForm1 &form)
    : QAccessibleWidget(form.selectbox, QAccessible::Grouping), form_(&form)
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
            new TModeButtonAccess(const_cast<TModeSelectorAccess &>(*this), *form_, mode));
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
    const TPaintBox *box = form_->selectbox;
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
void markOwnParts(TForm1 &form, bool own)
{
    for (QWidget *part : {static_cast<QWidget *>(&form), static_cast<QWidget *>(form.PaintBox1),
                          static_cast<QWidget *>(form.selectbox)}) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        part->setProperty(accessiblePartProperty, own ? QVariant(true) : QVariant());
    }
}

} // namespace

TWindowAccess::TWindowAccess(TForm1 &form) : form_(form), announcer_(form, *form.msglabel)
{
    installAccessibleFactory();
    markOwnParts(form, true);
    form.installEventFilter(this);
    form.logoImage->setAccessibleName(TText::tr("Sudoku Melvane logo"));
    form.logoImage->setAccessibleDescription(TText::tr("opens the home page"));
    form.clockLabel->setAccessibleName(TText::tr("time played"));
    form.previousPuzzleBtn->setAccessibleName(TText::tr("previous puzzle"));
    form.nextPuzzleBtn->setAccessibleName(TText::tr("next puzzle"));
    // the controls' descriptions, with their keys, come with the commands
}

TWindowAccess::~TWindowAccess() { markOwnParts(form_, false); }

TBoardAccess *TWindowAccess::board() const
{
    return dynamic_cast<TBoardAccess *>(QAccessible::queryAccessibleInterface(form_.PaintBox1));
}

bool TWindowAccess::eventFilter(QObject *watched, QEvent *event)
{
    // after Qt's own focus event for the window, which it sends as it goes on
    if (watched == &form_ && event->type() == QEvent::FocusIn)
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
    auto *selector = dynamic_cast<TModeSelectorAccess *>(QAccessible::queryAccessibleInterface(form_.selectbox));
    if (!board || !selector)
        return;
    if (change.what & chShowOptions) {
        // only the empty cells read differently
        TCellSet empty;
        for (int n = 1; n <= cellCount; ++n)
            empty[n] = form_.game().board().cell(n).digit == 0;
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
    announcer_.announce(form_.msglabel->text());
    // the label tells its new name itself; the same text again is told here
    if (form_.msglabel->text() != before)
        return;
    QAccessibleEvent event(form_.msglabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace sudoku::ui
