/*
 * Fills a read-only two-column table once, when the window is built, from the command table's rows
 * followed by the board's fixed ones. Closing the window deletes it, so the next request builds a
 * fresh list, while a request during its life only raises the one already open.
 */
#include "ui/window/keys_window.h"

#include "ui/window/layout.h"
#include "ui/window/translated_text.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace sudoku::ui {

std::vector<TKeyRow> boardKeyRows()
{
    // Written by hand: a change to the board's key handling has to be repeated here. Space has two
    // rows because its effect depends on the mode.
    return {
        {TText::tr("1 to 9"), TText::tr("enter a digit")},
        {TText::tr("cursor keys"), TText::tr("move the orange cursor (wrapping around the board)")},
        {TText::tr("Backspace, Space"), TText::tr("move the cursor back and on")},
        {TText::tr("Delete"), TText::tr("remove a digit (in play mode only your own)")},
        {TText::tr("Space"),
         TText::tr("in analyse mode, or with a hint or an explanation shown: apply the deduction and go on")},
        {TText::tr("Escape"), TText::tr("stop the analysis, drop a hint, stop a search, a new puzzle "
                                                  "being made or a picture being read")},
    };
}

TKeysWindow::TKeysWindow(QWidget *parent, const TCommandTable &commands) : QTableWidget(parent)
{
    // Without this flag a widget with a parent is drawn inside it; the parent still owns the
    // window.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("keysWindow"));
    setWindowTitle(keysWindowTitle);
    setAccessibleName(keysWindowTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    std::vector<TKeyRow> rows = commands.keyRows();
    const std::vector<TKeyRow> board = boardKeyRows();
    // Board rows go last: after 20 command rows, these six take rows 20 to 25.
    rows.insert(rows.end(), board.begin(), board.end());
    setColumnCount(2);
    // Both counts must be set before the cells are filled, as setItem does not enlarge the table.
    setRowCount(int(rows.size()));
    setHorizontalHeaderLabels({TText::tr("key"), TText::tr("what it does")});
    for (int i = 0; i < int(rows.size()); ++i) {
        setItem(i, 0, new QTableWidgetItem(rows[i].keys));
        setItem(i, 1, new QTableWidgetItem(rows[i].what));
    }
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    resizeColumnsToContents();
    resize(640, 600);
}

TKeysWindow *TKeysWindow::showFor(QWidget *window, const TCommandTable &commands)
{
    auto *keys = window->findChild<TKeysWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!keys)
        keys = new TKeysWindow(window, commands);
    keys->show();
    keys->raise();
    keys->activateWindow();
    // The pointer is good only until the window closes, so callers should not keep it.
    return keys;
}

void TKeysWindow::keyPressEvent(QKeyEvent *event)
{
    // Other keys go on to the table, which keeps its own keyboard navigation.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QTableWidget::keyPressEvent(event);
}

} // namespace sudoku::ui
