// The window's texts in the player's language. They all stand in one
// translation context, "Sudoku", wherever their code is, so that a text
// keeps its translations when its code moves to another file or class:
// a text in code is TText::tr("..."), a text in a table or a constant a
// TText made with QT_TRANSLATE_NOOP("Sudoku", "...").
#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace sudoku::ui {

// A text fixed when the program is built, translated each time it is used:
// as a QString it is in the window's language, and with no translation
// loaded it is the program's own English, byte for byte.
struct TText {
    const char *source; // the program's own English (UTF-8)

    QString text() const { return tr(source); }
    operator QString() const { return text(); }
    template <class... TArgs> QString arg(TArgs &&...args) const { return text().arg(std::forward<TArgs>(args)...); }
    // a text with %n, in the plural form the count asks for
    QString count(qint64 n) const { return tr(source, nullptr, int(n)); }

    Q_DECLARE_TR_FUNCTIONS(Sudoku)
};

// A text made outside the window (the game's level names, the analysis's
// words), translated when the window has it in its table.
inline QString translated(const std::string &english) { return TText::tr(english.c_str()); }

} // namespace sudoku::ui
