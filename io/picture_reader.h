// Pictures read into givens beside the window. The reading runs in the
// tool's reading program (sudoku-melvane-read --details), so the picture
// libraries never load into the window, a picture that upsets them costs a
// message rather than the game, and giving a reading up is a kill.
#pragma once

#include "game/board.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QProcess;

namespace sudoku::io {

enum TPictureStatus : std::uint8_t {
    psRead,         // givens with one solution
    psInconsistent, // givens read, but with no solution or several
    psUnreadable,   // no picture, or one refused before decoding
    psNoGrid,       // a picture without a grid
    psFailed,       // the reading program could not start, crashed or took too long
};

struct TPictureReading {
    TPictureStatus status = psFailed;
    QString reason; // why not, in the program's words
    std::array<std::uint8_t, cellCount> givens{}; // row by row, 0 for empty
    std::array<float, cellCount> confidence{};    // 0..1

    bool hasGivens() const { return status == psRead || status == psInconsistent; }
    // the givens as a puzzle, options worked out
    TBoard puzzle() const;
    // the cells whose reading is less sure than `sure`
    TCellSet doubtfulCells(float sure = 0.9f) const;
};

// One line of the reading program's --details output; nothing when it is
// not such a line.
std::optional<TPictureReading> parsePictureReading(const QByteArray &line);

// The file names the window takes for pictures.
bool isPictureFileName(const QString &path);

// The picture on a clipboard (or in a drop) as a file of it holds it, when
// it offers the encoded bytes (PNG, JPEG, BMP, WebP): read as they are, they
// get the reasons the same file gets when opened.
std::optional<QByteArray> encodedPicture(const QMimeData &data);

class TPictureReader {
public:
    using TDone = std::function<void(const TPictureReading &)>;

    // the reading program beside this program, or where it is installed
    static QString defaultProgram();
    explicit TPictureReader(QString program = defaultProgram());
    void setProgram(QString program) { program_ = std::move(program); }
    ~TPictureReader();
    TPictureReader(const TPictureReader &) = delete;
    TPictureReader &operator=(const TPictureReader &) = delete;

    // Starts reading a picture file, or encoded picture bytes, in place of
    // one still running; `done` is called from the event loop once it is
    // read, unless cancelled before.
    void readFile(const QString &path, TDone done);
    void readBytes(const QByteArray &encoded, TDone done);
    void cancel();
    bool running() const { return process_ != nullptr; }
    // the reading in hand delivered now (tests, the window going)
    void waitForFinished();

    // a reading that takes longer is given up as failed
    static constexpr int timeLimitMs = 60'000;

private:
    void start(const QStringList &arguments, const QByteArray &input, TDone done);
    void finished();

    QString program_;
    std::unique_ptr<QProcess> process_;
    TDone done_;
};

} // namespace sudoku::io
