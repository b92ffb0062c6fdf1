#include "io/picture_reader.h"

#include "game/puzzle_text.h"
#include "io/picture_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QTimer>

namespace sudoku::io {

namespace {

constexpr const char *programName = "sudoku-melvane-read";

std::optional<TPictureStatus> statusNamed(const QString &name)
{
    namespace words = picture_words;
    for (const auto &[word, status] : {std::pair{words::read, psRead}, std::pair{words::inconsistent, psInconsistent},
                                       std::pair{words::unreadable, psUnreadable}, std::pair{words::noGrid, psNoGrid}})
        if (name == QLatin1String(word))
            return status;
    return std::nullopt;
}

TPictureReading failed(const QString &reason)
{
    TPictureReading reading;
    reading.reason = reason;
    return reading;
}

} // namespace

TBoard TPictureReading::puzzle() const
{
    std::string line(cellCount, '.');
    for (int i = 0; i < cellCount; ++i)
        if (givens[i] != 0)
            line[i] = char('0' + givens[i]);
    return parsePuzzleText(line).value_or(TBoard{});
}

TCellSet TPictureReading::doubtfulCells(float sure) const
{
    TCellSet cells;
    if (hasGivens())
        for (int i = 0; i < cellCount; ++i)
            cells[i + 1] = confidence[i] < sure;
    return cells;
}

std::optional<TPictureReading> parsePictureReading(const QByteArray &line)
{
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    namespace words = picture_words;
    const auto status = statusNamed(object.value(QLatin1String(words::status)).toString());
    if (!status)
        return std::nullopt;
    TPictureReading reading;
    reading.status = *status;
    reading.reason = object.value(QLatin1String(words::reason)).toString();
    if (!reading.hasGivens())
        return reading;
    const QString givens = object.value(QLatin1String(words::givens)).toString();
    const QJsonArray confidence = object.value(QLatin1String(words::confidence)).toArray();
    if (givens.size() != cellCount || confidence.size() != cellCount)
        return std::nullopt;
    for (int i = 0; i < cellCount; ++i) {
        const QChar c = givens[i];
        if (c != QLatin1Char('.') && (c < QLatin1Char('1') || c > QLatin1Char('9')))
            return std::nullopt;
        reading.givens[i] = c == QLatin1Char('.') ? 0 : std::uint8_t(c.unicode() - '0');
        reading.confidence[i] = float(std::clamp(confidence[i].toDouble(), 0.0, 1.0));
    }
    return reading;
}

bool isPictureFileName(const QString &path)
{
    static const QStringList pictures{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp"), QStringLiteral("webp")};
    return pictures.contains(QFileInfo(path).suffix().toLower());
}

std::optional<QByteArray> encodedPicture(const QMimeData &data)
{
    static const QStringList types{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/bmp"), QStringLiteral("image/webp")};
    for (const QString &type : types)
        if (data.hasFormat(type))
            return data.data(type);
    return std::nullopt;
}

QString TPictureReader::defaultProgram()
{
    // beside the program in the build, in libexec when installed
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(QLatin1String(programName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(folder.filePath(QStringLiteral("../libexec/sudoku-melvane/") + programName));
}

TPictureReader::TPictureReader(QString program) : program_(std::move(program)) {}

TPictureReader::~TPictureReader() { cancel(); }

void TPictureReader::readFile(const QString &path, TDone done)
{
    // an absolute path: a name starting with '-' is never taken for an option
    start({QStringLiteral("--details"), QFileInfo(path).absoluteFilePath()}, {}, std::move(done));
}

void TPictureReader::readBytes(const QByteArray &encoded, TDone done)
{
    start({QStringLiteral("--details"), QStringLiteral("-")}, encoded, std::move(done));
}

void TPictureReader::start(const QStringList &arguments, const QByteArray &input, TDone done)
{
    cancel();
    done_ = std::move(done);
    process_ = std::make_unique<QProcess>();
    QProcess *process = process_.get();
    process->setProgram(program_);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [this] { finished(); });
    QObject::connect(process, &QProcess::errorOccurred, process, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished();
    });
    // a reading that never ends is killed; finished() then reports it
    auto *limit = new QTimer(process);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, process, [process] {
        process->setProperty("timedOut", true);
        process->kill();
    });
    limit->start(timeLimitMs);
    process->start(QIODevice::ReadWrite);
    if (!input.isEmpty())
        process->write(input);
    process->closeWriteChannel();
}

void TPictureReader::finished()
{
    if (!process_)
        return;
    // the process is deleted once its signal has returned
    QProcess *process = process_.release();
    process->deleteLater();
    TDone done = std::move(done_);
    done_ = nullptr;
    TPictureReading reading;
    if (process->error() == QProcess::FailedToStart) {
        reading = failed(QStringLiteral("cannot start the picture reader (%1)").arg(program_));
    } else if (process->property("timedOut").toBool()) {
        reading = failed(QStringLiteral("the picture took too long to read"));
    } else if (process->exitStatus() != QProcess::NormalExit) {
        reading = failed(QStringLiteral("the picture reader stopped before it was done"));
    } else {
        const QByteArray line = process->readAllStandardOutput().trimmed();
        reading = parsePictureReading(line).value_or(failed(QStringLiteral("the picture reader gave no answer")));
    }
    if (done)
        done(reading);
}

void TPictureReader::cancel()
{
    if (!process_)
        return;
    done_ = nullptr;
    process_->disconnect();
    process_->kill();
    process_->waitForFinished(1000);
    process_.reset();
}

void TPictureReader::waitForFinished()
{
    if (process_)
        process_->waitForFinished(timeLimitMs);
    // a process that could not start has already said so
}

} // namespace sudoku::io
