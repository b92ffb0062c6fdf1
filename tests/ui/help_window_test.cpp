// Help that opens offline: "help" and F1 open the installed handbook through
// the desktop, and the window's own help window when the desktop cannot;
// an address that cannot be opened says so in the status line.
#include "window_fixture.h"

#include "ui/window/help_window.h"

#include <QTest>

namespace sudoku::ui::test {
namespace {

class HelpWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // the window's own opener, in front of a desktop that opens nothing
        form->rooms().openAddress = [this](const QString &address) {
            openThroughDesktop(form->rooms().port, address, form->rooms().openUrl);
        };
        form->rooms().openUrl = [this](const QUrl &url) {
            asked.push_back(url);
            return desktopOpens;
        };
    }
    THelpWindow *helpWindow() const
    {
        return form->findChild<THelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::vector<QUrl> asked;
    bool desktopOpens = false;
};

TEST_F(HelpWindowTest, WithNoOpenerTheHandbookShowsInAHelpWindow)
{
    const QString before = w().status();
    key(Qt::Key_F1);
    THelpWindow *help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowTitle(), helpWindowTitle);
    // the handbook built in: the playing section and the keys list
    const QString text = help->toPlainText();
    for (const char *part : {"show options", "Ctrl+H", "origininal", "Page Down", "F1"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    EXPECT_EQ(w().status(), before) << "the handbook was shown";
    // the desktop was asked for the installed one, where there is one
    const QUrl installed = installedHandbook();
    if (!installed.isEmpty()) {
        EXPECT_EQ(asked, std::vector<QUrl>{installed});
    }
    // "help" again: the same window, raised
    clickButton(w().helpBtn);
    EXPECT_EQ(form->findChildren<THelpWindow *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(HelpWindowTest, TheDesktopOpensTheInstalledHandbook)
{
    desktopOpens = true;
    clickButton(w().helpBtn);
    EXPECT_EQ(helpWindow() != nullptr, installedHandbook().isEmpty());
    if (!installedHandbook().isEmpty()) {
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].isLocalFile());
        EXPECT_TRUE(asked[0].path().endsWith(QStringLiteral("/share/sudoku-melvane/handbook.html")));
    }
}

TEST_F(HelpWindowTest, AnAddressThatCannotBeOpenedSaysSo)
{
    w().logoImageClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QUrl(homePageAddress));
    EXPECT_EQ(w().status(), cannotOpenText.arg(homePageAddress));
    EXPECT_EQ(helpWindow(), nullptr);
    desktopOpens = true;
    w().setStatus(QStringLiteral("before"));
    w().logoImageClick();
    EXPECT_EQ(w().status(), QStringLiteral("before"));
}

} // namespace
} // namespace sudoku::ui::test
