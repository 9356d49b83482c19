#pragma once

#include "IndexSet.h"
#include "Topic.h"

#include <QString>

namespace wortblick {

enum class SentenceStyle { Frames, Picture, Own, None };
enum class Mark { None, Frame, Arrow };

// Who a topic is: its screen, title, index-page place, sounds, pictures, regions and marks,
// and how its sentences are presented.
struct TopicInfo {
    int topicIndex = 0;
    QString form;  // the screen's name, for example "Bathroom"
    QString title; // German, exactly as shown (topic 16's begins with a blank)
    int indexColumn = 0;
    int indexRow = 0;
    QString soundStem;  // for example "Bathroom\Bath"
    QString background; // picture name below the Pictures folder; empty for none
    IndexSet clickRegions;
    IndexSet framedRegions;
    IndexSet arrowRegions;
    int wordCount = 0; // distinct word texts of the regions
    IndexSet sentences;
    SentenceStyle sentenceStyle = SentenceStyle::None;
    QString sentencePictureStem; // picture-style sentences: stem + n + extension
    QString sentencePictureExtension;
    int sentencePauseMs = 0;

    // The stem followed by number and ".wav": the name of one of the topic's sounds.
    QString soundName(const QString& number) const { return soundStem + number + ".wav"; }
    QString titleSound() const { return soundName(QStringLiteral("001")); }
    QString sentencePicture(int n) const {
        return sentencePictureStem + QString::number(n) + sentencePictureExtension;
    }
    // The folder of the topic's sounds, for example "Bathroom".
    QString soundFolder() const { return soundStem.section('\\', 0, 0); }
    Mark markOf(int region) const;
};

const TopicInfo& topicInfo(int topicIndex);

// General sounds at the root of the Sounds folder, and the further numbered sounds of single
// topics, by name as the program requests them.
QStringList generalSoundNames();
QStringList furtherTopicSoundNames(int topicIndex);

} // namespace wortblick
