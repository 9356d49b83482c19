#include "SeasonsScreen.h"

#include "exercises/ExerciseHooks.h"
#include "platform/Language.h"
#include "platform/PictureLoader.h"
#include "state/AppState.h"
#include "topic/TopicTables.h"
#include "widgets/Widgets.h"

namespace wortblick {

namespace {

// The four groups of the topic's words, by region. Each stands under its heading on the scene
// (Label1 to Label4); the quiz makes the group's remark when the pupil, asked for one of its
// words, clicks a word of another group; the writing exercise leads each of its words in with
// the group's question.
struct WordGroup {
    int first;
    int last;
    int heading;
    const char* otherGroupRemark;
    const char* writingLeadIn;

    bool holds(int region) const { return region >= first && region <= last; }
};

// clang-format off
const WordGroup wordGroups[] = {
    {0,  3,  4, "Seasons\\Seasons006.wav", "Seasons\\Seasons002.wav"}, // seasons
    {4,  15, 1, "Seasons\\Seasons007.wav", "Seasons\\Seasons003.wav"}, // months
    {16, 22, 2, "Seasons\\Seasons008.wav", "Seasons\\Seasons004.wav"}, // days
    {23, 42, 3, "Seasons\\Seasons009.wav", "Seasons\\Seasons005.wav"}, // dates
};
// clang-format on

const WordGroup* groupOf(int region) {
    for (const WordGroup& group : wordGroups)
        if (group.holds(region))
            return &group;
    return nullptr;
}

class SeasonsHooks : public ExerciseHooks {
  public:
    using ExerciseHooks::ExerciseHooks;

    // A word of another group gets the asked group's remark, and the clicked word is not
    // spoken; a wrong word of the right group is answered as in every quiz.
    WrongAnswerSounds wrongAnswer(int asked, int clicked) const override {
        if (const WordGroup* group = groupOf(asked); group && !group->holds(clicked))
            return {QString::fromLatin1(group->otherGroupRemark), {}, 0};
        return ExerciseHooks::wrongAnswer(asked, clicked);
    }

    WordPresentation presentWord(int index, const QString& word) const override {
        WordPresentation presentation = ExerciseHooks::presentWord(index, word);
        if (const WordGroup* group = groupOf(index))
            presentation.leadInSound = QString::fromLatin1(group->writingLeadIn);
        return presentation;
    }
};

} // namespace

SeasonsScreen::SeasonsScreen(AppState& app, TopicHost& host, int topicIndex,
                             std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)) {
    supplyExerciseHooks(std::make_unique<SeasonsHooks>(topicIndex));
    supplyRoles({.controls = this});
    const QFont font = labelFont(14.25, true);
    for (const WordGroup& group : wordGroups) {
        const int n = group.heading;
        const SceneControl* c = this->scene().control(QStringLiteral("Label%1").arg(n));
        if (!c)
            continue;
        auto* heading = new ClickLabel(picture1());
        heading->setText(c->text);
        heading->setFont(font);
        heading->setStyleSheet(QStringLiteral("color: #1a3a6b;"));
        placeTwips(heading, c->rect.x(), c->rect.y(), c->rect.width(), c->rect.height());
        connect(heading, &ClickLabel::moved, this, [this] { pointerOffRegions(); });
        label_[n - 1] = heading;
    }
    const SceneControl* c = this->scene().control(QStringLiteral("MonthsPolish"));
    if (c && label_[0]) {
        auto* picture = new PictureBox(picture1(), Qt::transparent);
        picture->setPicture(app.platform.pictures.load(c->picture));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(picture, c->rect.x(), c->rect.y(), c->rect.width(), c->rect.height());
        picture->hide();
        monthsPolish_ = picture;
        polishHover_ = std::make_unique<HoverPicture>(app.platform.clock, *picture, *label_[0]);
        connect(label_[0], &ClickLabel::moved, this, [this](QPoint at) {
            pointerLeft();
            if (isPolish(this->app().languageIndex))
                polishHover_->pointerOnLabel(at);
        });
    }
}

void SeasonsScreen::applyOwnTooltips(int languageIndex) {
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
