/*
 * Makes the window's controls at their places in the unscaled layout and registers them with
 * TScaledLayout, which moves them and sizes their fonts as the window grows. Each button carries
 * its caption role as a property from the moment it is made; colourCaptions reads it later and
 * turns it into a colour of the current palette. buildControls has to run before the command table
 * is built, because the table's rows point at these buttons, and the table then asks slotButton
 * for the few it needs besides. The place and font height given at creation are repeated to the
 * layout, so the two must agree.
 */
#include "ui/window/window_controls.h"

#include "ui/window/logo.h"
#include "ui/window/main_window.h"
#include "ui/window/scaled_layout.h"
#include "ui/window/translated_text.h"

#include <QAbstractButton>

namespace sudoku::ui {

namespace {

// The height is in pixels, not points, so the captions keep their proportion to the places, which
// are in pixels too.
QFont controlFont(int emHeight, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(emHeight);
    font.setBold(bold);
    return font;
}

// Returns the widget with its own type, so that it can be made, placed and stored in one
// expression.
template <class W> W *placed(W *widget, const TPlace &place)
{
    widget->setGeometry(place.left, place.top, place.width, place.height);
    return widget;
}

// the caption role a command's button has; its colour comes from the palette
const char captionRoleProperty[] = "captionRole";

// The 16 here is the height that buildControls and slotButton hand to the layout for these
// buttons.
QPushButton *pushButton(QWidget *parent, const QString &caption, const TPlace &place, TCaptionRole role)
{
    auto *button = placed(new QPushButton(caption, parent), place);
    button->setFont(controlFont(16, true));
    // the window works with no focused control: keys reach only its handlers
    button->setFocusPolicy(Qt::NoFocus);
    // Inside a dialog an auto-default button would answer Enter; here the keys belong to the
    // window.
    button->setAutoDefault(false);
    // Stored as an int, which is how colourCaptions reads it back.
    button->setProperty(captionRoleProperty, int(role));
    return button;
}

// colourCaptions tells these from other buttons by their type: even a cpPlain one, such as
// userBtn, takes its colour from the palette.
TSpeedButton *speedButton(QWidget *parent, const QString &caption, const TPlace &place, TCaptionRole role)
{
    auto *button = placed(new TSpeedButton(caption, parent), place);
    button->setFont(controlFont(16, true));
    button->setProperty(captionRoleProperty, int(role));
    return button;
}

} // namespace

// In the classic palette a plain caption of a push button keeps the
// desktop's own colour.
void colourCaptions(QWidget *window, const TPalette &palette)
{
    // findChildren goes through all levels below the window, so it can meet buttons not made here;
    // those have no role property and keep their colours.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const QVariant role = button->property(captionRoleProperty);
        if (!role.isValid())
            continue;
        // Working on a copy of the button's palette keeps its other colours as they are.
        QPalette p = button->palette();
        // All three conditions must hold. With ownWindowColours false, openBtn is cpPlain and
        // takes the window's ButtonText, while helpBtn with cpHelp takes palette.caption[cpHelp].
        const bool plain = role.toInt() == cpPlain && !palette.ownWindowColours
                           && !dynamic_cast<TSpeedButton *>(button);
        const QColor colour = plain ? window->palette().color(QPalette::ButtonText)
                                    : toQColor(palette.caption[role.toInt()]);
        p.setColor(QPalette::ButtonText, colour);
        p.setColor(QPalette::WindowText, colour);
        button->setPalette(p);
    }
}

// PaintBox1 must exist already: it is only moved here, not made.
void buildControls(TForm1 &w, TScaledLayout &layout)
{
    w.openBtn = pushButton(&w, TText::tr("open"), openBtnPlace, cpPlain);
    w.saveBtn = pushButton(&w, TText::tr("save"), saveBtnPlace, cpPlain);
    w.helpBtn = pushButton(&w, TText::tr("help"), helpBtnPlace, cpHelp);

    w.logoImage = placed(new TImage(&w), logoPlace);
    // A first picture in the classic colours; resizeEvent draws it again with the palette of the
    // settings and the current zoom.
    w.logoImage->setPixmap(logoPixmap(classicPalette, w.devicePixelRatioF()));

    w.Label5 = new QLabel(versionText, &w);
    w.Label5->setFont(controlFont(12, false));
    w.Label5->move(versionLabelPlace.left, versionLabelPlace.top);
    // Must follow setFont and come before the layout is filled, which takes the label's measured
    // width and height.
    w.Label5->adjustSize();

    w.PaintBox1->move(boardPlace.left, boardPlace.top);
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering over the
    // board would go unnoticed.
    w.PaintBox1->setMouseTracking(true);

    w.selectbox = new TPaintBox(&w, selectboxPlace.width, selectboxPlace.height);
    w.selectbox->move(selectboxPlace.left, selectboxPlace.top);
    w.selectbox->setCursor(Qt::PointingHandCursor);

    w.solveBtn = speedButton(&w, TText::tr("solve"), solveBtnPlace, cpSolve);

    w.optionbox = placed(new QCheckBox(TText::tr("show options"), &w), optionboxPlace);
    w.optionbox->setFont(controlFont(15, false));
    w.optionbox->setFocusPolicy(Qt::NoFocus);

    w.recalcbutton = speedButton(&w, TText::tr("reset"), recalcbuttonPlace, cpHelp);
    w.orgBtn = speedButton(&w, TText::tr("origininal"), orgBtnPlace, cpGivens);
    w.userBtn = speedButton(&w, TText::tr("org. player"), userBtnPlace, cpPlain);
    w.clearBtn = speedButton(&w, TText::tr("clear"), clearBtnPlace, cpClear);

    w.newPuzzleBtn = pushButton(&w, TText::tr("new puzzle"), newPuzzleBtnPlace, cpGivens);
    w.levelBox = placed(new QComboBox(&w), levelBoxPlace);
    w.levelBox->setFont(controlFont(15, false));
    w.levelBox->setFocusPolicy(Qt::NoFocus);
    w.checkBtn = pushButton(&w, TText::tr("check"), checkBtnPlace, cpHelp);
    w.printBtn = pushButton(&w, TText::tr("print"), printBtnPlace, cpPlain);
    w.settingsBtn = pushButton(&w, TText::tr("settings"), settingsBtnPlace, cpPlain);
    w.clockLabel = placed(new QLabel(&w), clockPlace);
    w.clockLabel->setFont(controlFont(16, true));
    w.clockLabel->setAlignment(Qt::AlignCenter);
    // Hidden, yet still in the layout list below, so it has the right place and size whenever it
    // is shown. The same holds for hintBtn.
    w.clockLabel->hide();
    w.hintBtn = pushButton(&w, TText::tr("hint"), hintBtnPlace, cpHelp);
    w.hintBtn->hide();

    w.msglabel = placed(new QLabel(&w), msglabelPlace);
    w.msglabel->setFont(controlFont(statusFontHeight, false));
    // QLabel would otherwise guess the format, and a status text that looks like markup would lose
    // its tags.
    w.msglabel->setTextFormat(Qt::PlainText);

    // where each control goes, and its font's height, for any size of the window
    const std::pair<QWidget *, TPlace> buttons[] = {
        {w.openBtn, openBtnPlace},         {w.saveBtn, saveBtnPlace},           {w.helpBtn, helpBtnPlace},
        {w.solveBtn, solveBtnPlace},       {w.recalcbutton, recalcbuttonPlace}, {w.orgBtn, orgBtnPlace},
        {w.userBtn, userBtnPlace},         {w.clearBtn, clearBtnPlace},         {w.newPuzzleBtn, newPuzzleBtnPlace},
        {w.checkBtn, checkBtnPlace},       {w.printBtn, printBtnPlace},         {w.settingsBtn, settingsBtnPlace},
        {w.clockLabel, clockPlace},
        {w.hintBtn, hintBtnPlace},
    };
    // A control left out of this list and of the calls below would keep its first place and size
    // when the window grows.
    for (const auto &[widget, place] : buttons)
        layout.add(widget, place, 16);
    layout.add(w.msglabel, msglabelPlace, statusFontHeight);
    // The font height is 0 for the logo, the board and the selector, which show pictures rather
    // than text in a widget font.
    layout.add(w.logoImage, logoPlace, 0);
    layout.add(w.Label5, {versionLabelPlace.left, versionLabelPlace.top, w.Label5->width(), w.Label5->height()}, 12,
               true);
    layout.add(w.PaintBox1, boardPlace, 0);
    layout.add(w.selectbox, selectboxPlace, 0);
    layout.add(w.optionbox, optionboxPlace, 15);
    layout.add(w.levelBox, levelBoxPlace, 15);

    // the buttons' handlers and tooltips come with the commands
    w.selectbox->setToolTip(TText::tr("mode: new game (Ctrl+1), play (Ctrl+2), analyse (Ctrl+3)"));
}

// The window is the button's parent and deletes it; the caller only keeps the pointer. Adding it
// to the layout lets it scale like the buttons of buildControls.
QAbstractButton *slotButton(QWidget &window, TScaledLayout &layout, const QString &caption, const TPlace &place,
                            TCaptionRole role)
{
    QPushButton *button = pushButton(&window, caption, place, role);
    layout.add(button, place, 16);
    return button;
}

void takeFocusFromControls(QWidget &window)
{
    // When the window itself holds the focus there is nothing to clear.
    if (QWidget *focused = window.focusWidget(); focused && focused != &window)
        focused->clearFocus();
    window.setFocus(Qt::OtherFocusReason);
}

} // namespace sudoku::ui
