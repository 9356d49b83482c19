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

int dialogLeft(int screenWidth, int dialogWidth) {
    return (screenWidth - dialogWidth) / 2 - DialogShiftLeft;
}

int writerTopAtModeSwitch(int screenHeight, int pictureTop) {
    return pictureTop + 8760 > screenHeight ? screenHeight - 1980 : pictureTop + 7110;
}

} // namespace europe

std::unique_ptr<ModeController> EuropeScreen::makeController(int mode) {
    std::unique_ptr<ModeController> made = CommonTopicScreen::makeController(mode);
    if (auto* sentences = dynamic_cast<SentencesController*>(made.get()))
        sentencesDialog_ = &sentences->dialog();
    else if (auto* quiz = dynamic_cast<QuizController*>(made.get()))
        quizForm_ = &quiz->form();
    else if (auto* writing = dynamic_cast<WritingController*>(made.get()))
        writer_ = &writing->writer();
    return made;
}

void EuropeScreen::beforeModeSwitch(int) {
    // A dialog not made yet is made centred.
    if (quizForm_)
        quizForm_->centreAcrossScreen();
    if (writer_) {
        const QRect screenRect = screen()->geometry();
        // The topic screen's scene picture stands where the index page's does.
        const int top =
            europe::writerTopAtModeSwitch(twips(screenRect.height()), twips(picture1()->y()));
        writer_->centreAcrossScreen();
        writer_->move(writer_->x(), screenRect.y() + px(top));
    }
}

void EuropeScreen::modeStarted(int mode) {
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

void EuropeScreen::standLeftOfCentre(QWidget* dialog) {
    if (!dialog)
        return;
    const QRect screenRect = screen()->geometry();
    const int left = europe::dialogLeft(twips(screenRect.width()), twips(dialog->width()));
    dialog->move(screenRect.x() + px(left), dialog->y());
}

} // namespace wortblick
