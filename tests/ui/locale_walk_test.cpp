// The window on a real X server, started on a desktop in one language as a
// player's desktop starts it (LANGUAGE, which SUDOKU_TEST_LANGUAGE sets;
// tests/x11/each_language.sh runs it under every language in turn): every
// control's text, its tooltip, the status line and the settings dialog in
// that language, each text drawn whole in its control's font; and under
// LANGUAGE=C the program's own English, byte for byte.
#include "window_fixture.h"

#include "ui/window/language.h"
#include "ui/window/settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

namespace sudoku::ui::test {
namespace {

// What a control shows: its text (a combo box's current item) and tooltip.
struct TShown {
    const char *text;
    const char *tip; // "" for none
};

QString textOf(const QWidget &control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(&control))
        return combo->currentText();
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    return {};
}

std::vector<QWidget *> windowControls(TForm1 &w)
{
    return {w.openBtn,      w.saveBtn,  w.helpBtn,     w.newPuzzleBtn, w.levelBox,
            w.checkBtn,     w.solveBtn, w.optionbox,   w.recalcbutton, w.printBtn,
            w.settingsBtn,  w.orgBtn,   w.userBtn,     w.clearBtn,     w.msglabel};
}

// the settings dialog's texts: its check boxes, choices and labels, in order
std::vector<QWidget *> dialogControls(QDialog &dialog)
{
    std::vector<QWidget *> controls;
    for (QWidget *child : dialog.findChildren<QWidget *>())
        if ((qobject_cast<QAbstractButton *>(child) || qobject_cast<QComboBox *>(child) ||
             qobject_cast<QLabel *>(child)) &&
            !textOf(*child).isEmpty())
            controls.push_back(child);
    return controls;
}

// the program's own English, as the window has always shown it
const TShown englishWindow[] = {
    {"open", "open a puzzle file (Ctrl+O)"},
    {"save", "save the puzzle (Ctrl+S)"},
    {"help", "help (F1)"},
    {"new puzzle", "new puzzle (Ctrl+N)"},
    {"medium", "the level of a new puzzle (Ctrl+L)"},
    {"check", "check the puzzle, and your digits in play mode (Ctrl+K)"},
    {"solve", "the next solution, Escape stops the search (Ctrl+E)"},
    {"show options", "show the options of the empty cells (Ctrl+Shift+O)"},
    {"reset", "work out every cell's options again (Ctrl+R)"},
    {"print", "print (Ctrl+P)"},
    {"settings", "settings (Ctrl+,)"},
    {"origininal", "keep only the given digits (F5)"},
    {"org. player", "keep the given digits and yours (Shift+F5)"},
    {"clear", "empty the board (Ctrl+Delete)"},
    {"welcome at the Sudoku-Melvane : ", ""},
};
const char *const englishDialog[] = {
    "highlight the cursor's digit",
    "mark repeated digits",
    "mark digits against the solution",
    "show the time played",
    "keep option edits when deleting",
    "show the hint button",
    "classic",
    "the desktop's language",
    "a new language shows at the next start",
    "colours",
    "language",
    "Close",
};

// The tooltip's words before the key in brackets: "new puzzle (Ctrl+N)".
QString tipWords(const QString &tip) { return tip.left(tip.lastIndexOf(QStringLiteral(" ("))); }

std::string utf8(const QString &text) { return text.toStdString(); }

class LocaleWalkTest : public WindowTest {
protected:
    void SetUp() override
    {
        // "C" or none: the program's own English
        language = QString::fromLatin1(qgetenv("SUDOKU_TEST_LANGUAGE"));
        if (language == QLatin1String("C"))
            language.clear();
        what = language.isEmpty() ? std::string("C") : utf8(language);
        WindowTest::SetUp();
    }
    // the settings dialog, shown and laid out
    QDialog *settingsDialog()
    {
        w().rooms().commands->run(QStringLiteral("settings"));
        auto *dialog = form->findChild<TSettingsDialog *>();
        if (dialog)
            settle();
        return dialog;
    }
    // each text drawn whole: it fits the room its control's style leaves
    // it, and no glyph of it is the font's empty box
    void expectWhole(QWidget &control)
    {
        const QString text = widestText(control);
        EXPECT_LE(QFontMetrics(control.font()).horizontalAdvance(text), textRoom(control))
            << what << ": " << utf8(text) << " in " << control.font().pixelSize() << " px";
        EXPECT_EQ(missingGlyphs(text, control.font()), 0) << what << ": " << utf8(text);
    }
    QString language; // as the desktop names it; empty for English
    std::string what;
};

TEST_F(LocaleWalkTest, TheDesktopsLanguageShowsTranslatedAndWhole)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "a real X server (tests/x11/on_xvfb.sh)";
    // the program found the desktop's language as it does at its start
    ASSERT_EQ(utf8(TLanguage::current()), utf8(language));
    const bool english = language.isEmpty();
    const std::vector<QWidget *> controls = windowControls(w());
    ASSERT_EQ(controls.size(), std::size(englishWindow));
    int translated = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QString source = QString::fromUtf8(englishWindow[i].text);
        const QString shown = textOf(*controls[i]);
        // translated, or under English today's text byte for byte
        EXPECT_EQ(utf8(shown), english ? utf8(source) : utf8(TText::tr(englishWindow[i].text))) << what;
        translated += shown != source;
        const QString englishTip = QString::fromUtf8(englishWindow[i].tip);
        const QString tip = controls[i]->toolTip();
        if (english) {
            EXPECT_EQ(utf8(tip), utf8(englishTip));
        } else if (!englishTip.isEmpty()) {
            const QString words = tipWords(englishTip);
            const QString translatedWords = TText::tr(words.toUtf8().constData());
            EXPECT_EQ(utf8(tipWords(tip)), utf8(translatedWords)) << what;
            if (translatedWords != words) {
                EXPECT_NE(utf8(tip), utf8(englishTip)) << what;
            }
        }
        expectWhole(*controls[i]);
    }
    // a word may be the same in both ("hint" in Dutch)
    if (!english) {
        EXPECT_GE(translated, int(controls.size()) - 2) << what;
    }

    QDialog *dialog = settingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(utf8(dialog->windowTitle()), english ? std::string("settings") : utf8(TText::tr("settings")));
    const std::vector<QWidget *> shown = dialogControls(*dialog);
    ASSERT_EQ(shown.size(), std::size(englishDialog)) << what;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString text = textOf(*shown[i]);
        const QString source = QString::fromUtf8(englishDialog[i]);
        if (english) {
            EXPECT_EQ(utf8(text), utf8(source));
        } else {
            // the close button is Qt's own, in Qt's translation
            if (i + 1 < shown.size()) {
                EXPECT_EQ(utf8(text), utf8(TText::tr(englishDialog[i]))) << what;
            }
            EXPECT_NE(utf8(text), utf8(source)) << what;
        }
        expectWhole(*shown[i]);
    }
    dialog->close();
}

} // namespace
} // namespace sudoku::ui::test
