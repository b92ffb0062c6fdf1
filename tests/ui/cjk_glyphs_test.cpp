// Chinese and Japanese texts in the window's font find real glyphs: the
// font has none of them, and the fallback (fonts-noto-cjk) must give every
// character its own instead of the empty box of a missing one.
#include "window_fixture.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// how many glyphs of `text` are the missing glyph (glyph 0)
qsizetype missingGlyphs(const QString &text, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(bold);
    return sudoku::ui::test::missingGlyphs(text, font);
}

TEST(CjkGlyphs, WindowFontFallsBackToRealGlyphs)
{
    // words of the glossary: sudoku, candidates, hint, row, column, box
    const char *const texts[] = {
        "数独 候选数 提示 行 列 宫 简单 困难",
        "数独 ナンプレ 候補数字 ヒント 行 列 ブロック 初級 上級",
    };
    for (const char *text : texts) {
        for (const bool bold : {false, true})
            EXPECT_EQ(missingGlyphs(QString::fromUtf8(text), bold), 0) << text;
    }
}

TEST(CjkGlyphs, CheckSeesAMissingGlyph)
{
    // a code point no font draws
    EXPECT_EQ(missingGlyphs(QString(QChar(0x0378)), false), 1);
}

} // namespace
