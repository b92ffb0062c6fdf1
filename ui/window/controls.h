// The few controls the window needs beyond Qt's own: a paint box that shows
// an off-screen image, a speed button that never takes the focus, and a
// clickable image.
#pragma once

#include "ui/window/canvas.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace sudoku::ui {

// Shows its image. Drawing paints into image() and calls showDrawing(); a
// repaint that the platform asks for (first show, expose, un-minimise, a new
// zoom or screen) comes through rebuild(), which has onPaint build the image
// anew from the data before it is shown.
//
// Its drawing and its mouse positions are in logical coordinates, a fixed
// width and height; the box shows them zoomed, and the image is made at the
// screen's ratio times the zoom, so that it stays sharp at any size.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget *parent, int width, int height);

    QImage &image() { return image_; }
    const QImage &image() const { return image_; }
    // show the image as it stands
    void showDrawing() { update(); }
    // build the image anew with onPaint at the next paint
    void rebuild();
    // the box's size becomes its logical size times zoom
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }

    std::function<void()> onPaint;
    std::function<void(QMouseEvent *, QPoint logical)> onMouseDown;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void()> onMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint logical(const QMouseEvent *event) const;

    QSize logicalSize_;
    qreal zoom_ = 1;
    QImage image_;
    bool rebuildPending_ = true; // the first paint builds the image
};

// Drawn like a push button, never takes the keyboard focus.
class TSpeedButton : public QPushButton {
public:
    TSpeedButton(const QString &caption, QWidget *parent);
};

// Texts longer than their controls, as translations can be: the one place
// that decides. A control's font keeps its height while its text fits, and
// shrinks until it does otherwise (to half its height at the least).
//
// The room the style leaves a control's text (a button's, a check box's
// label, a combo box's field, a label's contents), and the widest text it
// shows (of a combo box, its widest item).
int textRoom(const QWidget &control);
QString widestText(const QWidget &control);
// a combo box whose list is longer than what its closed look must hold: the
// first this many items are fitted, the rest only in the wider list
inline constexpr char fittedItemsProperty[] = "fittedItems";
// the control's font at pixelSize, or smaller until its widest text fits
void fitFont(QWidget &control, int pixelSize);
// a combo box of a dialog, where there is room: wide enough for its widest item
void widenToFit(QComboBox &combo);
// the largest font height, up to the font's own, at which text is at most width wide
int fittedHeight(const TFontSpec &font, const QString &text, int width);

class TImage : public QLabel {
public:
    explicit TImage(QWidget *parent);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace sudoku::ui
