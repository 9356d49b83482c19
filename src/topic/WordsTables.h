#pragma once

#include "content/IndexSet.h"

#include <QString>

namespace wortblick {

// What the Words mode of a topic does differently from the rest; most topics use the defaults.
struct WordsRules {
    // twips: the word label's right edge is held here (Europe keeps it left of its mode bar).
    int labelRightEdge = 13890;
    // Regions whose click does nothing, in every mode: no word sound, no answer.
    IndexSet ignoredClicks;
    // Further pieces of one object: a click on them acts as a click on `redirectTarget`.
    IndexSet redirectedClicks;
    int redirectTarget = -1;
    // Regions whose hover never starts the word label.
    IndexSet unlabelledHovers;
    // Regions whose word is a sentence: the label ends with a full stop.
    IndexSet sentenceWords;
    // An empty word still shows its (empty) label.
    bool showsEmptyWords = false;

    // The index that a click on `region` acts on, after the redirects.
    int clickTarget(int region) const {
        return redirectedClicks.contains(region) ? redirectTarget : region;
    }
};

const WordsRules& wordsRules(int topicIndex);

// The word sound of a region: the topic's stem, "1" and the two-digit region index.
QString wordSoundName(const QString& soundStem, int region);

} // namespace wortblick
