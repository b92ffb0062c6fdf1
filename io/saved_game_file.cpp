#include "io/saved_game_file.h"

#include "game/puzzle_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sudoku::io {

QString defaultSavedGamePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/saved-game");
}

QString damagedPath(const QString &path) { return path + QStringLiteral(".damaged"); }

TResumeResult readSavedGame(const QString &path, TSavedGame &game)
{
    std::string bytes;
    std::uint64_t size = 0;
    // regular files only, so nothing put in its place can hold the start
    const TFileStatus status = readFileStart(QFile::encodeName(path).toStdString(), largestSavedGame, bytes, &size);
    if (status == feMissing)
        return rrNone;
    if (status == feNone && size <= largestSavedGame && parseSavedGame(bytes, game) == sgNone)
        return rrResumed;
    QFile::remove(damagedPath(path));
    QFile::rename(path, damagedPath(path));
    return rrDamaged;
}

bool writeSavedGame(const QString &path, const TSavedGame &game)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeWholeFile(QFile::encodeName(path).toStdString(), savedGameText(game)) == feNone;
}

} // namespace sudoku::io
