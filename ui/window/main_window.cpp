// The window frame: its controls, start-up and close, the status line and
// the mode switch.
#include "ui/window/main_window.h"

#include "ui/window/game_texts.h"
#include "ui/window/help_window.h"
#include "ui/window/layout.h"
#include "ui/window/logo.h"
#include "ui/paper/print_command.h"
#include "ui/session/collection_browser.h"
#include "ui/session/kept_game.h"
#include "ui/session/play_clock.h"
#include "ui/session/puzzle_arrivals.h"
#include "ui/work/picture_import.h"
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

} // namespace

TForm1::TForm1(QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs, QString savedGamePath)
    : PaintBox1(new TPaintBox(this, boardPlace.width, boardPlace.height)), files_(std::move(arguments)),
      dialogs_(std::move(dialogs)), game_(*this),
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
    collection_ = std::make_unique<TCollectionBrowser>(port(), [this] { collectionChanged(); });
    arrivals_ = std::make_unique<TPuzzleArrivals>(port(), *collection_);
    kept_ = std::make_unique<TKeptGame>(port(), std::move(savedGamePath), *collection_, *clock_);
    pictures_ = std::make_unique<TPictureImport>(port());
    print_ = std::make_unique<TPrintCommand>(port(), *levelBox, askPrintRequest, printPreview);
    hint_ = std::make_unique<THintSession>(port(), [this] {
        if (boardFull(game_.board()))
            judgeFullBoard();
    });
    buildCommands();
    applySettings();
    game_.listen([this](const TGameChange &change) { gameChanged(change); });
    access_ = std::make_unique<TWindowAccess>(
        port(), TAccessibleParts{this, PaintBox1, selectbox, msglabel, logoImage, clockLabel, previousPuzzleBtn,
                                 nextPuzzleBtn, optionbox, levelBox});
    game_.listen([this](const TGameChange &change) { access_->gameChanged(change); });
    // the platform's requests to repaint reach the window as expose events
    create();
    windowHandle()->installEventFilter(this);
    // another screen, another ratio: the logo is drawn again for it (the
    // paint boxes notice by themselves)
    connect(windowHandle(), &QWindow::screenChanged, this,
            [this] { logoImage->setPixmap(logoPixmap(*palette_, devicePixelRatioF(), layout_.zoom())); });
    FormCreate();
}

TForm1::~TForm1()
{
    busy_.close();
    solutionWatch_->end();
    hint_->end();
    // the clock's last tick is not taken here: the close took it
    kept_->write();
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
    hintBtn = pushButton(this, TText::tr("hint"), hintBtnPlace, cpHelp);
    hintBtn->hide();

    msglabel = placed(new QLabel(this), msglabelPlace);
    msglabel->setFont(controlFont(statusFontHeight, false));
    msglabel->setTextFormat(Qt::PlainText);

    // where each control goes, and its font's height, for any size of the window
    const std::pair<QWidget *, TPlace> buttons[] = {
        {openBtn, openBtnPlace},         {saveBtn, saveBtnPlace},           {helpBtn, helpBtnPlace},
        {solveBtn, solveBtnPlace},       {recalcbutton, recalcbuttonPlace}, {orgBtn, orgBtnPlace},
        {userBtn, userBtnPlace},         {clearBtn, clearBtnPlace},         {newPuzzleBtn, newPuzzleBtnPlace},
        {checkBtn, checkBtnPlace},       {printBtn, printBtnPlace},         {settingsBtn, settingsBtnPlace},
        {clockLabel, clockPlace},
        {hintBtn, hintBtnPlace},
    };
    for (const auto &[widget, place] : buttons)
        layout_.add(widget, place, 16);
    layout_.add(msglabel, msglabelPlace, statusFontHeight);
    layout_.add(logoImage, logoPlace, 0);
    layout_.add(Label5, {versionLabelPlace.left, versionLabelPlace.top, Label5->width(), Label5->height()}, 12, true);
    layout_.add(PaintBox1, boardPlace, 0);
    layout_.add(selectbox, selectboxPlace, 0);
    layout_.add(optionbox, optionboxPlace, 15);
    layout_.add(levelBox, levelBoxPlace, 15);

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

QAbstractButton *TForm1::slotButton(const QString &caption, const TPlace &place, TCaptionRole role)
{
    QPushButton *button = pushButton(this, caption, place, role);
    layout_.add(button, place, 16);
    return button;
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
    fitFont(*msglabel, int(std::lround(statusFontHeight * layout_.zoom())));
    if (access_)
        access_->statusSet(before);
}

QString TForm1::status() const { return msglabel->text(); }

void TForm1::showStatus(const std::string &text) { setStatus(analysisText(text)); }

void TForm1::FormCreate()
{
    takeFocusFromControls();
    setStatus(welcomeText);
    kept_->start();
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
    arrivals_->showTitle();
    if (loaded) {
        recalcOptions(puzzle);
        game_.restore({puzzle});
        setPuzzleName(files_.lastFileName());
        collection_->keep(std::move(puzzles), files_.lastFilePath());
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
    pictures_->cancel();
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

void TForm1::usePalette(const TPalette &palette)
{
    palette_ = &palette;
    // dialogs, message boxes and tooltips in the window's colours too
    useApplicationPalette(palette);
    setPalette(palette.ownWindowColours ? widgetPalette(palette) : desktopPalette());
    logoImage->setPixmap(logoPixmap(palette, devicePixelRatioF(), layout_.zoom()));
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
