// The accessible interfaces behind the board and the mode selector. The
// window's factory makes the widgets' interfaces; their parts (cells,
// headers, the mode buttons) are registered by them and live as long as they
// do.
#pragma once

#include "ui/board/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

namespace sudoku::ui {

class TBoardAccess;

// A part of a widget's interface with no widget and no parts of its own.
class TLeafAccess : public QAccessibleInterface {
public:
    explicit TLeafAccess(QAccessibleInterface &parent) : parent_(&parent) {}

    bool isValid() const override { return parent_->isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return parent_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

private:
    QAccessibleInterface *parent_;
};

// A cell (row and column 1..9) or a header (row 0: a column's, column 0: a
// row's).
// A cell's focus action puts the cursor on it, as a click on the cell does.
class TBoardCellAccess : public TLeafAccess, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    TBoardCellAccess(TBoardAccess &table, int row, int column);

    // 1..81, 0 for a header
    int cell() const { return row_ == 0 || column_ == 0 ? 0 : sudoku::cellAt(column_, row_); }

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TBoardAccess *table_;
    int row_, column_;
};

class TBoardAccess : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TBoardAccess(TWindowPort &window, TPaintBox &box);
    ~TBoardAccess() override;

    TWindowPort &port() const { return *window_; }
    TPaintBox &box() const { return *box_; }
    QAccessibleInterface *cellInterface(int n) const;
    QAccessibleInterface *headerAt(int row, int column) const { return part(row, column); }
    // the cursor's cell is the focus while the cursor is drawn
    bool cursorShown() const;

    // the events a screen reader follows
    void cellsChanged(const TCellSet &cells);
    void cursorMoved(int from);

    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return cellCount; }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QAccessibleInterface *part(int row, int column) const;

    TWindowPort *window_;
    TPaintBox *box_;
    // registered on first use: row * 10 + column, the headers at row or column 0
    mutable std::array<QAccessible::Id, 100> ids_{};
};

inline QAccessibleInterface *TBoardCellAccess::table() const { return table_; }

// One line of the mode selector as a radio button.
class TModeButtonAccess : public TLeafAccess, public QAccessibleActionInterface {
public:
    TModeButtonAccess(QAccessibleInterface &selector, TWindowPort &window, TPaintBox &box, TByte mode);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TWindowPort *window_;
    TPaintBox *box_;
    TByte mode_;
};

class TModeSelectorAccess : public QAccessibleWidget {
public:
    TModeSelectorAccess(TWindowPort &window, TPaintBox &box);
    ~TModeSelectorAccess() override;

    QAccessibleInterface *button(TByte mode) const;
    // the checked button changed
    void modeChanged();

    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return 3; }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;

private:
    TWindowPort *window_;
    TPaintBox *box_;
    std::array<QAccessible::Id, 3> ids_{};
};

} // namespace sudoku::ui
