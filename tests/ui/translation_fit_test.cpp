// Every language's texts fit their controls: each control's caption in the
// room its style leaves it, measured with the control's font, the mode
// selector's names inside the selector, and the status line's longest texts
// in the status line, at the window's classic size, its smallest and a
// large one. The window suite runs it at scale 1, the scaled one at 2.
#include "window_fixture.h"

#include "game/analysis/analysis_view.h"
#include "ui/window/game_texts.h"
#include "ui/window/language.h"

#include <QFontMetrics>

namespace sudoku::ui::test {
namespace {

// the longest texts the status line shows, made as the window makes them
QStringList longestStatusTexts()
{
    const QString score = QStringLiteral("12.0");
    return {
        keptElsewhereText,
        gamePutAsideText + QStringLiteral("saved-game.damaged.12"),
        gameNotSavedText + noSpaceText,
        readingPictureText,
        searchingText,
        pictureRefusedText.arg(QStringLiteral("newspaper-photo.jpeg"), TText::tr("not a picture")),
        givensReadText.count(27).arg(QStringLiteral("newspaper-photo.jpeg")) + toCheckText.count(12),
        uniqueSolutionText + levelText(lvFiendish) + scoreLabelText + score + wrongDigitsText.count(12),
        uniqueSolutionText + levelText(lvFiendish) + scoreLabelText + score + rightSoFarText,
        repeatedText,
        analysisText("column 4:  Fields[1,2,3,4] (field with single option)" + stepHint),
        analysisText("group 9:  Fields[1,2,3,4,5,6,7,8] (only field for option)" + stepHint),
        analysisText("column[9] triple[3]" + stepHint),
        analysisText("column 9 row 9 option 9 --> zero option field" + stepHint),
        analysisText("no hint: nothing more can be deduced"),
        analysisText("no hint: the puzzle has no solution"),
        analysisText("no reason found against option 9"),
        TText::tr("opened : ") + QStringLiteral("a-collection-of-puzzles.sdm (100/100)"),
    };
}

class TranslationFitTest : public WindowTest {
protected:
    void SetUp() override {}
};

TEST_F(TranslationFitTest, EveryLanguagesTextsFitTheirControls)
{
    QStringList languages = availableLanguages();
    languages.prepend(QStringLiteral("C"));
    for (const QString &name : languages) {
        const TLanguage language({name});
        open({});
        const std::string what = name.toStdString();
        // at the classic size, the smallest and a large one
        for (const QSize size : {QSize(clientWidth, clientHeight), w().minimumSize(), QSize(1200, 1100)}) {
            w().resize(size);
            settle();
            for (QWidget *control : std::initializer_list<QWidget *>{
                     w().openBtn, w().saveBtn, w().helpBtn, w().newPuzzleBtn, w().levelBox, w().checkBtn,
                     w().solveBtn, w().optionbox, w().recalcbutton, w().printBtn, w().settingsBtn, w().orgBtn,
                     w().userBtn, w().clearBtn}) {
                const QString text = widestText(*control);
                EXPECT_FALSE(text.isEmpty()) << what;
                EXPECT_LE(QFontMetrics(control->font()).horizontalAdvance(text), textRoom(*control))
                    << what << ": " << text.toStdString() << " in " << control->font().pixelSize() << " px at "
                    << size.width() << "x" << size.height();
            }
        }
        w().resize(clientWidth, clientHeight);
        settle();
        // the selector's lines, at the x where each is written
        const int xs[] = {10, 35, 25};
        for (int i = 0; i < 3; ++i) {
            const TFontSpec wanted{QString::fromLatin1(boardFontFamily), selectorFontHeight, true, 0};
            TFontSpec font = wanted;
            font.height = fittedHeight(wanted, modeNames[i], selectboxPlace.width - 2 - xs[i]);
            EXPECT_LE(QFontMetrics(makeFont(font)).horizontalAdvance(modeNames[i]), selectboxPlace.width - 2 - xs[i])
                << what << ": " << modeNames[i].text().toStdString();
        }
        for (const QString &status : longestStatusTexts()) {
            w().setStatus(status);
            EXPECT_LE(QFontMetrics(w().msglabel->font()).horizontalAdvance(status), textRoom(*w().msglabel))
                << what << ": " << status.toStdString();
            EXPECT_GE(w().msglabel->font().pixelSize(), 10) << what << ": " << status.toStdString();
        }
        WindowTest::TearDown();
    }
}

} // namespace
} // namespace sudoku::ui::test
