// libFuzzer target: a picture's bytes through the recognizer: the header
// check, the decoding, the grid's search and the reading of its cells.
// Whatever the bytes, nothing may crash, leak or hang, and a reading is
// either refused with a reason or has digits 0-9 only.
#include "vision/picture_header.h"
#include "vision/recognizer.h"

#include <cstdint>
#include <cstdlib>

using namespace sudoku::vision;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TPictureHeader header = readPictureHeader(data, size);
    if (header.problem.empty() && (header.width <= 0 || header.height <= 0))
        std::abort();
    TReadOptions options;
    options.maxPixels = 4'000'000; // keeps each run short
    const TReading reading = readPictureBytes(data, size, options);
    if (reading.status != rsRead && reading.reason.empty())
        std::abort();
    for (const std::uint8_t digit : reading.givens)
        if (digit > 9)
            std::abort();
    return 0;
}
