// Puzzles from pictures: a picture file opened or dropped, or a picture on
// the clipboard (as after a screenshot), is read beside the window by the
// reading program. Its givens come in as a new puzzle in new game mode, one
// step of history, with the cells read least surely framed for the player
// to check; escape gives the reading up, and a picture that cannot be read
// changes nothing.
#include "ui/window/main_window.h"

#include "ui/window/game_texts.h"
#include "ui/window/layout.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>

namespace sudoku::ui {

void TForm1::readPictureFile(const QString &path)
{
    if (!allowed(TInput::puzzleCommand))
        return;
    pictureReader_.readFile(path, pictureReadingStarted(QFileInfo(path).fileName()));
}

bool TForm1::pastePicture()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const auto encoded = data ? io::encodedPicture(*data) : std::nullopt;
    if (!encoded && (!data || !data->hasImage()))
        return false;
    if (!allowed(TInput::puzzleCommand))
        return true;
    // the bytes a file of the picture would hold: the reasons of an open
    if (encoded) {
        pictureReader_.readBytes(*encoded, pictureReadingStarted(clipboardPictureText.text()));
        return true;
    }
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // handed on as a PNG: the reading program decodes pictures itself
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        setStatus(pictureRefusedText.arg(clipboardPictureText, TText::tr("not a picture")));
        return true;
    }
    pictureReader_.readBytes(png, pictureReadingStarted(clipboardPictureText.text()));
    return true;
}

io::TPictureReader::TDone TForm1::pictureReadingStarted(const QString &source)
{
    pictureTicket_ = busy_.enter(TBusy::readingPicture);
    setStatus(readingPictureText);
    return [this, ticket = pictureTicket_, source](const io::TPictureReading &reading) {
        // a reading given up (escape, the window closes) brings nothing
        if (busy_.leave(ticket))
            pictureRead(reading, source);
    };
}

void TForm1::pictureRead(const io::TPictureReading &reading, const QString &source)
{
    if (!reading.hasGivens()) {
        setStatus(pictureRefusedText.arg(source, reasonText(reading.reason)));
        return;
    }
    game_.loadPuzzle(reading.puzzle());
    setMode(mdNewGame);
    setPuzzleName({});
    const TCellSet doubtful = reading.doubtfulCells();
    boardView_.setDoubtful(doubtful);
    const int givens = int(std::ranges::count_if(reading.givens, [](std::uint8_t d) { return d != 0; }));
    QString text = givensReadText.count(givens).arg(source);
    if (doubtful.any())
        text += toCheckText.count(qint64(doubtful.count()));
    if (reading.status == io::psInconsistent)
        text += QStringLiteral(": ") + reasonText(reading.reason);
    setStatus(text);
}

void TForm1::stopPictureReading()
{
    if (!busy_.leave(pictureTicket_))
        return;
    pictureReader_.cancel();
    setStatus(readingStoppedText);
}

void TForm1::finishPictureReading() { pictureReader_.waitForFinished(); }

} // namespace sudoku::ui
