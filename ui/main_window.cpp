// The window frame: controls at their fixed places, start-up, close, the
// mode switch and the mode selector.
#include "ui/main_window.h"

#include "ui/layout.h"

#include "game/rating.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <QWindow>

namespace sudoku::ui {

namespace {

QFont controlFont(int emHeight, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(emHeight);
    font.setBold(bold);
    return font;
}

template <class W> W *placed(W *widget, const TPlace &place)
{
    widget->setGeometry(place.left, place.top, place.width, place.height);
    return widget;
}

void setTextColour(QWidget *widget, TColour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, toQColor(colour));
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget->setPalette(palette);
}

QPushButton *pushButton(QWidget *parent, const QString &caption, const TPlace &place, TColour colour)
{
    auto *button = placed(new QPushButton(caption, parent), place);
    button->setFont(controlFont(16, true));
    // the window works with no focused control: keys reach only its handlers
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (colour != clBlack)
        setTextColour(button, colour);
    return button;
}

TSpeedButton *speedButton(QWidget *parent, const QString &caption, const TPlace &place, TColour colour)
{
    auto *button = placed(new TSpeedButton(caption, parent), place);
    button->setFont(controlFont(16, true));
    setTextColour(button, colour);
    return button;
}

// drawn in logical coordinates at the screen's ratio, so it is sharp there
QPixmap logoPixmap(qreal ratio)
{
    QImage image(QSize(logoPlace.width, logoPlace.height) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // a small 3x3 grid of squares followed by the name
    for (int i = 0; i < 9; ++i) {
        painter.setBrush(i == 4 ? toQColor(clFuchsia) : toQColor(clMaroon));
        painter.drawRect(1 + (i % 3) * 6, 1 + (i / 3) * 6, 5, 5);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(toQColor(clMaroon));
    painter.drawText(QRect(21, 0, 58, 19), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Melvane"));
    return QPixmap::fromImage(image);
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    // the same drawing at 64 and 128 pixels: sharp at twice the size too
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(programIconPixmap(ratio));
    return icon;
}

QPixmap programIconPixmap(qreal ratio)
{
    QImage image(QSize(64, 64) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(clMaroon), 4));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 6, 6);
    painter.setPen(QPen(toQColor(clMaroon), 2));
    for (int k : {22, 42}) {
        painter.drawLine(k, 4, k, 60);
        painter.drawLine(4, k, 60, k);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(toQColor(clFuchsia));
    painter.drawText(QRect(22, 22, 20, 20), Qt::AlignCenter, QStringLiteral("5"));
    return QPixmap::fromImage(image);
}

TForm1::TForm1(QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs, QString savedGamePath)
    : files_(std::move(arguments)), dialogs_(std::move(dialogs)), keeper_(std::move(savedGamePath)),
      game_(*this)
{
    setWindowTitle(creationCaption);
    setFixedSize(clientWidth, clientHeight);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    QFont defaultFont(QStringLiteral("MS Sans Serif"));
    defaultFont.setPixelSize(11);
    setFont(defaultFont);
    openAddress = [](const QString &address) { QDesktopServices::openUrl(QUrl(address)); };
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    buildControls();
    game_.listen([this](const TGameChange &change) { gameChanged(change); });
    // changes are written together, on disk within a second of the first
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(750);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { keepGame(); });
    keeper_.whenWritten(this, [this] { savingDone(); });
    // the platform's requests to repaint reach the window as expose events
    create();
    windowHandle()->installEventFilter(this);
    // another screen, another ratio: the logo is drawn again for it (the
    // paint boxes notice by themselves)
    connect(windowHandle(), &QWindow::screenChanged, this,
            [this] { logoImage->setPixmap(logoPixmap(devicePixelRatioF())); });
    FormCreate();
}

TForm1::~TForm1()
{
    busy_ = TBusy::closing;
    saveGameNow();
    endSolve();
    endPuzzleWork();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // rebuild the board from the data (which drops the marks) and the
        // selector; the window's own paint draws the bevel and numbers
        PaintBox1->rebuild();
        selectbox->rebuild();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::buildControls()
{
    openBtn = pushButton(this, QStringLiteral("open"), openBtnPlace, clBlack);
    saveBtn = pushButton(this, QStringLiteral("save"), saveBtnPlace, clBlack);
    helpBtn = pushButton(this, QStringLiteral("help"), helpBtnPlace, clGreen);

    logoImage = placed(new TImage(this), logoPlace);
    logoImage->setPixmap(logoPixmap(devicePixelRatioF()));

    Label5 = new QLabel(versionText, this);
    Label5->setFont(controlFont(12, false));
    Label5->move(versionLabelPlace.left, versionLabelPlace.top);
    Label5->adjustSize();

    PaintBox1 = new TPaintBox(this, boardPlace.width, boardPlace.height);
    PaintBox1->move(boardPlace.left, boardPlace.top);
    PaintBox1->setMouseTracking(true);

    selectbox = new TPaintBox(this, selectboxPlace.width, selectboxPlace.height);
    selectbox->move(selectboxPlace.left, selectboxPlace.top);
    selectbox->setCursor(Qt::PointingHandCursor);

    solveBtn = speedButton(this, QStringLiteral("solve"), solveBtnPlace, clFuchsia);

    optionbox = placed(new QCheckBox(QStringLiteral("show options"), this), optionboxPlace);
    optionbox->setFont(controlFont(15, false));
    optionbox->setFocusPolicy(Qt::NoFocus);

    recalcbutton = speedButton(this, QStringLiteral("reset"), recalcbuttonPlace, clGreen);
    orgBtn = speedButton(this, QStringLiteral("origininal"), orgBtnPlace, clMaroon);
    userBtn = speedButton(this, QStringLiteral("org. player"), userBtnPlace, clBlack);
    clearBtn = speedButton(this, QStringLiteral("clear"), clearBtnPlace, clRed);

    newPuzzleBtn = pushButton(this, QStringLiteral("new puzzle"), newPuzzleBtnPlace, clMaroon);
    levelBox = placed(new QComboBox(this), levelBoxPlace);
    levelBox->setFont(controlFont(15, false));
    levelBox->setFocusPolicy(Qt::NoFocus);
    // every level the generator makes, in the game's own names
    for (const TLevel level : {lvEasy, lvMedium, lvHard, lvFiendish, lvBeyond})
        levelBox->addItem(QString::fromStdString(levelName(level)));
    checkBtn = pushButton(this, QStringLiteral("check"), checkBtnPlace, clGreen);
    printBtn = pushButton(this, QStringLiteral("print"), printBtnPlace, clBlack);

    msglabel = placed(new QLabel(this), msglabelPlace);
    msglabel->setFont(controlFont(16, false));
    msglabel->setTextFormat(Qt::PlainText);

    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    PaintBox1->onMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->onMouseDown = [this](QMouseEvent *event) {
        PaintBox1MouseDown(event->button(), event->modifiers());
    };
    selectbox->onPaint = [this] { selectboxPaint(); };
    selectbox->onMouseDown = [this](QMouseEvent *event) {
        selectboxMouseDown(event->position().toPoint().y());
    };

    connect(openBtn, &QPushButton::clicked, this, [this] { openBtnClick(); });
    connect(saveBtn, &QPushButton::clicked, this, [this] { saveBtnClick(); });
    connect(helpBtn, &QPushButton::clicked, this, [this] { helpBtnClick(); });
    logoImage->onClick = [this] { logoImageClick(); };
    connect(solveBtn, &QPushButton::clicked, this, [this] { solveBtnClick(); });
    // toggled also fires when the program itself changes the box
    connect(optionbox, &QCheckBox::toggled, this, [this] { optionboxClick(); });
    connect(recalcbutton, &QPushButton::clicked, this, [this] { recalcbuttonClick(); });
    connect(orgBtn, &QPushButton::clicked, this, [this] { orgBtnClick(); });
    connect(userBtn, &QPushButton::clicked, this, [this] { userBtnClick(); });
    connect(clearBtn, &QPushButton::clicked, this, [this] { clearBtnClick(); });
    connect(newPuzzleBtn, &QPushButton::clicked, this, [this] { newPuzzleBtnClick(); });
    connect(checkBtn, &QPushButton::clicked, this, [this] { checkBtnClick(); });
    connect(printBtn, &QPushButton::clicked, this, [this] { printBtnClick(); });
    // a level the settings do not know (an older or damaged file) gives the default
    const int savedLevel = levelBox->findText(QSettings().value(QStringLiteral("level")).toString());
    levelBox->setCurrentIndex(
        savedLevel >= 0 ? savedLevel : levelBox->findText(QString::fromStdString(levelName(lvMedium))));
    connect(levelBox, &QComboBox::currentIndexChanged, this, [this] { levelBoxChanged(); });
}

void TForm1::takeFocusFromControls()
{
    if (QWidget *focused = focusWidget(); focused && focused != this)
        focused->clearFocus();
    setFocus(Qt::OtherFocusReason);
}

void TForm1::setStatus(const QString &text) { msglabel->setText(text); }

QString TForm1::status() const { return msglabel->text(); }

void TForm1::showStatus(const std::string &text) { setStatus(QString::fromStdString(text)); }

void TForm1::FormCreate()
{
    takeFocusFromControls();
    setStatus(welcomeText);
    startKeeping();
    // started without a puzzle file: the game goes on where it stood
    if (!files_.commandLineNamesPuzzle() && resumeSavedGame())
        return;
    // the game starts with an empty board and an empty history
    TBoard puzzle = game_.board();
    bool loaded = false;
    try {
        loaded = files_.loadCommandLinePuzzle(puzzle);
    } catch (const io::TPuzzleFileError &error) {
        // the error report of the platform: a message box that does not hold
        // up start-up; the rest of the start-up is skipped
        auto *box = new QMessageBox(QMessageBox::Critical, creationCaption,
                                    QString::fromStdString(error.what()), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        QMetaObject::invokeMethod(box, &QWidget::show, Qt::QueuedConnection);
        // a file that cannot be read costs nothing of the kept game
        resumeSavedGame();
        return;
    }
    if (loaded) {
        recalcOptions(puzzle);
        game_.restore({puzzle});
        setWindowTitle(titlePrefix + files_.lastFileName());
    } else {
        setWindowTitle(titlePrefix);
    }
    game_.setMode(mdNewGame);
    setCursor(1);
}

void TForm1::FormClose() { stepFlags.stopFlag = 1; }

void TForm1::closeEvent(QCloseEvent *event)
{
    busy_ = TBusy::closing;
    FormClose();
    endSolve();
    saveGameNow();
    event->accept();
}

bool TForm1::focusNextPrevChild(bool) { return false; }

void TForm1::setMode(TByte newMode)
{
    if (game_.mode() == mdNewGame || game_.mode() == mdPlay) {
        setCursor(0);
    } else if (game_.mode() == mdAnalyse) {
        stepFlags.stopFlag = 1;
        stepFlags.waitingFlag = 0;
    }
    game_.setMode(newMode);
    switch (newMode) {
    case mdNewGame:
        setStatus(newGameText);
        setCursor(1);
        break;
    case mdPlay:
        setStatus(nextMoveText);
        setCursor(1);
        break;
    case mdAnalyse:
        setCursor(0);
        startAnalysis();
        break;
    default:
        break;
    }
}

void TForm1::selectboxMouseDown(int y)
{
    if (!allowed(TInput::modeChoice))
        return;
    setMode(y < 30 ? mdNewGame : y < 60 ? mdPlay : mdAnalyse);
}

void TForm1::selectboxPaint()
{
    const int w = selectboxPlace.width;
    const int h = selectboxPlace.height;
    TCanvas canvas(selectbox->image());
    canvas.brush = {clWhite, TBrushStyle::bsSolid};
    canvas.fillRect(0, 0, w, h);
    canvas.pen.width = 1;
    canvas.font = {QString::fromLatin1(boardFontFamily), selectorFontHeight, true, clBlack};
    for (int i = 0; i <= 1; ++i) {
        canvas.pen.colour = clBlack;
        canvas.moveTo(w - 1 - i, i);
        canvas.lineTo(i, i);
        canvas.lineTo(i, h - 1 - i);
        canvas.pen.colour = clGray;
        canvas.lineTo(w - 1 - i, h - 1 - i);
        canvas.lineTo(w - 1 - i, i);
    }
    const struct {
        const char *text;
        TColour colour;
        int x, y;
    } lines[] = {{"new game", clMaroon, 10, 10}, {"play", clBlack, 35, 35}, {"analyse", clFuchsia, 25, 60}};
    for (const auto &line : lines) {
        canvas.font.colour = line.colour;
        canvas.textOut(line.x, line.y, QString::fromLatin1(line.text));
    }
    if (game_.mode() == mdNewGame)
        frameMode(5);
    else if (game_.mode() == mdPlay)
        frameMode(30);
    else if (game_.mode() == mdAnalyse)
        frameMode(55);
}

void TForm1::frameMode(int y)
{
    TCanvas canvas(selectbox->image());
    canvas.pen = {clGray, 3};
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.roundRect(5, y, selectboxPlace.width - 5, y + 30, 10, 10);
}

void TForm1::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    FormPaint(image);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void TForm1::helpBtnClick()
{
    takeFocusFromControls();
    if (busyGuard())
        return;
    openAddress(helpPageAddress);
}

void TForm1::logoImageClick()
{
    if (allowed(TInput::outward))
        openAddress(homePageAddress);
}

} // namespace sudoku::ui
