// Dark everywhere: with the dark theme the application's palette follows it,
// so dialogs, message boxes and tooltips are dark with readable texts, and
// the logo stands out from the window; classic gives the desktop's back.
#include "window_fixture.h"

#include "ui/window/settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QToolTip>

namespace sudoku::ui::test {
namespace {

TColour stored(const QColor &colour)
{
    return TColour(colour.red()) | TColour(colour.green()) << 8 | TColour(colour.blue()) << 16;
}

// every text role against the background it is drawn on
void expectReadable(const QPalette &p, const char *what)
{
    const struct {
        const char *pair;
        QPalette::ColorRole text, background;
    } pairs[] = {
        {"window text", QPalette::WindowText, QPalette::Window},
        {"text", QPalette::Text, QPalette::Base},
        {"text on alternate rows", QPalette::Text, QPalette::AlternateBase},
        {"button text", QPalette::ButtonText, QPalette::Button},
        {"tooltip", QPalette::ToolTipText, QPalette::ToolTipBase},
        {"selection", QPalette::HighlightedText, QPalette::Highlight},
        {"placeholder", QPalette::PlaceholderText, QPalette::Base},
        {"link", QPalette::Link, QPalette::Base},
        {"visited link", QPalette::LinkVisited, QPalette::Base},
    };
    for (const auto &c : pairs)
        EXPECT_GE(contrastRatio(stored(p.color(c.text)), stored(p.color(c.background))), 4.5) << what << ": " << c.pair;
    EXPECT_LT(p.color(QPalette::Window).lightness(), 80) << what;
}

TEST(DarkPaletteTest, ContrastTable)
{
    expectReadable(widgetPalette(darkPalette), "dark widgets");
    // the logo: its name and grid at least 3:1 against the window
    EXPECT_GE(contrastRatio(darkPalette.logo, darkPalette.windowBackground), 3.0);
    EXPECT_GE(contrastRatio(darkPalette.logoCentre, darkPalette.windowBackground), 3.0);
    // the classic logo as it always was
    EXPECT_EQ(classicPalette.logo, clMaroon);
    EXPECT_EQ(classicPalette.logoCentre, clFuchsia);
}

class DarkThemeTest : public WindowTest {
protected:
    void TearDown() override
    {
        QSettings().remove(QStringLiteral("theme"));
        WindowTest::TearDown();
    }
};

TEST_F(DarkThemeTest, DialogsAndTooltipsFollowTheTheme)
{
    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    QSettings().setValue(QStringLiteral("theme"), QStringLiteral("dark"));
    w().rooms().settings.apply();
    ASSERT_EQ(&w().rooms().settings.palette(), &darkPalette);
    expectReadable(QApplication::palette(), "application");
    expectReadable(QToolTip::palette(), "tooltips");

    w().rooms().commands->run(QStringLiteral("settings"));
    auto *settings = form->findChild<TSettingsDialog *>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->palette().color(QPalette::Window), toQColor(darkPalette.windowBackground));
    const QImage shown = settings->grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, rgbOf(darkPalette.windowBackground));
    settings->close();

    QMessageBox box(QMessageBox::Critical, creationCaption, QStringLiteral("read error"), QMessageBox::Ok, &w());
    EXPECT_EQ(box.palette().color(QPalette::Window), toQColor(darkPalette.windowBackground));
    EXPECT_EQ(box.palette().color(QPalette::WindowText), toQColor(darkPalette.text));

    // the logo drawn in the dark theme's colour
    const QImage logo = w().logoImage->pixmap().toImage();
    int logoInk = 0, maroon = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            logoInk += (logo.pixel(x, y) & 0xFFFFFF) == rgbOf(darkPalette.logo);
            maroon += (logo.pixel(x, y) & 0xFFFFFF) == rgbOf(clMaroon);
        }
    EXPECT_GT(logoInk, 50);
    EXPECT_EQ(maroon, 0);

    // back to classic: the desktop's own colours again
    QSettings().setValue(QStringLiteral("theme"), QStringLiteral("classic"));
    w().rooms().settings.apply();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopWindow);
    EXPECT_EQ(w().palette().color(QPalette::Window), desktopWindow);
}

// A window closed in the dark theme leaves the application as it found it.
TEST_F(DarkThemeTest, TheNextWindowStartsClassic)
{
    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    QSettings().setValue(QStringLiteral("theme"), QStringLiteral("dark"));
    open({});
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(darkPalette.windowBackground));
    QSettings().remove(QStringLiteral("theme"));
    open({});
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopWindow);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), desktopToolTipPalette().color(QPalette::ToolTipBase));
}

} // namespace
} // namespace sudoku::ui::test
