// The program: one window, run until it is closed.
#include "ui/file_dialogs.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sudoku-melvane"));
    QApplication::setOrganizationName(QStringLiteral("sudoku-melvane"));
    QApplication::setWindowIcon(sudoku::ui::programIcon());
    sudoku::ui::TForm1 form(QApplication::arguments(), std::make_unique<sudoku::ui::TQtFileDialogs>());
    form.show();
    return QApplication::exec();
}
