// The handbook: opened through the desktop from where it is installed, or
// shown in a help window of the program's own when the desktop cannot.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace sudoku::ui {

class TWindowPort;

// The installed handbook as a file address (share/sudoku-melvane/ beside
// the program's folder), in the window's language when it has one there;
// empty when it is not there.
QUrl installedHandbook();
// The handbook built into the program ("qrc:/sudoku-melvane/handbook.html"),
// in the window's language when there is one.
QUrl builtInHandbook();

// Opens an address through `desktop`; the handbook (helpPageAddress) from
// where it is installed. The handbook that the desktop cannot open is shown
// in a help window of `window`'s own. False: nothing was opened.
bool openAddressOrHelp(QWidget *window, const QString &address, const std::function<bool(const QUrl &)> &desktop);
// The same for the window behind the port; what cannot be opened is said
// in its status line.
void openThroughDesktop(TWindowPort &window, const QString &address,
                        const std::function<bool(const QUrl &)> &desktop);

// The handbook built into the program, in a window of its own; one at a time.
class THelpWindow : public QTextBrowser {
public:
    explicit THelpWindow(QWidget *parent);
    // the window's help window, shown and raised; made when there is none
    static THelpWindow *showFor(QWidget *window);
};

} // namespace sudoku::ui
