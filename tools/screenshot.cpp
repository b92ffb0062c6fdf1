// Renders the main window offscreen into a PNG: the README's screenshot.
// usage: sudoku-melvane-screenshot OUT.png [PUZZLE-LINE]
#include "game/puzzle_text.h"
#include "ui/main_window.h"

#include <QApplication>

#include <iostream>

namespace {

class TNoDialogs : public sudoku::io::TFileDialogs {
public:
    QString chooseSaveFile(const sudoku::io::TDialogSettings &) override { return {}; }
    QString chooseOpenFile(const sudoku::io::TDialogSettings &) override { return {}; }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: sudoku-melvane-screenshot OUT.png [PUZZLE-LINE]\n";
        return 2;
    }
    sudoku::ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>());
    form.show();
    if (argc > 2) {
        if (auto board = sudoku::parsePuzzleText(argv[2]))
            form.board = *board;
    }
    form.setMode(sudoku::ui::mdPlay);
    form.optionbox->setChecked(true);
    form.setWindowTitle(QStringLiteral("Sudoku-Melvane : puzzle.sdk"));
    QApplication::processEvents();
    form.PaintBox1Paint();
    form.frameOption(20, 4, sudoku::markGreen);
    form.crossOption(23, 4);
    const QPixmap shot = form.grab();
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
