#include "io/dialog_settings.h"

namespace sudoku::io {

TDialogSettings puzzleDialogSettings(const QString &title, const QString &initialFolder,
                                     const QString &defaultExtension, bool collections, bool pictures)
{
    const QString puzzlePatterns = QStringLiteral("*.sdk *.txt *.sdm *.ss *.opensudoku");
    const QString picturePatterns = QStringLiteral("*.png *.jpg *.jpeg *.bmp *.webp");
    QString filter = QStringLiteral("SUDOKU file (*sdk)");
    if (collections)
        filter += QStringLiteral(";;puzzle collections (%1)").arg(puzzlePatterns);
    if (pictures)
        filter += QStringLiteral(";;pictures of a puzzle (%1)").arg(picturePatterns);
    // the first filter shows everything the window can open
    if (collections && pictures)
        filter.prepend(QStringLiteral("all puzzles and pictures (%1 %2);;").arg(puzzlePatterns, picturePatterns));
    else if (collections)
        filter.prepend(QStringLiteral("all puzzles (%1);;").arg(puzzlePatterns));
    return {title, initialFolder, filter, defaultExtension};
}

} // namespace sudoku::io
