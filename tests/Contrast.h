#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace wortblick::test {

// The contrast ratio of two colours as the accessibility guidelines define it (from 1 : 1 to
// 21 : 1): the relative luminances of the lighter and the darker, each plus 0.05, divided.
inline double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of a picture: the background behind a text.
inline QColor commonestColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return counts.isEmpty() ? QColor()
                            : QColor(std::max_element(counts.cbegin(), counts.cend()).key());
}

// The contrast between a text and what lies behind it in a picture of the two: the commonest
// colour is the background; the text's own colour is the one that stands out from it most
// (the smoothed edges of the letters lie between the two). A colour seen once is noise.
inline double textContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    const QColor background = commonestColour(image);
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > 1)
            best = std::max(best, contrastRatio(background, QColor(it.key())));
    return best;
}

} // namespace wortblick::test
