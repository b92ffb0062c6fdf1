// Renders the main window offscreen into a PNG: the README's screenshot, taken
// at the first deduction the analysis shows for a puzzle.
// usage: sudoku-melvane-screenshot OUT.png [PUZZLE-LINE] [--scale RATIO] [--givens-only]
//        [--show-options] [--theme classic|dark]
// The scale (default 1) is the screen's device pixel ratio: 1.5 and 2 show
// the window as on high-resolution screens. --givens-only takes the window
// as the puzzle opens, before the analysis draws its options; with
// --show-options the "show options" box is ticked then. --theme takes the
// window in those colours, from settings of its own (the user's are left
// alone).
#include "game/puzzle_text.h"
#include "ui/window/main_window.h"
#include "ui/window/window_rooms.h"

#include "ui/window/language.h"
#include "ui/window/settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

class TNoDialogs : public sudoku::io::TFileDialogs {
public:
    QString chooseSaveFile(const sudoku::io::TDialogSettings &) override { return {}; }
    QString chooseOpenFile(const sudoku::io::TDialogSettings &) override { return {}; }
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    auto value = [&](const char *option, std::string fallback) {
        if (auto at = std::find(words.begin(), words.end(), option); at != words.end() && at + 1 != words.end()) {
            fallback = *(at + 1);
            words.erase(at, at + 2);
        }
        return fallback;
    };
    auto flag = [&](const char *option) {
        const auto at = std::find(words.begin(), words.end(), option);
        if (at == words.end())
            return false;
        words.erase(at);
        return true;
    };
    const std::string scale = value("--scale", "1");
    const std::string theme = value("--theme", "");
    // the program's own English unless a translation is named
    const std::string language = value("--language", "C");
    const bool analyse = !flag("--givens-only");
    const bool showOptions = flag("--show-options");
    // the theme comes from the settings: a folder of our own holds them
    const QTemporaryDir settingsFolder;
    if (!theme.empty())
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(scale));
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    QApplication app(argc, argv);
    if (words.empty()) {
        std::cerr << "usage: sudoku-melvane-screenshot OUT.png [PUZZLE-LINE] [--scale RATIO] [--givens-only]"
                     " [--show-options] [--theme classic|dark] [--language de|fr|...]\n";
        return 2;
    }
    if (!theme.empty()) {
        QApplication::setOrganizationName(QStringLiteral("sudoku-melvane-screenshot"));
        sudoku::ui::writeTheme(QString::fromStdString(theme));
    }
    const std::string line = words.size() > 1 ? words[1]
                                              : ".2..5.7..4..1....68....3...2....8..3.4..2.5.....6...1...2.9.....9......57.4...9..";
    const auto board = sudoku::parsePuzzleText(line);
    if (!board) {
        std::cerr << "not a puzzle line\n";
        return 2;
    }
    const sudoku::ui::TLanguage translation({QString::fromStdString(language)});
    sudoku::ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>());
    form.show();
    form.game().restore({*board});
    form.setWindowTitle(QStringLiteral("Sudoku-Melvane : puzzle.sdk"));
    QApplication::processEvents();
    if (!analyse) {
        form.optionbox->setChecked(showOptions);
        QApplication::processEvents();
        return form.grab().save(QString::fromStdString(words[0])) ? 0 : 1;
    }
    bool saved = false;
    // at the first wait of the analysis: take the picture, then stop
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.rooms().analysis.flags().waitingFlag != 1 || saved)
            return;
        saved = form.grab().save(QString::fromStdString(words[0]));
        form.FormClose();
    });
    poll.start(10);
    form.setMode(sudoku::mdAnalyse);
    return saved ? 0 : 1;
}
