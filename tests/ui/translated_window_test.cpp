// The window in another language: its controls, status texts, hints and the
// analysis's texts translated, and with none loaded the program's own
// English, byte for byte.
#include "window_fixture.h"

#include "game/analysis/analysis_view.h"
#include "game/puzzle_collection.h"
#include "game/puzzle_text.h"
#include "ui/window/game_texts.h"
#include "ui/window/language.h"
#include "ui/window/settings.h"

#include <QComboBox>

#include <QSettings>
#include <QTest>

#include <cerrno>

namespace sudoku::ui::test {
namespace {

// every control that shows a text of its own, with that text
std::vector<std::pair<QWidget *, QString>> controlTexts(TForm1 &w)
{
    std::vector<std::pair<QWidget *, QString>> texts;
    for (QWidget *control : std::initializer_list<QWidget *>{
             w.openBtn, w.saveBtn, w.helpBtn, w.newPuzzleBtn, w.levelBox, w.checkBtn, w.solveBtn, w.optionbox,
             w.recalcbutton, w.printBtn, w.settingsBtn, w.orgBtn, w.userBtn, w.clearBtn})
        texts.emplace_back(control, widestText(*control));
    return texts;
}

class TranslatedWindowTest : public WindowTest {
protected:
    // the keys list's first line as a player reads it: the key, and the
    // name of the command it runs
    QString firstKeyLine()
    {
        const TKeyRow first = w().rooms().commands->keyRows().front();
        return first.keys + QLatin1Char('\t') + w().rooms().commands->action(first.command)->text();
    }
    void SetUp() override {}
    void TearDown() override
    {
        WindowTest::TearDown();
        language.reset();
        QSettings().remove(QLatin1String(languageKey));
    }
    // a window started on a desktop in these languages
    void openIn(const QStringList &desktop)
    {
        language = std::make_unique<TLanguage>(desktop);
        open({});
    }
    // Ctrl+H in play mode on the board; the status line at the hint's first
    // press, which escape then drops
    QString hintStatus(const std::string &line)
    {
        loadGivens(line);
        clickSelector(40);
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
        w().rooms().hint->finish();
        const QString shown = w().status();
        key(Qt::Key_Escape);
        return shown;
    }
    std::unique_ptr<TLanguage> language;
};

// a puzzle whose first deduction is a single in column 9; the hint names
// the full house of row 1 that it is too
const std::string singleInColumn9 = "12345678" + std::string(73, '.');
const QString singleInColumn9Hint = QStringLiteral("hint: a full house in row 1");

TEST_F(TranslatedWindowTest, DesktopInGermanShowsGermanControlsStatusAndHint)
{
    openIn({"de-DE", "de"});
    ASSERT_EQ(language->name(), "de");
    EXPECT_EQ(w().newPuzzleBtn->text(), QString::fromUtf8("neues Rätsel"));
    EXPECT_EQ(w().optionbox->text(), QStringLiteral("Kandidaten zeigen"));
    EXPECT_EQ(w().orgBtn->text(), QStringLiteral("Original"));
    EXPECT_EQ(w().levelBox->currentText(), QStringLiteral("mittel"));
    EXPECT_EQ(w().status(), QStringLiteral("Willkommen bei Sudoku-Melvane : "));
    EXPECT_EQ(w().newPuzzleBtn->toolTip(), QString::fromUtf8("neues Rätsel (Strg+N)"));
    EXPECT_EQ(firstKeyLine(), QString::fromUtf8("Strg+N\tneues Rätsel"));
    EXPECT_EQ(hintStatus(singleInColumn9), hintTexts(hintFor(*parsePuzzleText(singleInColumn9)))[0]);
    EXPECT_NE(hintStatus(singleInColumn9), singleInColumn9Hint) << "in German";
    clickSelector(10);
    EXPECT_EQ(w().status(), QStringLiteral("neues Spiel"));
}

TEST_F(TranslatedWindowTest, SettingsFileInFrenchOverridesTheDesktop)
{
    QSettings().setValue(QLatin1String(languageKey), QStringLiteral("fr"));
    openIn({"de"});
    ASSERT_EQ(language->name(), "fr");
    EXPECT_EQ(w().newPuzzleBtn->text(), QStringLiteral("nouvelle grille"));
    EXPECT_EQ(w().optionbox->text(), QStringLiteral("voir les candidats"));
    EXPECT_EQ(w().status(), QStringLiteral("bienvenue dans Sudoku-Melvane : "));
    EXPECT_EQ(hintStatus(singleInColumn9), hintTexts(hintFor(*parsePuzzleText(singleInColumn9)))[0]);
    EXPECT_NE(hintStatus(singleInColumn9), singleInColumn9Hint) << "in French";
    clickSelector(40);
    EXPECT_EQ(w().status(), QString::fromUtf8("coup suivant..."));
}

// The program's own English, as it has always been.
TEST_F(TranslatedWindowTest, EnglishIsTheProgramsOwn)
{
    openIn({"C"});
    const std::pair<QWidget *, const char *> captions[] = {
        {w().openBtn, "open"},         {w().saveBtn, "save"},       {w().helpBtn, "help"},
        {w().newPuzzleBtn, "new puzzle"}, {w().checkBtn, "check"},  {w().solveBtn, "solve"},
        {w().optionbox, "show options"}, {w().recalcbutton, "reset"}, {w().printBtn, "print"},
        {w().settingsBtn, "settings"},  {w().orgBtn, "origininal"}, {w().userBtn, "org. player"},
        {w().clearBtn, "clear"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(widestText(*control), QString::fromLatin1(caption));
    QStringList levels;
    for (int i = 0; i < w().levelBox->count(); ++i)
        levels << w().levelBox->itemText(i);
    // the levels, then the techniques to practise
    EXPECT_EQ(levels.mid(0, 5), QStringList({"easy", "medium", "hard", "fiendish", "beyond"}));
    EXPECT_EQ(levels.value(5), QStringLiteral("practise: full house"));
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
    EXPECT_EQ(w().newPuzzleBtn->toolTip(), QStringLiteral("new puzzle (Ctrl+N)"));
    EXPECT_EQ(firstKeyLine(), QStringLiteral("Ctrl+N\tnew puzzle"));
    // and at their own sizes: no English caption is made smaller
    for (QWidget *control : std::initializer_list<QWidget *>{w().openBtn, w().newPuzzleBtn, w().solveBtn, w().orgBtn,
                                                             w().userBtn, w().clearBtn, w().msglabel})
        EXPECT_EQ(control->font().pixelSize(), 16) << widestText(*control).toStdString();
    EXPECT_EQ(w().optionbox->font().pixelSize(), 15);
    EXPECT_EQ(w().levelBox->font().pixelSize(), 15);
    EXPECT_EQ(hintStatus(singleInColumn9), singleInColumn9Hint);
}

// The settings dialog offers English, the desktop's language and every
// translation by its own name, and keeps the choice for the next start.
TEST_F(TranslatedWindowTest, SettingsDialogChoosesTheLanguage)
{
    openIn({"C"});
    w().rooms().commands->run(QStringLiteral("settings"));
    auto *dialog = form->findChild<TSettingsDialog *>();
    ASSERT_NE(dialog, nullptr);
    auto *choice = dialog->findChild<QComboBox *>(QLatin1String(languageKey));
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 14);
    EXPECT_EQ(choice->itemData(0).toString(), QStringLiteral("C"));
    EXPECT_EQ(choice->itemData(1).toString(), QString());
    EXPECT_EQ(choice->currentIndex(), 1) << "nothing chosen: the desktop's";
    EXPECT_FALSE(QSettings().contains(QLatin1String(languageKey))) << "written only when chosen";
    const int german = choice->findText(QStringLiteral("Deutsch"));
    ASSERT_GE(german, 2);
    choice->setCurrentIndex(german);
    EXPECT_EQ(QSettings().value(QLatin1String(languageKey)).toString(), QStringLiteral("de"));
    EXPECT_GE(choice->findText(QString::fromUtf8("português (Brasil)")), 2);
    EXPECT_GE(choice->findText(QString::fromUtf8("日本語")), 2);
    choice->setCurrentIndex(0);
    EXPECT_EQ(QSettings().value(QLatin1String(languageKey)).toString(), QStringLiteral("C"));
    dialog->close();
}

// Every analysis text comes back as the game wrote it when nothing is
// translated, and in German through the patterns.
TEST(AnalysisTexts, EnglishUnchangedAndGermanByPattern)
{
    const struct {
        std::string english;
        const char *german;
    } cases[] = {
        {"row 4:  Fields[3] (field with single option)" + stepHint,
         "Zeile 4:  Felder[3] (Feld mit nur einem Kandidaten)    weiter: <Leertaste>; Ende: <Esc>"},
        {"group 9:  Fields[1,5,9] (only field for option)" + stepHint,
         "Block 9:  Felder[1,5,9] (einziges Feld für den Kandidaten)    weiter: <Leertaste>; Ende: <Esc>"},
        {"column 2:  Fields[4,6]" + stepHint, "Spalte 2:  Felder[4,6]    weiter: <Leertaste>; Ende: <Esc>"},
        {"missing options  column 7:", "fehlende Kandidaten  Spalte 7:"},
        {"row[3] triple[2]" + stepHint, "Zeile[3] Dreier[2]    weiter: <Leertaste>; Ende: <Esc>"},
        {"column[8] triple[1]" + stepHint, "Spalte[8] Dreier[1]    weiter: <Leertaste>; Ende: <Esc>"},
        {"column 5 row 6 option 7 --> zero option field" + stepHint,
         "Spalte 5 Zeile 6 Kandidat 7 --> Feld ohne Kandidaten    weiter: <Leertaste>; Ende: <Esc>"},
        {stepHint, "    weiter: <Leertaste>; Ende: <Esc>"},
        {"game solved", "Spiel gelöst"},
        {" analyse ended", " Analyse beendet"},
        {"no hint: nothing more can be deduced", "kein Hinweis: es lässt sich nichts mehr folgern"},
        {"no reason found against option 4", "kein Grund gegen Kandidat 4 gefunden"},
        {"something the window does not know", "something the window does not know"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(analysisText(c.english), QString::fromStdString(c.english)) << c.english;
    const TLanguage german({"de"});
    for (const auto &c : cases)
        EXPECT_EQ(analysisText(c.english), QString::fromUtf8(c.german)) << c.english;
}

// The file routines' and the picture reader's reasons, and the start-up
// report of an unreadable puzzle file: unchanged in English, translated in
// German, an unknown reason kept as it is.
TEST(AnalysisTexts, ReasonsAndTheStartupReport)
{
    const std::string report = "Cannot read the puzzle file \"/tmp/a \": b.sdk\": too short.";
    const std::string unknown = "Cannot read the puzzle file \"x.sdk\": line 3: 80 characters.";
    EXPECT_EQ(startupErrorText(report), QString::fromStdString(report));
    EXPECT_EQ(startupErrorText(unknown), QString::fromStdString(unknown));
    EXPECT_EQ(reasonText(QStringLiteral("no grid found")), QStringLiteral("no grid found"));
    const TLanguage german({"de"});
    EXPECT_EQ(startupErrorText(report), QString::fromUtf8("Die Rätseldatei „/tmp/a \": b.sdk“ ist nicht lesbar: zu kurz."));
    EXPECT_EQ(startupErrorText(unknown),
              QString::fromUtf8("Die Rätseldatei „x.sdk“ ist nicht lesbar: line 3: 80 characters."));
    EXPECT_EQ(reasonText(QStringLiteral("no grid found")), QStringLiteral("kein Gitter gefunden"));
    EXPECT_EQ(reasonText(QStringLiteral("a reason the window does not know")),
              QStringLiteral("a reason the window does not know"));
}

// The collection reader's refusals, as it words them for each kind of bad
// file, reach the window in its language: the line, "not a puzzle" and the
// reason each translated, and under English byte for byte.
TEST(AnalysisTexts, CollectionRefusalsAsTheReaderWordsThem)
{
    std::string longLine(TCollectionReader::longestLine + 10, 'x');
    longLine.push_back('\n');
    const struct {
        std::string_view text;
        const char *german; // the reason as the window shows it
    } cases[] = {
        {"123456789\n123456789\n123456789\n", "Zeile 1: kein Rätsel (ein Gitter mit 3 Zeilen statt 9)"},
        {"12345\n", "Zeile 1: kein Rätsel (eine Zeile mit 5 Zeichen statt 81)"},
        {"a puzzle, I think\n", "Zeile 1: kein Rätsel (81 Zeichen aus „1“–„9“, „0“ und „.“)"},
        {"<?xml version=\"1.0\"?>\n<opensudoku>\n<game/>\n</opensudoku>\n",
         "Zeile 3: kein Rätsel (ein Spiel ohne seine Daten)"},
        {"<?xml version=\"1.0\"?>\n<opensudoku>\n<game data=\"123\"/>\n</opensudoku>\n",
         "Zeile 3: kein Rätsel (Spieldaten, die nicht 81 Zellen sind)"},
        {"<?xml version=\"1.0\"?>\n<opensudoku>\n</opensudoku>\n", "kein Rätsel (kein Spiel im XML)"},
        {longLine,
         "Zeile 1: kein Rätsel (eine Zeile mit mehr als 1024 Zeichen)"},
    };
    for (const auto &c : cases) {
        const std::vector<TCollectionEntry> entries = readCollectionText(c.text);
        ASSERT_FALSE(entries.empty()) << c.german;
        const TCollectionEntry &refused = entries.front();
        ASSERT_FALSE(refused.board) << c.german;
        // as the window's file routines put it together
        QString english = QString::fromStdString(refused.error);
        if (refused.line > 0)
            english = QStringLiteral("line %1: %2").arg(refused.line).arg(english);
        EXPECT_EQ(reasonText(english), english);
        const TLanguage german({"de"});
        EXPECT_EQ(reasonText(english), QString::fromUtf8(c.german)) << english.toStdString();
    }
    // the file routines' and the system's reasons, and the picture reader's
    const TLanguage german({"de"});
    EXPECT_EQ(reasonText(QString::fromStdString(fileErrorText({feSystem, ENOSPC}))),
              QStringLiteral("kein Platz mehr auf dem Gerät"));
    EXPECT_EQ(reasonText(QStringLiteral("the picture is too large (20000 x 9000 pixels, at most 100 million)")),
              QString::fromUtf8("das Bild ist zu groß (20000 x 9000 Pixel, höchstens 100 Millionen)"));
    EXPECT_EQ(reasonText(QStringLiteral("line 2: not a puzzle (a reason the window does not know)")),
              QStringLiteral("line 2: not a puzzle (a reason the window does not know)"));
}

TEST_F(TranslatedWindowTest, ChineseAndJapaneseControlsDrawRealGlyphs)
{
    for (const char *name : {"zh_CN", "ja"}) {
        openIn({QString::fromLatin1(name)});
        ASSERT_EQ(language->name(), QString::fromLatin1(name));
        auto texts = controlTexts(w());
        texts.emplace_back(w().msglabel, w().status());
        for (const auto &[control, text] : texts)
            EXPECT_EQ(missingGlyphs(text, control->font()), 0) << name << ": " << text.toStdString();
        WindowTest::TearDown();
    }
}

} // namespace
} // namespace sudoku::ui::test
