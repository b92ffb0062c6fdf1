// The settings file's keys beside the level: the theme and the helps, each
// help off unless the file turns it on, and the small dialog that sets them.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;

namespace sudoku::ui {

struct THelps {
    bool highlightDigit = false;  // cells with the cursor's digit filled
    bool markRepeats = false;     // a digit twice in a region in the repeat colour
    bool markMistakes = false;    // a player digit against the one solution, likewise
    bool showTime = false;        // the time played beside the board
    bool keepOptionEdits = false; // deleting a digit gives it back as an option only
    bool hintButton = false;      // the hint button beside the board
    bool operator==(const THelps &) const = default;
};

// The keys as the settings file names them, with their words in the dialog
// (shown translated).
struct THelpKey {
    const char *key;
    const char *words;
    bool THelps::*flag;
};
inline constexpr THelpKey helpKeys[] = {
    {"highlightDigit", QT_TRANSLATE_NOOP("Sudoku", "highlight the cursor's digit"), &THelps::highlightDigit},
    {"markRepeats", QT_TRANSLATE_NOOP("Sudoku", "mark repeated digits"), &THelps::markRepeats},
    {"markMistakes", QT_TRANSLATE_NOOP("Sudoku", "mark digits against the solution"), &THelps::markMistakes},
    {"showTime", QT_TRANSLATE_NOOP("Sudoku", "show the time played"), &THelps::showTime},
    {"keepOptionEdits", QT_TRANSLATE_NOOP("Sudoku", "keep option edits when deleting"), &THelps::keepOptionEdits},
    {"hintButton", QT_TRANSLATE_NOOP("Sudoku", "show the hint button"), &THelps::hintButton},
};

THelps readHelps();
void writeHelps(const THelps &helps);
QString readTheme();
void writeTheme(const QString &theme);

// The helps as check boxes, the theme and the language as choices; every
// change is written and handed to `changed` at once (the language is the
// window's from the next start).
class TSettingsDialog : public QDialog {
public:
    TSettingsDialog(QWidget *parent, std::function<void()> changed);

private:
    void store();
    std::function<void()> changed_;
    std::vector<QCheckBox *> boxes_;
    QComboBox *theme_;
    QComboBox *language_;
};

} // namespace sudoku::ui
