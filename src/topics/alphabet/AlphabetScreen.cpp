/*
 * Sets up the alphabet topic's modes. The constructor relabels the fifth button "Lied", disables
 * Sentences and supplies a modes role in place of the common one. Words mode speaks letters
 * through LetterWords, the song mode runs AlphabetSong, Sentences gets no controller, and Quiz and
 * Test go to the common controllers.
 */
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
        // The click index counts letters from A: index 0 gives 'A' and index 2 gives 'C'.
        letterCode_ = 'A' + index;
        // Records that the learner listened to this topic's words.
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

// The alphabet's modes: the letters in Words mode, the song on the fifth button, no sentences.
class AlphabetScreen::Modes : public ModesRole {
  public:
    explicit Modes(AlphabetScreen& screen) : screen_(screen) {}

    std::unique_ptr<ModeController> makeController(int mode) override {
        switch (mode) {
        case WordsMode:
            return std::make_unique<LetterWords>(screen_);
        case SongMode:
            return std::make_unique<AlphabetSong>(screen_);
        // No controller exists for Sentences; its button is disabled in the constructor.
        case SentencesMode:
            return nullptr;
        default:
            return screen_.makeCommonController(mode);
        }
    }

  private:
    AlphabetScreen& screen_;
};

AlphabetScreen::AlphabetScreen(AppState& app, TopicHost& host, int topicIndex,
                               std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)),
      modes_(std::make_unique<Modes>(*this)) {
    // SongMode equals WritingMode, so the Writing button becomes the song button.
    button(SongMode)->setText(QStringLiteral("Lied"));
    button(SentencesMode)->setEnabled(false);
    // This replaces the common modes role that the base constructor supplied.
    supplyRoles({.modes = modes_.get()});
}

AlphabetScreen::~AlphabetScreen() = default;

} // namespace wortblick
