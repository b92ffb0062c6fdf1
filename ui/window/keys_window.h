// The keys list (Ctrl+?): every command's keys as the command table holds
// them, then the board's own keys.
#pragma once

#include "ui/window/command_table.h"

#include <QTableWidget>

namespace sudoku::ui {

// the keys the board handles itself, outside the command table
std::vector<TKeyRow> boardKeyRows();

class TKeysWindow : public QTableWidget {
public:
    TKeysWindow(QWidget *parent, const TCommandTable &commands);
    // the window's keys list, shown and raised; made when there is none
    static TKeysWindow *showFor(QWidget *window, const TCommandTable &commands);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace sudoku::ui
