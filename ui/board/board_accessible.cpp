// The board as a table for assistive technology: 81 cells named by what a
// sighted player sees in them, with the rows and columns as headers.
#include "ui/board/board_accessible_parts.h"

#include "ui/window/controls.h"
#include "ui/window/window_port.h"
#include "ui/window/translated_text.h"

#include <QStringList>

namespace sudoku::ui {

namespace {

// Both helpers take numbers from 1 to 9; rowDescription and columnDescription add 1 to the table
// interface's zero-based indexes before calling them.
QString rowHeader(int row) { return TText::tr("row %1").arg(row); }
QString columnHeader(int column) { return TText::tr("column %1").arg(column); }

} // namespace

// Builds the name from position and content: a given 7 in row 2, column 3 reads "row 2, column 3:
// 7, given", and an empty cell with options 2 and 5 shown reads "row 2, column 3: empty, options 2
// 5".
QString cellAccessibleName(const TGame &game, int n)
{
    const auto [column, row] = cellColumnRow(n);
    const TCell &cell = game.board().cell(n);
    QString content;
    if (cell.digit != 0) {
        // the kind decides the colour a sighted player tells them apart by
        const QString kind = cell.kind == ckOriginal ? TText::tr("given")
                             : cell.kind == ckPlayer ? TText::tr("yours")
                                                     : TText::tr("solve", "a digit the solve command wrote");
        content = TText::tr("%1, %2").arg(cell.digit).arg(kind);
    } else {
        content = TText::tr("empty");
        // Options are spoken only while the game shows them, so the name tells no more than the
        // drawn board does.
        if (game.showOptions() && cell.options != 0) {
            content += TText::tr(", options");
            for (int d = 1; d <= 9; ++d)
                if (cell.options & optionBit(d))
                    content += QStringLiteral(" %1").arg(d);
        }
    }
    // The three-argument arg() fills all places in one pass, so text already put into content is
    // not searched for place markers again.
    return TText::tr("%1, %2: %3").arg(rowHeader(row), columnHeader(column), content);
}

// Collects the words for every mark on cell n in the order of the list, as one cell can carry
// several. With no marks the result is empty, which the description uses to leave the part out.
QString cellAccessibleMarks(const std::vector<TMark> &marks, int n)
{
    QStringList words;
    for (const TMark &mark : marks) {
        if (mark.cell != n)
            continue;
        switch (mark.role) {
        case mrFoundOption:
            words << TText::tr("option %1 found").arg(mark.digit);
            break;
        case mrRemovedOption:
            words << TText::tr("option %1 removed").arg(mark.digit);
            break;
        case mrTrialDigit:
            words << TText::tr("trial digit %1").arg(mark.digit);
            break;
        case mrEmptiedCell:
            words << TText::tr("emptied by the trial");
            break;
        }
    }
    return words.join(TText::tr(", "));
}

// --- one cell or header ------------------------------------------------------

TBoardCellAccess::TBoardCellAccess(TBoardAccess &table, int row, int column)
    : TLeafAccess(table), table_(&table), row_(row), column_(column)
{
}

QString TBoardCellAccess::text(QAccessible::Text t) const
{
    TWindowPort &port = table_->port();
    switch (t) {
    case QAccessible::Name:
        if (row_ == 0)
            return columnHeader(column_);
        if (column_ == 0)
            return rowHeader(row_);
        return cellAccessibleName(port.game(), cell());
    case QAccessible::Description: {
        // Headers return before cell() is used as an index into the marks and flags, which exist
        // for the 81 board cells.
        if (row_ == 0 || column_ == 0)
            return {};
        QStringList words;
        if (const QString marks = cellAccessibleMarks(port.boardView().marks(), cell()); !marks.isEmpty())
            words << marks;
        // a digit the helps or a check draw in the repeat colour
        if (port.boardView().flaggedCells()[cell()])
            words << (repeatedCells(port.game().board())[cell()] ? TText::tr("repeated") : TText::tr("wrong"));
        // framed for the player to check: a picture's unsure reading
        if (port.boardView().doubtful()[cell()])
            words << TText::tr("read unsurely, to check");
        return words.join(TText::tr(", "));
    }
    default:
        return {};
    }
}

QRect TBoardCellAccess::rect() const
{
    // Cell rectangles are in unzoomed board units, so they are scaled by the box's zoom before
    // being mapped to the screen; childAt does the reverse.
    const TPaintBox *box = &table_->box();
    const qreal zoom = box->zoom();
    TRect r;
    if (row_ == 0 || column_ == 0) {
        // a header stands for its whole row or column
        const TRect first = TBoardView::cellRect(cellAt(std::max(column_, 1), std::max(row_, 1)));
        // Row header 4 has column_ 0, so it spans from column 1 to column 9 of row 4; a column
        // header spans rows 1 to 9 in the same way.
        const TRect last = TBoardView::cellRect(cellAt(column_ == 0 ? 9 : column_, row_ == 0 ? 9 : row_));
        r = {first.left, first.top, last.right, last.bottom};
    } else {
        r = TBoardView::cellRect(cell());
    }
    const QPoint topLeft = box->mapToGlobal(QPoint(int(r.left * zoom), int(r.top * zoom)));
    return {topLeft, QSize(int((r.right - r.left) * zoom), int((r.bottom - r.top) * zoom))};
}

QAccessible::Role TBoardCellAccess::role() const
{
    return row_ == 0 ? QAccessible::ColumnHeader : column_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State TBoardCellAccess::state() const
{
    QAccessible::State state;
    if (row_ == 0 || column_ == 0)
        return state;
    TWindowPort &port = table_->port();
    const TCell &cell = port.game().board().cell(this->cell());
    state.readOnly = cell.kind == ckOriginal;
    // A cell is focusable under the same condition that makes actionNames offer the focus action;
    // the two must agree.
    if (table_->cursorShown()) {
        state.focusable = true;
        state.focused = port.game().cursor() == this->cell();
    }
    return state;
}

void *TBoardCellAccess::interface_cast(QAccessible::InterfaceType type)
{
    if (row_ == 0 || column_ == 0)
        return nullptr;
    // The casts matter: the caller gets a void pointer and reads it as the requested interface, so
    // it must point at exactly that base part of the object.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList TBoardCellAccess::actionNames() const
{
    return table_->cursorShown() ? QStringList{setFocusAction()} : QStringList{};
}

void TBoardCellAccess::doAction(const QString &actionName)
{
    if (actionName == setFocusAction())
        table_->port().putCursorOn(cell());
}

QList<QAccessibleInterface *> TBoardCellAccess::columnHeaderCells() const
{
    return {table_->headerAt(0, column_)};
}

QList<QAccessibleInterface *> TBoardCellAccess::rowHeaderCells() const { return {table_->headerAt(row_, 0)}; }

// --- the table -----------------------------------------------------------------

TBoardAccess::TBoardAccess(TWindowPort &window, TPaintBox &box)
    : QAccessibleWidget(&box, QAccessible::Table), window_(&window), box_(&box)
{
}

TBoardAccess::~TBoardAccess()
{
    // Each cell keeps a pointer to this table, so the registered ones are deleted with it. An id
    // of 0 marks a slot whose interface was not created.
    for (const QAccessible::Id id : ids_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

// index by row and column, 0 for the headers
QAccessibleInterface *TBoardAccess::part(int row, int column) const
{
    // Row 0 and column 0 are the headers, so ten slots a row are needed: row 4, column 7 is slot
    // 47, the header of row 4 is 40 and that of column 7 is 7. The reference lets the new id be
    // stored in the slot, so later calls return the same interface.
    QAccessible::Id &id = ids_[row * 10 + column];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new TBoardCellAccess(const_cast<TBoardAccess &>(*this), row, column));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface *TBoardAccess::cellInterface(int n) const
{
    const auto [column, row] = cellColumnRow(n);
    return part(row, column);
}

bool TBoardAccess::cursorShown() const
{
    const TGame &game = window_->game();
    // The cursor counts as shown when a cell is chosen and the mode is new game or play; focus,
    // state and actions all depend on this.
    return game.cursor() != 0 && (game.mode() == mdNewGame || game.mode() == mdPlay);
}

QAccessibleInterface *TBoardAccess::childAt(int x, int y) const
{
    const TPaintBox *box = box_;
    const QPointF p = QPointF(box->mapFromGlobal(QPoint(x, y))) / box->zoom();
    const int n = TBoardView::cellAtPixel(int(p.x()), int(p.y()));
    // cellAtPixel gives 0 where there is no cell, which becomes a null child.
    return n == 0 ? nullptr : cellInterface(n);
}

QAccessibleInterface *TBoardAccess::child(int index) const
{
    // Children are the 81 cells without the headers: index 0 is cell 1 and index 80 is cell 81.
    return index >= 0 && index < cellCount ? cellInterface(index + 1) : nullptr;
}

int TBoardAccess::indexOfChild(const QAccessibleInterface *child) const
{
    // The cast gives null for a null or foreign interface. Those, cells of another table and
    // headers, whose cell number is 0, all yield -1.
    const auto *cell = dynamic_cast<const TBoardCellAccess *>(child);
    return cell && cell->table() == this && cell->cell() != 0 ? cell->cell() - 1 : -1;
}

QAccessibleInterface *TBoardAccess::focusChild() const
{
    return cursorShown() ? cellInterface(window_->game().cursor()) : nullptr;
}

QString TBoardAccess::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return TText::tr("board");
    case QAccessible::Description:
        return TText::tr("arrow keys move the cursor, 1 to 9 enter a digit, Delete removes it");
    default:
        return QAccessibleWidget::text(t);
    }
}

void *TBoardAccess::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *TBoardAccess::cellAt(int row, int column) const
{
    if (row < 0 || row >= 9 || column < 0 || column >= 9)
        return nullptr;
    // The interface counts from 0 but slot 0 holds headers, so cellAt(0, 0) is part(1, 1).
    return part(row + 1, column + 1);
}

QString TBoardAccess::columnDescription(int column) const { return columnHeader(column + 1); }

QString TBoardAccess::rowDescription(int row) const { return rowHeader(row + 1); }

// A cell's digit and options are part of its name, so a change of content is announced as a change
// of name.
void TBoardAccess::cellsChanged(const TCellSet &cells)
{
    for (int n = 1; n <= cellCount; ++n) {
        if (!cells[n])
            continue;
        QAccessibleEvent event(cellInterface(n), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Call this after the game's cursor has moved: from is the cell it left, or 0 for none, and the
// new cell is read from the game.
void TBoardAccess::cursorMoved(int from)
{
    if (from != 0) {
        QAccessible::State left;
        // The event's state names the bits that changed, not their new values; a reader then asks
        // state(), which reports the old cell as unfocused.
        left.focused = true;
        QAccessibleStateChangeEvent event(cellInterface(from), left);
        QAccessible::updateAccessibility(&event);
    }
    // a window in the background does not take the reader's focus
    if (cursorShown() && window_->widget().isActiveWindow()) {
        QAccessibleEvent event(cellInterface(window_->game().cursor()), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace sudoku::ui
