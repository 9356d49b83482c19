/*
 * Holds the index page's fixed layout tables, the title box of each topic and the topics that have
 * a Polish title picture, and answers lookups on them by linear search. Positions are in twips: a
 * title's left edge comes from its column's entry in columnLeft, and every title box is 2955 wide.
 */
#include "IndexLayout.h"

#include "content/Topic.h"

#include <algorithm>
#include <iterator>

namespace wortblick {

namespace {

// column runs from 1 to 3 and indexes columnLeft, whose entry 0 is unused; top is the box's top
// edge.
struct SelectorPlace {
    int topicIndex;
    int column;
    int top;
    int height = 390; // Shape's title is a little lower, Seasons' stands on two lines
};

// clang-format off
const SelectorPlace places[TopicCount] = {
    {House, 1, 1080}, {LivingRoom, 1, 1770}, {Kitchen, 1, 2460}, {DiningRoom, 1, 3120},
    {Bedroom, 1, 3840}, {Bathroom, 1, 4530}, {Family, 1, 5220}, {Pets, 1, 5910},
    {Jobs1, 1, 6600}, {Jobs2, 1, 7305}, {Jobs3, 1, 8010},
    {School, 2, 1080}, {Subjects, 2, 1620}, {Numbers, 2, 2160}, {Alphabet, 2, 2700},
    {Shape, 2, 3240, 375}, {Time, 2, 3780}, {Seasons, 2, 4320, 750}, {Body, 2, 5235}, {Europe, 2, 5760},
    {World, 2, 6345}, {Musical, 2, 6900}, {Leisure, 2, 7440}, {Sport, 2, 8010},
    {Town, 3, 1080}, {Shops, 3, 1680}, {DepStore, 3, 2340}, {Clothes, 3, 2970},
    {FruitAndVeg, 3, 3600}, {FoodAndDrink, 3, 4200}, {Transport, 3, 4860}, {Station, 3, 5490},
    {Going, 3, 6120}, {Road, 3, 6720}, {Farm, 3, 7380}, {Zoo, 3, 8010},
};

// Widths and heights are in twips, each background a 0xRRGGBB value.
const PolishTitle polishTitles[] = {
    {Bathroom, 960, 285, "Łazienka", 0x0000C0},
    {Pets, 1050, 270, "Zwierzęta domowe", 0x0000FF},
    {Shape, 1395, 285, "Kształty i kolory", 0x0000FF},
    {Seasons, 2970, 300, "Pory roku, miesiące, dni i daty", 0x0000FF},
    {Body, 585, 270, "Ciało", 0x0000FF},
    {World, 660, 285, "Świat", 0x0000FF},
    {Town, 1140, 285, "W mieście", 0x0000FF},
    {Clothes, 1605, 300, "Sklep odzieżowy", 0x0000FF},
};
// clang-format on

const int columnLeft[4] = {0, 1200, 5520, 9720};

} // namespace

QRect pageSelectorRect(int topicIndex) {
    const auto* place =
        std::find_if(std::begin(places), std::end(places),
                     [&](const SelectorPlace& p) { return p.topicIndex == topicIndex; });
    // Every topic must have a place; Seasons, for example, gives left 5520, top 4320, and a box of
    // 2955 by 750.
    Q_ASSERT(place != std::end(places));
    return {columnLeft[place->column], place->top, 2955, place->height};
}

const PolishTitle* polishTitle(int topicIndex) {
    const auto* found =
        std::find_if(std::begin(polishTitles), std::end(polishTitles),
                     [&](const PolishTitle& t) { return t.topicIndex == topicIndex; });
    // Topics missing from the table get nullptr.
    return found == std::end(polishTitles) ? nullptr : found;
}
// Begin and end bound the whole table, so callers can walk it in order.
const PolishTitle* polishTitlesBegin() {
    return std::begin(polishTitles);
}
const PolishTitle* polishTitlesEnd() {
    return std::end(polishTitles);
}

} // namespace wortblick
