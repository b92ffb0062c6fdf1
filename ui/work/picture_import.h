// Puzzles from pictures: a picture file opened or dropped, or a picture on
// the clipboard (as after a screenshot), is read beside the window by the
// reading program. Its givens arrive as a new puzzle in new game mode, one
// step of history, with the cells read least surely framed for the player
// to check; escape gives the reading up, and a picture that cannot be read
// changes nothing.
#pragma once

#include "io/picture_reader.h"
#include "ui/window/window_port.h"

namespace sudoku::ui {

class TPictureImport {
public:
    explicit TPictureImport(TWindowPort &window);

    void readFile(const QString &path);
    // Ctrl+V with a picture on the clipboard; false when there is none
    bool paste();
    // escape: the reading is given up
    void stop();
    // waits for the reading in hand
    void finish() { reader_.waitForFinished(); }
    // the window closes: nothing read arrives
    void cancel() { reader_.cancel(); }
    io::TPictureReader &reader() { return reader_; }

private:
    // the window busy reading a picture from `source`; what the reader
    // calls once the reading is done
    io::TPictureReader::TDone started(const QString &source);
    void read(const io::TPictureReading &reading, const QString &source);

    TWindowPort &window_;
    io::TPictureReader reader_;
    TBusyRule::TTicket ticket_;
};

} // namespace sudoku::ui
