#pragma once

#include <QString>

namespace wortblick {

// How the quiz and the test name the object they ask for. The prompt is built from the word of
// the asked region (in Family the word index) and put into the accusative by the topic's rule:
// " Finde " + "der Fußboden" gives " Finde den Fußboden. ".

// The written prompt, with the blanks the word label shows. Empty in Alphabet, which shows no
// prompt text.
QString quizPromptText(int topicIndex, int region, const QString& word);

// The prompt as it is spoken: the written prompt without its outer blanks and quotation marks.
QString spokenPromptText(int topicIndex, int region, const QString& word);

// Whether the topic speaks each prompt from a recording of its own (stem + "3" + region). The
// others (Numbers, Time, Leisure, Road, Going, Alphabet) speak "gen004.wav" and then the word.
bool hasPromptRecordings(int topicIndex);

} // namespace wortblick
