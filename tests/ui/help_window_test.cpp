// Help that opens offline: "help" and F1 open the installed handbook through
// the desktop, and the window's own help window when the desktop cannot;
// an address that cannot be opened says so in the status line.
#include "window_fixture.h"

#include "ui/window/command_table.h"
#include "ui/window/help_window.h"
#include "ui/window/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace sudoku::ui::test {
namespace {

class HelpWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        hookDesktop();
    }
    // the window's own opener, in front of a desktop that opens nothing
    void hookDesktop()
    {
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

QString builtInText(const QString &name)
{
    QFile file(QStringLiteral(":/sudoku-melvane/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

QStringList captures(const QString &html, const char *pattern, int group = 1)
{
    QStringList found;
    for (auto it = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(html); it.hasNext();)
        found << it.next().captured(group);
    return found;
}

// The handbook's outline: its block elements in order, its anchors and the
// links to them.
struct TOutline {
    QStringList blocks, ids, links;
};

TOutline outlineOf(const QString &html)
{
    return {captures(html, "<(h1|h2|p|dl|dt|dd|table|tr|th|td|ul|li|code)[ >]"), captures(html, " id=\"([^\"]+)\""),
            captures(html, "href=\"(#[^\"]*)\"")};
}

// Each language's handbook is the English one translated: the same
// sections, anchors, links, tables and lists in the same order, its headings
// in its own words, and its keys as the window names them in that language
// (the keys section names every command's first key, as the English one does).
TEST_F(HelpWindowTest, EveryLanguagesHandbookHasTheEnglishOutlineAndTheWindowsKeys)
{
    const QString english = builtInText(helpPageAddress);
    const TOutline expected = outlineOf(english);
    const QStringList englishHeadings = captures(english, "<h2[^>]*>([^<]*)</h2>");
    ASSERT_GE(expected.ids.size(), 10);
    WindowTest::TearDown();
    for (const QString &name : availableLanguages()) {
        const std::string what = name.toStdString();
        const QString html = builtInText(QStringLiteral("handbook_%1.html").arg(name));
        const TOutline outline = outlineOf(html);
        EXPECT_EQ(outline.blocks, expected.blocks) << what;
        EXPECT_EQ(outline.ids, expected.ids) << what;
        EXPECT_EQ(outline.links, expected.links) << what;
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QString(name).replace(u'_', u'-'))))
            << what;
        const QStringList headings = captures(html, "<h2[^>]*>([^<]*)</h2>");
        ASSERT_EQ(headings.size(), englishHeadings.size()) << what;
        // a word may be the same in both ("Mouse" in Italian)
        int english = 0;
        for (qsizetype i = 0; i < headings.size(); ++i)
            english += headings[i] == englishHeadings[i];
        EXPECT_LE(english, 1) << what;

        const TLanguage language({name});
        open({});
        const qsizetype start = html.indexOf(QStringLiteral("id=\"keys\""));
        const QString section = html.mid(start, html.indexOf(QStringLiteral("<h2"), start) - start);
        for (const TKeyRow &row : w().rooms().commands->keyRows()) {
            const QString first = row.keys.section(QStringLiteral(", "), 0, 0).toHtmlEscaped();
            EXPECT_TRUE(section.contains(QStringLiteral("<td>") + first) ||
                        section.contains(QStringLiteral(", ") + first))
                << what << ": " << first.toStdString() << " " << row.what.toStdString();
        }
        WindowTest::TearDown();
    }
}

// The help window and the desktop get the handbook in the window's language,
// and the English one when the language has none.
TEST_F(HelpWindowTest, TheHandbookFollowsTheWindowsLanguage)
{
    WindowTest::TearDown();
    {
        const TLanguage german({QStringLiteral("de")});
        open({});
        hookDesktop();
        EXPECT_TRUE(builtInHandbook().path().endsWith(QStringLiteral("/handbook_de.html")));
        const QUrl installed = installedHandbook();
        if (!installed.isEmpty()) {
            EXPECT_TRUE(installed.path().endsWith(QStringLiteral("/share/sudoku-melvane/handbook_de.html")));
        }
        key(Qt::Key_F1);
        THelpWindow *help = helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->windowTitle(), helpWindowTitle.text());
        const QString text = help->toPlainText();
        for (const char *part : {"Kandidaten zeigen", "Strg+H", "Original", "Bild abwärts", "Tasten"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
        WindowTest::TearDown();
    }
    open({});
    EXPECT_TRUE(builtInHandbook().path().endsWith(QStringLiteral("/sudoku-melvane/handbook.html")));
}

} // namespace
} // namespace sudoku::ui::test
