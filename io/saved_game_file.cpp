#include "io/saved_game_file.h"

#include "game/puzzle_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace sudoku::io {

namespace {

// more than any data folder holds; past it the file stays where it is
constexpr int mostDamaged = 1000;

// moves `from` to `to` unless `to` exists (a dangling link included); 0 or
// the error number
int renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // a file system that cannot refuse by itself: look first
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0)
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

// the file put aside under the first free name; empty when it could not be
QString putAside(const QString &path)
{
    for (int number = 0; number < mostDamaged; ++number) {
        const QString aside = damagedPath(path, number);
        const int error = renameNoReplace(path, aside);
        if (error == 0)
            return aside;
        if (error != EEXIST)
            return {};
    }
    return {};
}

} // namespace

QString defaultSavedGamePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/saved-game");
}

QString damagedPath(const QString &path, int number)
{
    const QString first = path + QStringLiteral(".damaged");
    return number == 0 ? first : first + QLatin1Char('.') + QString::number(number);
}

TResumeResult readSavedGame(const QString &path, TSavedGame &game, QString *putAsideAs)
{
    std::string bytes;
    std::uint64_t size = 0;
    // regular files only, so nothing put in its place can hold the start
    const TFileStatus status = readFileStart(QFile::encodeName(path).toStdString(), largestSavedGame, bytes, &size);
    if (status == feMissing)
        return rrNone;
    if (status == feNone && size <= largestSavedGame && parseSavedGame(bytes, game) == sgNone)
        return rrResumed;
    const QString aside = putAside(path);
    if (putAsideAs)
        *putAsideAs = aside;
    return rrDamaged;
}

bool writeSavedGame(const QString &path, const TSavedGame &game, TFileStatus *failure)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), error);
    const TFileStatus status = error ? TFileStatus(feSystem, error.value())
                                     : writeWholeFile(QFile::encodeName(path).toStdString(), savedGameText(game));
    if (failure)
        *failure = status;
    return status == feNone;
}

void removeCutOffWrites(const QString &path)
{
    const QFileInfo kept(path);
    // the names mkstemp gives beside the file
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(kept.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = kept.absoluteDir();
    const QStringList names = folder.entryList({kept.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!temporary.match(name).hasMatch())
            continue;
        const QString file = folder.filePath(name);
        std::string bytes;
        // a regular file (not a link) holding the start of a game, or nothing
        if (QFileInfo(file).isSymLink()
            || readFileStart(QFile::encodeName(file).toStdString(), 64, bytes) != feNone
            || !startsLikeSavedGame(bytes))
            continue;
        QFile::remove(file);
    }
}

} // namespace sudoku::io
