#pragma once

#include <QRect>
#include <QString>

namespace wortblick {

// Where each topic's title stands on the index page, in twips inside the content box.
QRect pageSelectorRect(int topicIndex);

// The eight topics whose Polish title is shown as a picture instead of a tooltip.
struct PolishTitle {
    int topicIndex;
    int width; // twips
    int height;
    const char* text;
    unsigned background; // 0xRRGGBB
};
const PolishTitle* polishTitle(int topicIndex); // nullptr for the other topics
const PolishTitle* polishTitlesBegin();
const PolishTitle* polishTitlesEnd();

} // namespace wortblick
