// The "open" and "save" commands on the puzzle files: the file named on the
// command line, the last folder and file, and the platform's dialogs.
#pragma once

#include "io/puzzle_file.h"

#include <QStringList>

#include <memory>

namespace sudoku::ui {

class TWindowPort;
class TPictureImport;
class TPuzzleArrivals;

class TFileCommands {
public:
    // arguments as the program got them (argument 0 = the program file)
    TFileCommands(TWindowPort &window, TPictureImport &pictures, TPuzzleArrivals &arrivals, QStringList arguments,
                  std::unique_ptr<io::TFileDialogs> dialogs);

    // a puzzle file or collection chosen, or a picture to read
    void open();
    void save();
    io::TPuzzleFiles &files() { return files_; }

private:
    TWindowPort &window_;
    TPictureImport &pictures_;
    TPuzzleArrivals &arrivals_;
    io::TPuzzleFiles files_;
    std::unique_ptr<io::TFileDialogs> dialogs_;
};

} // namespace sudoku::ui
