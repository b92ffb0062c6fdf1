// The words of a picture's details line, as `sudoku-melvane-read --details`
// writes it and the window reads it back: one JSON object per picture.
// Plain C++: the tool that writes them has no Qt.
#pragma once

namespace sudoku::picture_words {

// the object's keys
inline constexpr const char *picture = "picture";
inline constexpr const char *status = "status";
inline constexpr const char *reason = "reason";
inline constexpr const char *givens = "givens";         // 81 characters, '.' for an empty cell
inline constexpr const char *confidence = "confidence"; // 81 numbers from 0 to 1, row by row
inline constexpr const char *corners = "corners";
inline constexpr const char *corrected = "corrected";

// the values of "status"
inline constexpr const char *read = "read";
inline constexpr const char *unreadable = "unreadable";
inline constexpr const char *noGrid = "no grid";
inline constexpr const char *inconsistent = "inconsistent";
inline constexpr const char *cancelled = "cancelled";

} // namespace sudoku::picture_words
