#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace wortblick {

// A picture of a text, for the places where a language is shown as a picture rather than as
// text (the Polish question and page pictures). The text is drawn in the largest size, at
// most the font's own, at which the whole of it fits the box; a long text wraps at blanks
// when `wrap` is set. Made at twice the box's logical size, so it stays sharp.
struct TextPictureStyle {
    QFont font;
    QColor background = Qt::white;
    QColor ink = Qt::black;
    bool wrap = false;
    Qt::Alignment alignment = Qt::AlignCenter;
    int marginPx = 1;
};

// The look of the small pictures that stand in for a tooltip in Polish: white on blue.
TextPictureStyle polishTooltipStyle();

QPixmap textPicture(const QString& text, QSize logicalSize, const TextPictureStyle& style);

// The point size textPicture() draws the text at, and whether the text fits at all (a text
// that does not fit even at the smallest size is drawn clipped at that size).
struct TextFit {
    qreal pointSize = 0;
    bool fits = false;
};
TextFit fitText(const QString& text, QSize logicalSize, const TextPictureStyle& style);

} // namespace wortblick
