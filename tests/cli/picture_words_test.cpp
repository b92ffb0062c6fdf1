// The details line the reading tool writes is the line the window reads:
// each status, the reason, the givens and the sureness of each cell come
// through, and a status the window does not know is refused.
#include "cli/read_command.h"
#include "io/picture_reader.h"
#include "vision/recognizer.h"

#include <gtest/gtest.h>

#include <optional>

namespace sudoku {
namespace {

vision::TReading writtenReading(vision::TReadStatus status)
{
    vision::TReading reading;
    reading.status = status;
    reading.reason = "a reason, \"quoted\"";
    reading.givens[0] = 5;
    reading.givens[80] = 9;
    reading.confidence.fill(0.25f);
    reading.confidence[0] = 1;
    return reading;
}

TEST(PictureWordsTest, WhatTheToolWritesTheWindowReads)
{
    const struct {
        vision::TReadStatus written;
        std::optional<io::TPictureStatus> read; // none: refused
    } cases[] = {
        {vision::rsRead, io::psRead},           {vision::rsInconsistent, io::psInconsistent},
        {vision::rsUnreadable, io::psUnreadable}, {vision::rsNoGrid, io::psNoGrid},
        {vision::rsCancelled, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::string line = cli::detailsLine("picture \xc3\xa9.png", writtenReading(c.written));
        const auto reading = io::parsePictureReading(QByteArray::fromStdString(line));
        ASSERT_EQ(reading.has_value(), c.read.has_value()) << line;
        if (!reading)
            continue;
        EXPECT_EQ(reading->status, *c.read) << line;
        EXPECT_EQ(reading->reason, QStringLiteral("a reason, \"quoted\"")) << line;
        if (!reading->hasGivens())
            continue;
        EXPECT_EQ(reading->givens[0], 5) << line;
        EXPECT_EQ(reading->givens[1], 0) << line;
        EXPECT_EQ(reading->givens[80], 9) << line;
        EXPECT_FLOAT_EQ(reading->confidence[0], 1.0f) << line;
        EXPECT_FLOAT_EQ(reading->confidence[40], 0.25f) << line;
    }
}

} // namespace
} // namespace sudoku
