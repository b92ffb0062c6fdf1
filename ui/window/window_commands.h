// The window's table of commands: one row each, with its keys, its button
// and its handler (window_commands.cpp).
#pragma once

namespace sudoku::ui {

class TForm1;

// the command table made, its slot buttons placed, on the window's rooms
void buildCommands(TForm1 &window);

} // namespace sudoku::ui
