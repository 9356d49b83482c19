#include "AlphabetScreen.h"

#include "AlphabetSong.h"
#include "content/SoundNames.h"
#include "state/AppState.h"
#include "topic/ModeController.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

namespace {

// Words mode on the letters: a click says the letter 20 ms later; there is no word label.
class LetterWords : public ModeController {
  public:
    explicit LetterWords(Stage& stage) : soundTimer1(stage.clock(), 20), stage_(stage) {
        soundTimer1.onTimeout([this] {
            soundTimer1.stop();
            stage_.app().playSoundFile(letterSoundName(letterCode_));
        });
    }

    void start() override {}
    void stop() override { soundTimer1.stop(); }
    void regionClicked(int, int index) override {
        letterCode_ = 'A' + index;
        stage_.app().progress.listenedToWords[stage_.topicIndex()] = true;
        soundTimer1.start();
    }
    void pointerLeft() override {
        stage_.hideWord();
        soundTimer1.stop();
    }

    Timer soundTimer1;

  private:
    Stage& stage_;
    int letterCode_ = 'A';
};

} // namespace

AlphabetScreen::AlphabetScreen(AppState& app, TopicHost& host, int topicIndex,
                               std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)) {
    button(SongMode)->setText(QStringLiteral("Lied"));
    button(SentencesMode)->setEnabled(false);
}

std::unique_ptr<ModeController> AlphabetScreen::makeController(int mode) {
    switch (mode) {
    case WordsMode:
        return std::make_unique<LetterWords>(*this);
    case SongMode:
        return std::make_unique<AlphabetSong>(*this);
    case SentencesMode:
        return nullptr;
    default:
        return CommonTopicScreen::makeController(mode);
    }
}

} // namespace wortblick
