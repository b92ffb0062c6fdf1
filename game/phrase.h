// A text for the player as its shape and its parts, so that a window can
// say it in another language: the shape is the program's own English with
// %1 ... %9 where the parts go, and each part is a phrase itself or a word
// that stays as it is (a digit). The English text puts the parts in the
// shape; a window translates each shape first and does the same.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Marks a shape for the window's translation tool (lupdate finds the shapes
// by this name, in the window's translation context); it is the English.
#define TR_SHAPE(context, text) text

namespace sudoku {

struct TPhrase {
    std::string shape;          // English, with %1 ... %9
    std::vector<TPhrase> parts; // what %1 ... stand for
    bool translated = true;     // false: a word said alike in every language
    bool operator==(const TPhrase &) const = default;
};

// a shape and its parts
template <class... TParts> TPhrase phrase(const char *shape, TParts &&...parts)
{
    return TPhrase{shape, {std::forward<TParts>(parts)...}, true};
}
// a word every language says alike ("7"), or punctuation (" = ")
inline TPhrase word(std::string text, std::vector<TPhrase> parts = {})
{
    return TPhrase{std::move(text), std::move(parts), false};
}

// Puts the parts in a shape (UTF-8): "%N" stands for the Nth part, given
// by `part`; any other byte is kept.
template <class TPart> std::string fillShape(const std::string &shape, std::size_t count, TPart part)
{
    std::string text;
    for (std::size_t k = 0; k < shape.size(); ++k) {
        const char c = shape[k];
        if (c == '%' && k + 1 < shape.size() && shape[k + 1] >= '1' && shape[k + 1] <= '9'
            && std::size_t(shape[k + 1] - '1') < count) {
            text += part(std::size_t(shape[k + 1] - '1'));
            ++k;
        } else {
            text += c;
        }
    }
    return text;
}

// the program's own English
inline std::string englishText(const TPhrase &p)
{
    return fillShape(p.shape, p.parts.size(), [&](std::size_t n) { return englishText(p.parts[n]); });
}

} // namespace sudoku
