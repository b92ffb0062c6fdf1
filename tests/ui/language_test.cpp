// The language the window speaks: the desktop's, unless the settings file
// names one, and Qt's own texts (the file dialog's) with it.
#include "ui/window/language.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace sudoku::ui {
namespace {

const QStringList carried = {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN", "ja"};

// a text of Qt's own file dialog
QString lookIn() { return QCoreApplication::translate("QFileDialog", "Look in:"); }

TEST(LanguageChoice, FirstWantedLanguageWithATranslation)
{
    const struct {
        QStringList wanted;
        const char *chosen;
    } cases[] = {
        {{"de"}, "de"},
        {{"de-DE", "de-Latn-DE", "de"}, "de"}, // as Qt reads LANG=de_DE.UTF-8
        {{"de_AT.UTF-8"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"pt_PT"}, "pt_BR"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-SG"}, "zh_CN"},
        {{"zh-TW", "ja"}, "ja"}, // traditional script: not the simplified one
        {{"sv", "fr"}, "fr"},    // no Swedish: the next one
        {{"sr@latin", "it"}, "it"},
        {{"qq", "nl"}, "nl"}, // a language Qt does not know
        {{"", "pl"}, "pl"},
        {{"uk-UA"}, "uk"},
        {{"tr"}, "tr"},
        {{"ru"}, "ru"},
        {{"es-MX"}, "es"},
        {{"ja-JP"}, "ja"},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"C.UTF-8", "de"}, ""},
        {{"en-GB", "de"}, ""}, // English first: the program's own
        {{"de", "en"}, "de"},
        {{"sv"}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseLanguage(c.wanted, carried), QString::fromUtf8(c.chosen)) << c.wanted.join(':').toStdString();
}

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { QSettings().remove(QLatin1String(languageKey)); }
    // the text as the test run's own language gives it, English but for
    // SUDOKU_TEST_LANGUAGE
    const QString untranslated = lookIn();
};

TEST_F(LanguageTest, CarriesTwelveTranslations)
{
    QStringList expected = carried;
    expected.sort();
    EXPECT_EQ(availableLanguages(), expected);
}

TEST_F(LanguageTest, DesktopLanguageTranslatesProgramAndQt)
{
    {
        const TLanguage language({"de-DE", "de-Latn-DE", "de"});
        EXPECT_EQ(language.name(), "de");
        EXPECT_TRUE(language.programTranslated());
        EXPECT_TRUE(language.qtTranslated());
        EXPECT_EQ(lookIn(), "Suchen in:");
    }
    // gone with it
    EXPECT_EQ(lookIn(), untranslated);
}

TEST_F(LanguageTest, EveryLanguageHasQtsOwnTexts)
{
    for (const QString &name : carried) {
        const TLanguage language({name});
        EXPECT_EQ(language.name(), name);
        EXPECT_TRUE(language.programTranslated()) << name.toStdString();
        EXPECT_TRUE(language.qtTranslated()) << name.toStdString();
        EXPECT_NE(lookIn(), "Look in:") << name.toStdString();
    }
}

TEST_F(LanguageTest, SettingsFileOverridesTheDesktop)
{
    QSettings().setValue(QLatin1String(languageKey), "fr");
    const TLanguage language({"de"});
    EXPECT_EQ(language.name(), "fr");
    EXPECT_EQ(lookIn(), "Voir dans :");
}

TEST_F(LanguageTest, EmptySettingFollowsTheDesktop)
{
    QSettings().setValue(QLatin1String(languageKey), "");
    const TLanguage language({"it"});
    EXPECT_EQ(language.name(), "it");
}

TEST_F(LanguageTest, ProgramsOwnEnglishLoadsNothing)
{
    const auto expectEnglish = [this](const TLanguage &language) {
        EXPECT_EQ(language.name(), "");
        EXPECT_FALSE(language.programTranslated());
        EXPECT_FALSE(language.qtTranslated());
        EXPECT_EQ(lookIn(), untranslated);
    };
    expectEnglish(TLanguage({"C"}));
    QSettings().setValue(QLatin1String(languageKey), "C");
    expectEnglish(TLanguage({"de"}));
}

} // namespace
} // namespace sudoku::ui
