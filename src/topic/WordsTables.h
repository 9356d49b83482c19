#pragma once

#include "content/IndexSet.h"

namespace wortblick {

// What the Words mode of a topic does differently from the rest; most topics use the defaults.
struct WordsRules {
    // twips: the word label's right edge is held here (Europe keeps it left of its mode bar).
    int labelRightEdge = 13890;
    // Regions whose hover never starts the word label.
    IndexSet unlabelledHovers;
    // Regions whose word is a sentence: the label ends with a full stop.
    IndexSet sentenceWords;
    // An empty word still shows its (empty) label.
    bool showsEmptyWords = false;
};

const WordsRules& wordsRules(int topicIndex);

} // namespace wortblick
