// Renders the main window offscreen into a PNG: the README's screenshot, taken
// at the first deduction the analysis shows for a puzzle.
// usage: sudoku-melvane-screenshot OUT.png [PUZZLE-LINE]
#include "game/puzzle_text.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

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
    const std::string line = argc > 2 ? argv[2]
                                      : ".2..5.7..4..1....68....3...2....8..3.4..2.5.....6...1...2.9.....9......57.4...9..";
    const auto board = sudoku::parsePuzzleText(line);
    if (!board) {
        std::cerr << "not a puzzle line\n";
        return 2;
    }
    sudoku::ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>());
    form.show();
    form.board = *board;
    form.setWindowTitle(QStringLiteral("Sudoku-Melvane : puzzle.sdk"));
    QApplication::processEvents();
    bool saved = false;
    // at the first wait of the analysis: take the picture, then stop
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.stepFlags.waitingFlag != 1 || saved)
            return;
        saved = form.grab().save(QString::fromLocal8Bit(argv[1]));
        form.stepFlags.stopFlag = 1;
    });
    poll.start(10);
    form.setMode(sudoku::ui::mdAnalyse);
    return saved ? 0 : 1;
}
