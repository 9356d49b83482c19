/*
 * Shows a picture in place of a tooltip once the pointer rests on a label: each move over the
 * label restarts one timer with the latest pointer position, and its timeout places the picture
 * from the label's page position in twips plus that pointer.
 */
#include "widgets/HoverPicture.h"

#include "platform/Twips.h"
#include "widgets/PageScale.h"

#include <QWidget>

namespace wortblick {

namespace {
const int restMs = 700;
const int leftOfPointer = 240;
} // namespace

HoverPicture::HoverPicture(Clock& clock, QWidget& picture, QWidget& label, int below)
    : timerLabel(clock, restMs), picture_(picture), label_(label), below_(below) {
    timerLabel.onTimeout([this] {
        timerLabel.stop();
        show();
    });
}

void HoverPicture::pointerOnLabel(QPoint at) {
    // A picture already shown stays put, so further moves neither restart the timer nor shift it.
    if (picture_.isVisible())
        return;
    pointer_ = at;
    timerLabel.start();
}

void HoverPicture::pointerAway() {
    timerLabel.stop();
    picture_.hide();
}

void HoverPicture::show() {
    const QPoint label = PageScale::pageTwips(&label_, label_.pos());
    int left = label.x() + pointer_.x() - leftOfPointer;
    if (leftRange_)
        left = qBound(leftRange_->first, left, leftRange_->second);
    picture_.move(px(QPoint(left, label.y() + pointer_.y() + below_)));
    picture_.show();
    picture_.raise();
}

} // namespace wortblick
