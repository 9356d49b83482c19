/*
 * Gathers a topic's rows of the frame, word, sentence and rule tables into one profile, which the
 * stage builds once as the topic screen opens.
 */
#include "TopicProfile.h"

namespace wortblick {

TopicProfile topicProfile(int topicIndex) {
    return {topicInfo(topicIndex),
            topicFrameInfo(topicIndex),
            wordTable(topicIndex),
            sentenceList(topicIndex),
            wordsRules(topicIndex),
            frameLabelRule(topicIndex),
            sentencePanel(topicIndex),
            sentenceOverlays(topicIndex),
            sentenceSoundDelayMs(topicIndex),
            menuStaysEnabledDuringDialog(topicIndex)};
}

} // namespace wortblick
