// The program: one window, run until it is closed; or, with --pdf, puzzles
// written to a PDF file without a window.
#include "game/version.h"
#include "io/saved_game_file.h"
#include "ui/window/file_dialogs.h"
#include "ui/window/main_window.h"
#include "ui/paper/printing.h"
#include "ui/window/language.h"
#include "ui/window/logo.h"
#include "ui/window/translated_text.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

const char usage[] = QT_TRANSLATE_NOOP("Sudoku",
                                        "usage: sudoku-melvane [PUZZLE-FILE]\n"
                                        "      opens the window, with the puzzle file or collection when one is named\n"
                                        "%1"
                                        "  sudoku-melvane --help | --version\n");

} // namespace

int main(int argc, char *argv[])
{
    const auto given = [&](std::string_view word) {
        return std::any_of(argv + 1, argv + argc, [&](const char *argument) { return argument == word; });
    };
    if (given("--help") || given("-h")) {
        // in the window's language
        const QCoreApplication app(argc, argv);
        sudoku::ui::nameProgram();
        const sudoku::ui::TLanguage language;
        const QString text = sudoku::ui::TText::tr(usage).arg(sudoku::ui::TText::tr(sudoku::ui::pdfUsage));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (given("--version")) {
        std::printf("sudoku-melvane %.*s\n", int(sudoku::programVersion.size()), sudoku::programVersion.data());
        return 0;
    }
    if (given("--pdf"))
        return sudoku::ui::pdfCommand(argc, argv);
    QApplication app(argc, argv);
    sudoku::ui::nameProgram();
    const sudoku::ui::TLanguage language; // after the names: it reads the settings file
    QApplication::setWindowIcon(sudoku::ui::programIcon());
    sudoku::ui::TForm1 form(QApplication::arguments(), std::make_unique<sudoku::ui::TQtFileDialogs>(),
                            sudoku::io::defaultSavedGamePath());
    form.show();
    return QApplication::exec();
}
