/*
 * Plays the alphabet song and frames its letters in time with it. start plays the sound, frames A
 * and starts timerSong. Each tick hides the previous mark, frames the next letter and sets the
 * interval from letterMs. After W on the first pass it jumps back so that Q to W repeat. Past Z it
 * shows the closing line and ends the mode. stop hides all 26 marks and cuts off a song that is
 * still playing.
 */
#include "AlphabetSong.h"

#include "platform/Twips.h"
#include "state/AppState.h"
#include "topic/SceneMarks.h"
#include "topic/TopicScreen.h"
#include "topic/TopicTables.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

namespace {
const int letterCount = 26;
const int closingLabelWidth = 2895;
const int closingLabelTop = 4980;
// The second pass goes back from the first W (22 framed next) to Q.
const int jumpFrom = 22;
const int jumpTo = 15;
} // namespace

AlphabetSong::AlphabetSong(TopicScreen& screen)
    : timerSong(screen.app().platform.clock, 450), screen_(screen) {
    timerSong.onTimeout([this] { tick(); });
}

int AlphabetSong::letterMs(int p) {
    if (p == 6 || p == 15)
        return 1080; // G and P close a line
    if (p >= 11 && p <= 14)
        return 240; // L, M, N, O run together
    if (p == 22)
        return 1170;
    if (p == 23 || p == 24)
        return 750;
    if (p == 25)
        return 1400;
    return 480;
}

void AlphabetSong::start() {
    screen_.app().playSoundFile(QStringLiteral("ABC-song.wav"));
    screen_.marks().setMarkVisible(0, true);
    position_ = 0;
    firstPass_ = true;
    singing_ = true;
    timerSong.setInterval(450);
    timerSong.start();
}

void AlphabetSong::tick() {
    timerSong.stop();
    ++position_;
    screen_.marks().setMarkVisible(position_ - 1, false);
    if (position_ < letterCount)
        screen_.marks().setMarkVisible(position_, true);
    // The interval is taken for the letter just framed, before any jump. W (22) therefore stays
    // framed 1170 ms on the first pass too.
    timerSong.setInterval(letterMs(position_));
    // The jump happens only on the first pass. The next tick moves to 16 (Q); because 15 is
    // already hidden, hiding it again changes nothing.
    if (position_ == jumpFrom && firstPass_) {
        position_ = jumpTo;
        firstPass_ = false;
    }
    // At position 16, W (22) from the first pass is still framed and is hidden here.
    if (position_ == jumpTo + 1)
        screen_.marks().setMarkVisible(jumpFrom, false);
    if (position_ >= letterCount) {
        singing_ = false;
        QLabel* label = screen_.label();
        label->setText(QStringLiteral(" Fertig ist das A-B-C. "));
        // The text is centred as if it were 2895 twips wide, but the label gets its own width.
        const int left = (twips(screen_.picture1()->width()) - closingLabelWidth) / 2;
        placeTwips(label, left, closingLabelTop, twips(label->sizeHint().width()), LabelHeight);
        label->show();
        label->raise();
        screen_.endMode();
        return;
    }
    timerSong.start();
}

void AlphabetSong::stop() {
    timerSong.stop();
    for (int p = 0; p < letterCount; ++p)
        screen_.marks().setMarkVisible(p, false);
    // The song plays on by itself: a silence cuts it off.
    if (std::exchange(singing_, false))
        screen_.app().playSoundFile(QStringLiteral("blank.wav"));
}

} // namespace wortblick
