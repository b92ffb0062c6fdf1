// Reads the givens of a Sudoku puzzle from a picture: a screenshot, a scan
// or a photo of a printed page. No Qt, so the tool and the window share it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace cv {
class Mat;
}

namespace sudoku::vision {

enum TReadStatus : std::uint8_t {
    rsRead,         // one reading with one solution
    rsUnreadable,   // not a picture we decode: empty, cut short, unknown format, too large
    rsNoGrid,       // decoded, but no grid found in it
    rsInconsistent, // a grid, but no reading of it has exactly one solution
    rsCancelled,    // the caller's flag was set
};

struct TPoint {
    float x = 0, y = 0;
};

struct TReading {
    TReadStatus status = rsUnreadable;
    std::string reason;                 // one line for the user when status != rsRead
    std::array<std::uint8_t, 81> givens{}; // row by row, 0 for an empty cell
    std::array<float, 81> confidence{}; // 0..1, how sure each cell's reading is
    std::array<TPoint, 4> corners{};    // top left, top right, bottom right, bottom left
    int corrected = 0;                  // cells the solver check changed

    // the givens as an 81-character line, '.' for an empty cell
    std::string text() const;
};

struct TReadOptions {
    // set from another thread to give the reading up (status rsCancelled)
    const std::atomic<bool> *cancel = nullptr;
    // pictures with more pixels are refused before they are decoded
    std::int64_t maxPixels = 100'000'000;
    // check the reading with the solver and retry doubtful cells
    bool solverCheck = true;
};

// Decoded pixels as a window toolkit holds them.
enum TPixelFormat : std::uint8_t { pfGray8, pfRgb888, pfBgr888, pfRgba8888, pfBgra8888 };
struct TPixels {
    const std::uint8_t *data = nullptr;
    int width = 0, height = 0;
    std::size_t stride = 0; // bytes from one row to the next
    TPixelFormat format = pfGray8;
};

TReading readPictureFile(const std::string &path, const TReadOptions &options = {});
// an encoded picture in memory (the bytes of a file)
TReading readPictureBytes(const std::uint8_t *data, std::size_t size, const TReadOptions &options = {});
TReading readPixels(const TPixels &pixels, const TReadOptions &options = {});
// 8-bit or 16-bit, 1, 3 (BGR) or 4 (BGRA) channels
TReading readImage(const cv::Mat &image, const TReadOptions &options = {});

} // namespace sudoku::vision
