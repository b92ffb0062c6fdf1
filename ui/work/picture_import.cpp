#include "ui/work/picture_import.h"

#include "ui/window/game_texts.h"
#include "ui/window/layout.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>

#include <algorithm>

namespace sudoku::ui {

TPictureImport::TPictureImport(TWindowPort &window) : window_(window) {}

void TPictureImport::readFile(const QString &path)
{
    if (!window_.allowed(TInput::puzzleCommand))
        return;
    reader_.readFile(path, started(QFileInfo(path).fileName()));
}

bool TPictureImport::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const auto encoded = data ? io::encodedPicture(*data) : std::nullopt;
    if (!encoded && (!data || !data->hasImage()))
        return false;
    if (!window_.allowed(TInput::puzzleCommand))
        return true;
    // the bytes a file of the picture would hold: the reasons of an open
    if (encoded) {
        reader_.readBytes(*encoded, started(clipboardPictureText.text()));
        return true;
    }
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // handed on as a PNG: the reading program decodes pictures itself
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        window_.setStatus(pictureRefusedText.arg(clipboardPictureText, TText::tr("not a picture")));
        return true;
    }
    reader_.readBytes(png, started(clipboardPictureText.text()));
    return true;
}

io::TPictureReader::TDone TPictureImport::started(const QString &source)
{
    ticket_ = window_.busyRule().enter(TBusy::readingPicture);
    window_.setStatus(readingPictureText);
    return [this, ticket = ticket_, source](const io::TPictureReading &reading) {
        // a reading given up (escape, the window closes) brings nothing
        if (window_.busyRule().leave(ticket))
            read(reading, source);
    };
}

void TPictureImport::read(const io::TPictureReading &reading, const QString &source)
{
    if (!reading.hasGivens()) {
        window_.setStatus(pictureRefusedText.arg(source, reasonText(reading.reason)));
        return;
    }
    const TCellSet doubtful = reading.doubtfulCells();
    const int givens = int(std::ranges::count_if(reading.givens, [](std::uint8_t d) { return d != 0; }));
    QString text = givensReadText.count(givens).arg(source);
    if (doubtful.any())
        text += toCheckText.count(qint64(doubtful.count()));
    if (reading.status == io::psInconsistent)
        text += QStringLiteral(": ") + reasonText(reading.reason);
    window_.puzzleArrived({.puzzle = reading.puzzle(), .mode = mdNewGame, .status = text, .doubtful = doubtful});
}

void TPictureImport::stop()
{
    if (!window_.busyRule().leave(ticket_))
        return;
    reader_.cancel();
    window_.setStatus(readingStoppedText);
}

} // namespace sudoku::ui
