#include "ui/window/help_window.h"

#include "ui/window/layout.h"
#include "ui/window/window_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sudoku::ui {

namespace {

// the copy built into the program, for a window without the installed one
const QUrl builtInHandbook(QStringLiteral("qrc:/sudoku-melvane/handbook.html"));

} // namespace

QUrl installedHandbook()
{
    // /usr/games and /usr/bin next to /usr/share, build/bin next to build/share
    const QFileInfo file(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../share/sudoku-melvane/") + helpPageAddress));
    return file.isFile() ? QUrl::fromLocalFile(file.canonicalFilePath()) : QUrl();
}

bool openAddressOrHelp(QWidget *window, const QString &address, const std::function<bool(const QUrl &)> &desktop)
{
    if (address != helpPageAddress)
        return desktop(QUrl(address));
    const QUrl installed = installedHandbook();
    if (installed.isEmpty() || !desktop(installed))
        THelpWindow::showFor(window);
    return true;
}

void openThroughDesktop(TWindowPort &window, const QString &address,
                        const std::function<bool(const QUrl &)> &desktop)
{
    if (!openAddressOrHelp(&window.widget(), address, desktop))
        window.setStatus(cannotOpenText.arg(address));
}

THelpWindow::THelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(helpWindowTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    // links to the web go to the browser; the handbook's own stay here
    setOpenExternalLinks(true);
    setSource(builtInHandbook);
    resize(640, 600);
}

THelpWindow *THelpWindow::showFor(QWidget *window)
{
    auto *help = window->findChild<THelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new THelpWindow(window);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

} // namespace sudoku::ui
