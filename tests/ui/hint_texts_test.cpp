// The solving path's and the hint's texts as the window shows them: the
// game's English byte for byte when nothing is translated, else the
// player's language, shapes and technique names alike.
#include "game/path.h"
#include "game/puzzle_text.h"
#include "ui/window/game_texts.h"
#include "ui/window/language.h"

#include <gtest/gtest.h>

#include <fstream>

namespace sudoku::ui::test {
namespace {

std::vector<TBoard> boardsOfTheTestData()
{
    std::vector<TBoard> boards;
    for (const char *name : {"famous.txt", "hardest.txt", "seventeen.txt", "top.txt"}) {
        std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/" + name);
        for (std::string line; std::getline(in, line);)
            if (line.size() >= 81 && line[0] != '#')
                boards.push_back(*parsePuzzleText(line.substr(0, 81)));
    }
    return boards;
}

// a board whose hint is a full house in row 2
const char *const fullHouse = "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";

TEST(PathTexts, EnglishIsTheGamesForEveryStepOfTheTestData)
{
    const std::vector<TBoard> boards = boardsOfTheTestData();
    ASSERT_FALSE(boards.empty());
    for (const TBoard &board : boards) {
        for (const TStep &s : puzzlePath(board).steps) {
            ASSERT_EQ(phraseText(stepPhrase(s)).toStdString(), stepText(s));
            ASSERT_EQ(phraseText(appliedPhrase(s)).toStdString(), appliedText(s));
            ASSERT_EQ(phraseText(hintPhrase(s)).toStdString(), englishText(hintPhrase(s)));
        }
        const THint hint = hintFor(board);
        const std::array<QString, 3> shown = hintTexts(hint);
        for (std::size_t k = 0; k < shown.size(); ++k)
            ASSERT_EQ(shown[k].toStdString(), hint.texts[k]);
    }
    // a wrong digit of the player's, and a board with nothing to deduce
    TBoard wrong = *parsePuzzleText(fullHouse);
    wrong.cell(6) = {ckPlayer, 2, 0};
    const TBoard none = *parsePuzzleText(std::string(81, '.'));
    for (const TBoard &board : {wrong, none}) {
        const THint hint = hintFor(board);
        const std::array<QString, 3> shown = hintTexts(hint);
        for (std::size_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(shown[k].toStdString(), hint.texts[k]);
    }
}

TEST(PathTexts, GermanHintIsGerman)
{
    const TLanguage german({"de"});
    ASSERT_TRUE(german.programTranslated());
    const std::array<QString, 3> shown = hintTexts(hintFor(*parsePuzzleText(fullHouse)));
    EXPECT_EQ(shown[0], QString::fromUtf8("Hinweis: Full House in Zeile 2"));
    EXPECT_EQ(shown[1], QString::fromUtf8("Full House: Zeile 2, Spalte 1 ist die letzte freie Zelle in Zeile 2, also bekommt sie die 6"));
    EXPECT_EQ(shown[2], QString::fromUtf8("setze die 6 in Zeile 2, Spalte 1"));
    TBoard wrong = *parsePuzzleText(fullHouse);
    wrong.cell(6) = {ckPlayer, 2, 0};
    EXPECT_EQ(hintTexts(hintFor(wrong))[0], QString::fromUtf8("die 2 in Zeile 1, Spalte 6 ist nicht richtig"));
}

// every technique the path can name has its name in the window's table (a
// technique added to the game and not to the table stays English)
TEST(PathTexts, EveryTechniqueNameIsTranslated)
{
    const TLanguage german({"de"});
    for (int t = 0; t < tqCount; ++t) {
        const std::string english(techniqueName(TTechnique(t)));
        const QString shown = phraseText(techniquePhrase(TTechnique(t)));
        // names German players take over from English stay alike
        if (english.find("Wing") == std::string::npos && english != "BUG+1" && english != "ALS-XZ") {
            EXPECT_NE(shown.toStdString(), english);
        }
    }
}

} // namespace
} // namespace sudoku::ui::test
