#include "ui/window/palette.h"

#include <QApplication>
#include <QToolTip>

#include <cmath>

namespace sudoku::ui {

namespace {

double linear(unsigned channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(TColour colour)
{
    return 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF)
           + 0.0722 * linear((colour >> 16) & 0xFF);
}

double contrastRatio(TColour a, TColour b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const TPalette &paletteForTheme(const QString &theme, const QPalette &desktop)
{
    if (theme == QLatin1String("dark"))
        return darkPalette;
    if (theme == QLatin1String("system")) {
        // a window lighter than its text is a light desktop
        const bool dark = desktop.color(QPalette::Window).lightness()
                          < desktop.color(QPalette::WindowText).lightness();
        return dark ? darkPalette : classicPalette;
    }
    return classicPalette;
}

QPalette widgetPalette(const TPalette &palette)
{
    QPalette p;
    const QColor window = toQColor(palette.windowBackground);
    const QColor button = toQColor(palette.buttonBackground);
    const QColor text = toQColor(palette.text);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, toQColor(palette.boardBackground));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, button);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, toQColor(palette.cursor));
    p.setColor(QPalette::HighlightedText, toQColor(palette.boardBackground));
    p.setColor(QPalette::Light, button.lighter(150));
    p.setColor(QPalette::Midlight, button.lighter(120));
    p.setColor(QPalette::Mid, button.darker(120));
    p.setColor(QPalette::Dark, button.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, toQColor(palette.option));
    // links of the help window, light enough for the dark base
    p.setColor(QPalette::Link, toQColor(palette.givenDigit));
    p.setColor(QPalette::LinkVisited, toQColor(palette.solveDigit));
    p.setColor(QPalette::BrightText, toQColor(palette.boardBackground));
    p.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(palette.option));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(palette.option));
    p.setColor(QPalette::Disabled, QPalette::Text, toQColor(palette.option));
    return p;
}

const QPalette &desktopPalette()
{
    static const QPalette desktop = QApplication::palette();
    return desktop;
}

const QPalette &desktopToolTipPalette()
{
    static const QPalette desktop = QToolTip::palette();
    return desktop;
}

void useApplicationPalette(const TPalette &palette)
{
    // both taken before the first change
    const QPalette &desktop = desktopPalette();
    const QPalette &desktopTips = desktopToolTipPalette();
    if (!palette.ownWindowColours) {
        QApplication::setPalette(desktop);
        QToolTip::setPalette(desktopTips);
        return;
    }
    const QPalette own = widgetPalette(palette);
    QApplication::setPalette(own);
    // a tooltip has a palette of its own, not the application's
    QToolTip::setPalette(own);
}

} // namespace sudoku::ui
