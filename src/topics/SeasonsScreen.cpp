/*
 * Adds the Seasons topic's own controls. Up to four headings (Label1 to Label4) are placed from
 * the scene, and moving over any of them counts as leaving the regions. When the scene has a
 * MonthsPolish picture and the first heading exists, a hidden picture is paired with that heading
 * through a HoverPicture, which is fed pointer moves only when the instruction language index is
 * 4. Moving over the scene sends pointerAway to the HoverPicture.
 */
#include "SeasonsScreen.h"

#include "platform/PictureLoader.h"
#include "state/AppState.h"
#include "topic/TopicTables.h"
#include "widgets/Widgets.h"

namespace wortblick {

SeasonsScreen::SeasonsScreen(AppState& app, TopicHost& host, int topicIndex,
                             std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    for (int n = 1; n <= 4; ++n) {
        const SceneControl* c = this->scene().control(QStringLiteral("Label%1").arg(n));
        // A heading missing from the scene leaves its slot null; the later loops skip it.
        if (!c)
            continue;
        auto* heading = new ClickLabel(picture1());
        heading->setText(c->text);
        heading->setFont(font);
        heading->setStyleSheet(QStringLiteral("color: #1a3a6b;"));
        placeTwips(heading, c->rect.x(), c->rect.y(), c->rect.width(), c->rect.height());
        heading->onMove = [this](QPoint) { pointerOffRegions(); };
        label_[n - 1] = heading;
    }
    const SceneControl* c = this->scene().control(QStringLiteral("MonthsPolish"));
    if (c && label_[0]) {
        auto* picture = new PictureBox(picture1(), Qt::transparent);
        // Mouse events pass through the picture to the widgets beneath it.
        picture->setPicture(app.platform.pictures.load(c->picture));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(picture, c->rect.x(), c->rect.y(), c->rect.width(), c->rect.height());
        picture->hide();
        monthsPolish_ = picture;
        polishHover_ = std::make_unique<HoverPicture>(app.platform.clock, *picture, *label_[0]);
        // This replaces the first heading's onMove handler set in the loop above.
        label_[0]->onMove = [this](QPoint at) {
            pointerLeft();
            if (this->app().languageIndex == 4)
                polishHover_->pointerOnLabel(at);
        };
    }
}

void SeasonsScreen::applyOwnTooltips(int languageIndex) {
    // Only headings that exist get a tooltip, looked up by the control's name.
    for (int n = 1; n <= 4; ++n)
        if (label_[n - 1])
            label_[n - 1]->setToolTip(furtherControlTooltip(
                topicIndex(), QStringLiteral("Label%1").arg(n), languageIndex));
}

void SeasonsScreen::pointerOverScene() {
    if (polishHover_)
        polishHover_->pointerAway();
}

} // namespace wortblick
