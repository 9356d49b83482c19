#pragma once

#include "SentencesTables.h"
#include "TopicTables.h"
#include "WordsTables.h"
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"

#include <QList>
#include <optional>

namespace wortblick {

// A topic's rows of the tables that its screen and its Words and Sentences modes go by,
// looked up once when the screen opens and handed on through the stage.
struct TopicProfile {
    const TopicInfo& info; // the topic's row of the catalogue
    const TopicFrameInfo& frame;
    const WordTable& words;
    const SentenceList& sentences;
    const WordsRules& wordsRules;
    const FrameLabelRule& frameLabelRule;
    const std::optional<SentencePanel> sentencePanel;
    const QList<SentenceOverlay> sentenceOverlays;
    const int sentenceSoundDelayMs;
    const bool menuStaysEnabledDuringDialog;

    int topicIndex() const { return info.topicIndex; }
};

TopicProfile topicProfile(int topicIndex);

} // namespace wortblick
