#pragma once

#include <algorithm>

namespace wortblick {

// What a click on a scene region stands for, before any mode looks at it: the region itself,
// another region whose object it is a further piece of (Town), or nothing (-1: the region is
// ignored, Europe, World and Farm). Family's person shift comes on top (familyWordIndex).
int clickedRegion(int topicIndex, int region);

// A click region that is hidden from the start and never shown (Sport's "Tauchen").
bool isNeverShown(int topicIndex, int region);

// Family: the word index of a click region seen by a person (0 Peter, 1 Birgit, 2 Robert);
// each person's words follow the last one's, 15 apart.
inline constexpr int FamilyWordsPerView = 15;
inline int familyWordIndex(int region, int person) {
    return region + FamilyWordsPerView * person;
}
// Family: the person whose point of view a word index belongs to (0 Peter, 1 Birgit, 2 Robert).
inline int familyPersonOf(int wordIndex) {
    return std::clamp(wordIndex / FamilyWordsPerView, 0, 2);
}
// Family: that person's name in the genitive, with a blank after it ("Birgits ").
inline const char* familyGenitiveOf(int wordIndex) {
    static const char* const genitives[3] = {"Peters ", "Birgits ", "Roberts "};
    return genitives[familyPersonOf(wordIndex)];
}

// How many points of view a topic's words are seen from (Family: three persons; else one).
int pointsOfView(int topicIndex);

// The word index of a click region seen from a point of view.
inline int wordIndexFromView(int topicIndex, int region, int view) {
    return pointsOfView(topicIndex) > 1 ? familyWordIndex(region, view) : region;
}

// Family: word indices that the words mode and the quiz ignore (the test does not).
bool isSilentFamilyWord(int wordIndex);

} // namespace wortblick
