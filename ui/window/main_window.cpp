// The window frame: controls at their fixed places, start-up, close, the
// mode switch and the mode selector.
#include "ui/window/main_window.h"

#include "ui/window/game_texts.h"
#include "ui/window/help_window.h"
#include "ui/window/layout.h"
#include "ui/session/play_clock.h"
#include "ui/work/hint_session.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solution_watch.h"
#include "ui/work/solve_command.h"


#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <cmath>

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

// the caption role a command's button has; its colour comes from the palette
const char captionRoleProperty[] = "captionRole";

QPushButton *pushButton(QWidget *parent, const QString &caption, const TPlace &place, TCaptionRole role)
{
    auto *button = placed(new QPushButton(caption, parent), place);
    button->setFont(controlFont(16, true));
    // the window works with no focused control: keys reach only its handlers
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setProperty(captionRoleProperty, int(role));
    return button;
}

TSpeedButton *speedButton(QWidget *parent, const QString &caption, const TPlace &place, TCaptionRole role)
{
    auto *button = placed(new TSpeedButton(caption, parent), place);
    button->setFont(controlFont(16, true));
    button->setProperty(captionRoleProperty, int(role));
    return button;
}

// The captions in their roles' colours. In the classic palette a plain
// caption of a push button keeps the desktop's own colour.
void colourCaptions(QWidget *window, const TPalette &palette)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const QVariant role = button->property(captionRoleProperty);
        if (!role.isValid())
            continue;
        QPalette p = button->palette();
        const bool plain = role.toInt() == cpPlain && !palette.ownWindowColours
                           && !dynamic_cast<TSpeedButton *>(button);
        const QColor colour = plain ? window->palette().color(QPalette::ButtonText)
                                    : toQColor(palette.caption[role.toInt()]);
        p.setColor(QPalette::ButtonText, colour);
        p.setColor(QPalette::WindowText, colour);
        button->setPalette(p);
    }
}

// drawn in logical coordinates at the screen's ratio, so it is sharp there
QPixmap logoPixmap(const TPalette &palette, qreal ratio, qreal zoom = 1)
{
    QImage image(QSize(logoPlace.width, logoPlace.height) * ratio * zoom, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // a small 3x3 grid of squares followed by the name
    for (int i = 0; i < 9; ++i) {
        painter.setBrush(i == 4 ? toQColor(palette.logoCentre) : toQColor(palette.logo));
        painter.drawRect(1 + (i % 3) * 6, 1 + (i / 3) * 6, 5, 5);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(toQColor(palette.logo));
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
    : PaintBox1(new TPaintBox(this, boardPlace.width, boardPlace.height)), files_(std::move(arguments)),
      dialogs_(std::move(dialogs)), keeper_(std::move(savedGamePath)), game_(*this),
      boardView_(game_, *PaintBox1)
{
    setWindowTitle(creationCaption);
    // the layout's size, which the window can grow from and shrink from
    setMinimumSize(int(std::ceil(clientWidth * smallestZoom)), int(std::ceil(clientHeight * smallestZoom)));
    resize(clientWidth, clientHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    QFont defaultFont(QStringLiteral("MS Sans Serif"));
    defaultFont.setPixelSize(11);
    setFont(defaultFont);
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    openAddress = [this](const QString &address) { openThroughDesktop(address); };
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    buildControls();
    solve_ = std::make_unique<TSolveCommand>(port());
    puzzleMaker_ = std::make_unique<TPuzzleMaker>(port(), *levelBox);
    solutionWatch_ = std::make_unique<TSolutionWatch>(port());
    clockNow = [] { return QDateTime::currentMSecsSinceEpoch(); };
    clock_ = std::make_unique<TPlayClock>(port(), *clockLabel, clockNow);
    hint_ = std::make_unique<THintSession>(port(), [this] {
        if (boardFull(game_.board()))
            judgeFullBoard();
    });
    buildCommands();
    applySettings();
    game_.listen([this](const TGameChange &change) { gameChanged(change); });
    access_ = std::make_unique<TWindowAccess>(*this);
    game_.listen([this](const TGameChange &change) { access_->gameChanged(change); });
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
            [this] { logoImage->setPixmap(logoPixmap(*palette_, devicePixelRatioF(), zoom_)); });
    FormCreate();
}

TForm1::~TForm1()
{
    busy_.close();
    solutionWatch_->end();
    hint_->end();
    saveGameNow();
    solve_->end();
    puzzleMaker_->end();
    // the application's colours go with the window that set them
    useApplicationPalette(classicPalette);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // rebuild the board from the data, without the marks, and the
        // selector; the window's own paint draws the bevel and numbers
        boardView_.dropMarks();
        PaintBox1->rebuild();
        selectbox->rebuild();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::buildControls()
{
    openBtn = pushButton(this, TText::tr("open"), openBtnPlace, cpPlain);
    saveBtn = pushButton(this, TText::tr("save"), saveBtnPlace, cpPlain);
    helpBtn = pushButton(this, TText::tr("help"), helpBtnPlace, cpHelp);

    logoImage = placed(new TImage(this), logoPlace);
    logoImage->setPixmap(logoPixmap(*palette_, devicePixelRatioF()));

    Label5 = new QLabel(versionText, this);
    Label5->setFont(controlFont(12, false));
    Label5->move(versionLabelPlace.left, versionLabelPlace.top);
    Label5->adjustSize();

    PaintBox1->move(boardPlace.left, boardPlace.top);
    PaintBox1->setMouseTracking(true);

    selectbox = new TPaintBox(this, selectboxPlace.width, selectboxPlace.height);
    selectbox->move(selectboxPlace.left, selectboxPlace.top);
    selectbox->setCursor(Qt::PointingHandCursor);

    solveBtn = speedButton(this, TText::tr("solve"), solveBtnPlace, cpSolve);

    optionbox = placed(new QCheckBox(TText::tr("show options"), this), optionboxPlace);
    optionbox->setFont(controlFont(15, false));
    optionbox->setFocusPolicy(Qt::NoFocus);

    recalcbutton = speedButton(this, TText::tr("reset"), recalcbuttonPlace, cpHelp);
    orgBtn = speedButton(this, TText::tr("origininal"), orgBtnPlace, cpGivens);
    userBtn = speedButton(this, TText::tr("org. player"), userBtnPlace, cpPlain);
    clearBtn = speedButton(this, TText::tr("clear"), clearBtnPlace, cpClear);

    newPuzzleBtn = pushButton(this, TText::tr("new puzzle"), newPuzzleBtnPlace, cpGivens);
    levelBox = placed(new QComboBox(this), levelBoxPlace);
    levelBox->setFont(controlFont(15, false));
    levelBox->setFocusPolicy(Qt::NoFocus);
    checkBtn = pushButton(this, TText::tr("check"), checkBtnPlace, cpHelp);
    printBtn = pushButton(this, TText::tr("print"), printBtnPlace, cpPlain);
    settingsBtn = pushButton(this, TText::tr("settings"), settingsBtnPlace, cpPlain);
    clockLabel = placed(new QLabel(this), clockPlace);
    clockLabel->setFont(controlFont(16, true));
    clockLabel->setAlignment(Qt::AlignCenter);
    clockLabel->hide();
    previousPuzzleBtn = pushButton(this, QStringLiteral("<"), previousPuzzleBtnPlace, cpPlain);
    nextPuzzleBtn = pushButton(this, QStringLiteral(">"), nextPuzzleBtnPlace, cpPlain);
    previousPuzzleBtn->hide();
    nextPuzzleBtn->hide();
    hintBtn = pushButton(this, TText::tr("hint"), hintBtnPlace, cpHelp);
    hintBtn->hide();

    msglabel = placed(new QLabel(this), msglabelPlace);
    msglabel->setFont(controlFont(statusFontHeight, false));
    msglabel->setTextFormat(Qt::PlainText);

    // where each control goes, and its font's height, for any size of the window
    placedControls_ = {
        {openBtn, openBtnPlace, 16}, {saveBtn, saveBtnPlace, 16}, {helpBtn, helpBtnPlace, 16},
        {logoImage, logoPlace, 0},
        {Label5, {versionLabelPlace.left, versionLabelPlace.top, Label5->width(), Label5->height()}, 12},
        {PaintBox1, boardPlace, 0}, {selectbox, selectboxPlace, 0}, {solveBtn, solveBtnPlace, 16},
        {optionbox, optionboxPlace, 15}, {recalcbutton, recalcbuttonPlace, 16}, {orgBtn, orgBtnPlace, 16},
        {userBtn, userBtnPlace, 16}, {clearBtn, clearBtnPlace, 16}, {newPuzzleBtn, newPuzzleBtnPlace, 16},
        {levelBox, levelBoxPlace, 15}, {checkBtn, checkBtnPlace, 16}, {printBtn, printBtnPlace, 16},
        {settingsBtn, settingsBtnPlace, 16}, {clockLabel, clockPlace, 16}, {msglabel, msglabelPlace, statusFontHeight},
        {previousPuzzleBtn, previousPuzzleBtnPlace, 16}, {nextPuzzleBtn, nextPuzzleBtnPlace, 16},
        {hintBtn, hintBtnPlace, 16},
    };

    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    PaintBox1->onMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->onMouseDown = [this](QMouseEvent *event, QPoint) {
        PaintBox1MouseDown(event->button(), event->modifiers());
    };
    selectbox->onPaint = [this] { selectboxPaint(); };
    selectbox->onMouseDown = [this](QMouseEvent *, QPoint at) { selectboxMouseDown(at.y()); };

    logoImage->onClick = [this] { logoImageClick(); };
    // toggled also fires when the program itself changes the box
    connect(optionbox, &QCheckBox::toggled, this, [this] { optionboxClick(); });
    // the buttons' handlers and tooltips come with the commands
    selectbox->setToolTip(TText::tr("mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)"));
}

void TForm1::takeFocusFromControls()
{
    if (QWidget *focused = focusWidget(); focused && focused != this)
        focused->clearFocus();
    setFocus(Qt::OtherFocusReason);
}

void TForm1::setStatus(const QString &text)
{
    const QString before = msglabel->text();
    msglabel->setText(text);
    fitFont(*msglabel, int(std::lround(statusFontHeight * zoom_)));
    if (access_)
        access_->statusSet(before);
}

QString TForm1::status() const { return msglabel->text(); }

void TForm1::showStatus(const std::string &text) { setStatus(analysisText(text)); }

void TForm1::FormCreate()
{
    takeFocusFromControls();
    setStatus(welcomeText);
    startKeeping();
    // A picture named on the command line is read once the window runs;
    // until its givens come, the game goes on where it stood.
    const bool picture = files_.commandLineNamesPuzzle() && io::isPictureFileName(files_.commandLineFile());
    if (picture)
        QMetaObject::invokeMethod(
            this, [this, path = files_.commandLineFile()] { readPictureFile(path); }, Qt::QueuedConnection);
    // started without a puzzle file: the game goes on where it stood
    if ((!files_.commandLineNamesPuzzle() || picture) && resumeSavedGame())
        return;
    // the game starts with an empty board and an empty history
    TBoard puzzle = game_.board();
    std::vector<TBoard> puzzles;
    bool loaded = false;
    try {
        loaded = !picture && files_.loadCommandLinePuzzle(puzzle, &puzzles);
    } catch (const io::TPuzzleFileError &error) {
        // the error report of the platform: a message box that does not hold
        // up start-up; the rest of the start-up is skipped
        auto *box = new QMessageBox(QMessageBox::Critical, creationCaption,
                                    startupErrorText(error.what()), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        QMetaObject::invokeMethod(box, &QWidget::show, Qt::QueuedConnection);
        // a file that cannot be read costs nothing of the kept game
        resumeSavedGame();
        return;
    }
    showTitle();
    if (loaded) {
        recalcOptions(puzzle);
        game_.restore({puzzle});
        setPuzzleName(files_.lastFileName());
        keepCollection(std::move(puzzles), files_.lastFilePath());
    }
    game_.setMode(mdNewGame);
    setCursor(1);
}

void TForm1::FormClose() { stepFlags.stopFlag = 1; }

void TForm1::closeEvent(QCloseEvent *event)
{
    busy_.close();
    FormClose();
    solve_->end();
    pictureReader_.cancel();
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

void TForm1::selectboxMouseDown(int y) { chooseMode(y < 30 ? mdNewGame : y < 60 ? mdPlay : mdAnalyse); }

void TForm1::selectboxPaint()
{
    const int w = selectboxPlace.width;
    const int h = selectboxPlace.height;
    const TPalette &p = *palette_;
    TCanvas canvas(selectbox->image());
    canvas.brush = {p.selectorBackground, TBrushStyle::bsSolid};
    canvas.fillRect(0, 0, w, h);
    canvas.pen.width = 1;
    canvas.font = {QString::fromLatin1(boardFontFamily), selectorFontHeight, true, p.playerDigit};
    for (int i = 0; i <= 1; ++i) {
        canvas.pen.colour = p.bevelShadow;
        canvas.moveTo(w - 1 - i, i);
        canvas.lineTo(i, i);
        canvas.lineTo(i, h - 1 - i);
        canvas.pen.colour = p.bevelLight;
        canvas.lineTo(w - 1 - i, h - 1 - i);
        canvas.lineTo(w - 1 - i, i);
    }
    // each mode in the colour of the digits it writes
    const struct {
        TColour colour;
        int x, y;
    } lines[] = {{p.givenDigit, 10, 10}, {p.playerDigit, 35, 35}, {p.solveDigit, 25, 60}};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        canvas.font.colour = lines[i].colour;
        // a mode's name longer than the selector is written smaller
        canvas.font.height = fittedHeight({canvas.font.family, selectorFontHeight, true, lines[i].colour},
                                          modeNames[i], w - 2 - lines[i].x);
        canvas.textOut(lines[i].x, lines[i].y, modeNames[i]);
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
    canvas.pen = {palette_->modeFrame, 3};
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.roundRect(5, y, selectboxPlace.width - 5, y + 30, 10, 10);
}

void TForm1::paintEvent(QPaintEvent *)
{
    // the layout's own coordinates, at the screen's ratio times the zoom
    const qreal ratio = devicePixelRatioF() * zoom_;
    const QColor background = palette().color(QPalette::Window);
    QImage image((QSizeF(clientWidth, clientHeight) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    FormPaint(image);
    // pixel for pixel at the zoomed size (the image's own ratio would draw
    // it at the layout's size, the numbers and bevel of zoom 1)
    const QRectF picture(origin_, QSizeF(image.size()) / devicePixelRatioF());
    QPainter painter(this);
    if (picture != QRectF(rect()))
        painter.fillRect(rect(), background);
    painter.drawImage(picture, image);
}

// The bevel around the board and the numbers of its rows and columns.
void TForm1::FormPaint(QImage &image)
{
    const int x1 = boardPlace.left - 2;
    const int y1 = boardPlace.top - 2;
    const int x2 = boardPlace.left + boardPlace.width + 1;
    const int y2 = boardPlace.top + boardPlace.height + 1;
    TCanvas canvas(image);
    canvas.pen.width = 1;
    for (int i = 0; i <= 1; ++i) {
        canvas.pen.colour = palette_->bevelShadow;
        canvas.moveTo(x2 - i, y1 + i);
        canvas.lineTo(x1 + i, y1 + i);
        canvas.lineTo(x1 + i, y2 - i);
        canvas.pen.colour = palette_->bevelLight;
        canvas.lineTo(x2 - i, y2 - i);
        canvas.lineTo(x2 - i, y1 + i);
    }
    canvas.font = boardFont(numberHeight, palette_->numbers);
    canvas.brush.style = TBrushStyle::bsClear;
    for (int n = 1; n <= 9; ++n) {
        canvas.textOut(10, cellPitch * n + 35, QString::number(n));
        canvas.textOut(cellPitch * n - 5, 50, QString::number(n));
    }
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // the pointer is wherever the resize left it: no option stays framed
    boardView_.setHover(0, 0);
    placeControls();
}

// The layout grows with the window, as one picture: every control keeps its
// place relative to the board, and the whole stands in the window's middle.
void TForm1::placeControls()
{
    zoom_ = std::max(smallestZoom, std::min(qreal(width()) / clientWidth, qreal(height()) / clientHeight));
    origin_ = QPoint(int((width() - clientWidth * zoom_) / 2), int((height() - clientHeight * zoom_) / 2));
    auto at = [this](int v) { return int(std::lround(v * zoom_)); };
    for (const TPlacedControl &control : placedControls_) {
        const TPlace &place = control.place;
        if (auto *box = dynamic_cast<TPaintBox *>(control.widget)) {
            box->setZoom(zoom_);
            box->move(origin_ + QPoint(at(place.left), at(place.top)));
            continue;
        }
        control.widget->setGeometry(origin_.x() + at(place.left), origin_.y() + at(place.top),
                                    at(place.left + place.width) - at(place.left),
                                    at(place.top + place.height) - at(place.top));
        if (control.fontHeight != 0 && control.widget != Label5) {
            fitFont(*control.widget, at(control.fontHeight));
        } else if (control.fontHeight != 0) {
            QFont font = Label5->font();
            font.setPixelSize(at(control.fontHeight));
            Label5->setFont(font);
            // a text's width does not scale exactly with its font: the
            // version takes what it needs
            if (Label5->sizeHint().width() > Label5->width())
                Label5->resize(Label5->sizeHint().width(), Label5->height());
        }
    }
    logoImage->setPixmap(logoPixmap(*palette_, devicePixelRatioF(), zoom_));
    update();
}

void TForm1::usePalette(const TPalette &palette)
{
    palette_ = &palette;
    // dialogs, message boxes and tooltips in the window's colours too
    useApplicationPalette(palette);
    setPalette(palette.ownWindowColours ? widgetPalette(palette) : desktopPalette());
    logoImage->setPixmap(logoPixmap(palette, devicePixelRatioF(), zoom_));
    colourCaptions(this, palette);
    boardView_.setPalette(palette);
    selectbox->rebuild();
    update();
}

void TForm1::openThroughDesktop(const QString &address)
{
    if (!openAddressOrHelp(this, address, openUrl))
        setStatus(cannotOpenText.arg(address));
}

void TForm1::logoImageClick()
{
    if (allowed(TInput::outward))
        openAddress(homePageAddress);
}

} // namespace sudoku::ui
