// Whole numbers typed on a command line.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace sudoku {

// The whole number that `text` is, all of it, or nullopt.
template <class T> std::optional<T> wholeNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace sudoku
