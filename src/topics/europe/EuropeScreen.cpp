/*
 * Places Europe's mode dialogs. DialogPlaces makes each mode's controller and keeps a pointer to
 * that mode's dialog. At every mode switch it centres the quiz form and the writing dialog, and
 * gives the writer a top derived from the scene picture. Once the new mode has started, it moves
 * that mode's dialog DialogShiftLeft twips left of centre. The europe helpers take and return
 * twips, and results are converted to pixels with px.
 */
#include "EuropeScreen.h"

#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "platform/Twips.h"
#include "topic/ModeBar.h"
#include "topic/SentencesController.h"
#include "topic/SentencesDialog.h"
#include "widgets/Widgets.h"

#include <QScreen>

namespace wortblick {

namespace europe {

// Example: a screen 19200 wide and a dialog 6000 wide give (19200 - 6000) / 2 - 600 = 6000.
int dialogLeft(int screenWidth, int dialogWidth) {
    return (screenWidth - dialogWidth) / 2 - DialogShiftLeft;
}

// Example: with screen height 14400 and picture top 6000, 6000 + 8760 = 14760 exceeds 14400, so
// the top is 14400 - 1980 = 12420. With picture top 1000 the sum 9760 fits, and the top is 1000 +
// 7110 = 8110.
int writerTopAtModeSwitch(int screenHeight, int pictureTop) {
    return pictureTop + 8760 > screenHeight ? screenHeight - 1980 : pictureTop + 7110;
}

} // namespace europe

// The modes' dialogs, kept as their controllers are made, and where the mode switch places them.
class EuropeScreen::DialogPlaces : public ModesRole, public ControlsRole {
  public:
    explicit DialogPlaces(EuropeScreen& screen) : screen_(screen) {}

    // Only the Sentences, Quiz and Writing cases record a dialog pointer. Other modes go to the
    // common controllers and leave the pointers as they are. beforeModeSwitch and modeStarted use
    // the recorded pointers later.
    std::unique_ptr<ModeController> makeController(int mode) override {
        switch (mode) {
        case SentencesMode: {
            auto sentences = std::make_unique<SentencesController>(screen_);
            sentencesDialog_ = &sentences->dialog();
            return sentences;
        }
        case QuizMode: {
            auto quiz = std::make_unique<QuizController>(screen_, screen_.exercises());
            quizForm_ = &quiz->form();
            return quiz;
        }
        case WritingMode: {
            auto writing = std::make_unique<WritingController>(screen_, screen_.exercises());
            writer_ = &writing->writer();
            return writing;
        }
        default:
            return screen_.makeCommonController(mode);
        }
    }

    // The mode argument is unused, so every dialog already made is re-centred whatever the next
    // mode is. The writer keeps the x that centreAcrossScreen gives it, and only its y is
    // replaced, offset by the screen's own y.
    void beforeModeSwitch(int) override {
        // A dialog not made yet is made centred.
        if (quizForm_)
            quizForm_->centreAcrossScreen();
        if (writer_) {
            const QRect screenRect = screen_.screen()->geometry();
            // The topic screen's scene picture stands where the index page's does.
            const int top = europe::writerTopAtModeSwitch(twips(screenRect.height()),
                                                          twips(screen_.picture1()->y()));
            writer_->centreAcrossScreen();
            writer_->move(writer_->x(), screenRect.y() + px(top));
        }
    }

    void modeStarted(int mode) override {
        switch (mode) {
        case SentencesMode:
            // Its own Timer1 centres it again when it comes up.
            standLeftOfCentre(sentencesDialog_);
            break;
        case QuizMode:
            standLeftOfCentre(quizForm_);
            break;
        case WritingMode:
            standLeftOfCentre(writer_);
            break;
        default:
            break;
        }
    }

  private:
    // Only x changes and the dialog keeps its y. The screen's x offset is added after the twips
    // result is converted to pixels, so a screen not at the origin is covered.
    void standLeftOfCentre(QWidget* dialog) {
        if (!dialog)
            return;
        const QRect screenRect = screen_.screen()->geometry();
        const int left = europe::dialogLeft(twips(screenRect.width()), twips(dialog->width()));
        dialog->move(screenRect.x() + px(left), dialog->y());
    }

    EuropeScreen& screen_;
    // The dialogs of the modes that have run (a mode's dialog is made with its controller).
    SentencesDialog* sentencesDialog_ = nullptr;
    QuizForm* quizForm_ = nullptr;
    Writer* writer_ = nullptr;
};

EuropeScreen::EuropeScreen(AppState& app, TopicHost& host, int topicIndex,
                           std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)),
      dialogPlaces_(std::make_unique<DialogPlaces>(*this)) {
    supplyRoles({.controls = dialogPlaces_.get(), .modes = dialogPlaces_.get()});
}

EuropeScreen::~EuropeScreen() = default;

} // namespace wortblick
