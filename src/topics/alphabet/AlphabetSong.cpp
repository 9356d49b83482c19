/*
 * Plays the alphabet song with the frame timing taken from songFrames. Each frame names a letter
 * to mark and how long it stays marked. start plays the sound and shows frame 0. Each tick hides
 * the current frame's letter and shows the next, until the list runs out. Then the closing line is
 * shown centred in the scene and the mode ends. stop hides all 26 marks and cuts off a song still
 * playing.
 */
#include "AlphabetSong.h"

#include "content/SongFrames.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "topic/SceneMarks.h"
#include "topic/Stage.h"
#include "topic/TopicTables.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <algorithm>

namespace wortblick {

namespace {
const int letterCount = 26;
// The closing line stands centred between the letters, in a label at least this wide.
const int closingLabelWidth = 2895;
const int closingLabelTop = 4980;
} // namespace

AlphabetSong::AlphabetSong(Stage& stage)
    : timerSong(stage.clock(), songFrames().first().lengthMs), stage_(stage) {
    timerSong.onTimeout([this] { tick(); });
}

void AlphabetSong::start() {
    stage_.app().playSoundFile(QStringLiteral("ABC-song.wav"));
    step_ = 0;
    singing_ = true;
    showFrame();
}

void AlphabetSong::showFrame() {
    const SongFrame& frame = songFrames().at(step_);
    stage_.marks().setMarkVisible(frame.letter, true);
    timerSong.setInterval(frame.lengthMs);
    timerSong.start();
}

void AlphabetSong::tick() {
    timerSong.stop();
    const QList<SongFrame>& frames = songFrames();
    stage_.marks().setMarkVisible(frames.at(step_).letter, false);
    // After the last frame, step_ equals frames.size(), and the closing line follows instead of
    // another frame.
    if (++step_ < frames.size()) {
        showFrame();
        return;
    }
    singing_ = false;
    QLabel* label = stage_.label();
    label->setText(QStringLiteral(" Fertig ist das A-B-C. "));
    // The label is at least 2895 twips wide, and wider if its text needs more.
    const int width =
        std::max(closingLabelWidth, twips(PageScale::unscaled(label, label->sizeHint()).width()));
    placeTwips(label,
               (PageScale::pageTwips(stage_.sceneArea(), stage_.sceneArea()->width()) - width) / 2,
               closingLabelTop, width, LabelHeight);
    label->show();
    label->raise();
    stage_.endMode();
}

void AlphabetSong::stop() {
    // Every mark is hidden, whichever frame was showing when the song stopped.
    timerSong.stop();
    for (int letter = 0; letter < letterCount; ++letter)
        stage_.marks().setMarkVisible(letter, false);
    // The song plays on by itself: a silence cuts it off.
    if (std::exchange(singing_, false))
        stage_.app().playSoundFile(QStringLiteral("blank.wav"));
}

} // namespace wortblick
