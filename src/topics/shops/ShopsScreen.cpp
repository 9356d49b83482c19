#include "ShopsScreen.h"

#include "platform/Twips.h"
#include "topic/ModeBar.h"
#include "topic/SentencePresentation.h"
#include "widgets/Widgets.h"

#include <QFontMetrics>

namespace wortblick {

namespace {

// The shop each sentence is about: the bank, the bookshop, the travel agent, the baker, the
// cake shop, the butcher, the chemist and the supermarket.
const int shopOfSentence[8] = {5, 18, 9, 8, 7, 0, 1, 20};

// The sign's lettering in the largest size up to 14 points at which its name fits its board.
// A name spaced out with blanks (the supermarket's) may close its blanks up to half of
// their width rather than shrink its letters.
QFont signFont(const QString& text, const QSize& board) {
    QFont font = labelFont(14, true);
    const QString name = text.trimmed();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(name) <= board.width() - 6 &&
               metrics.height() <= board.height();
    };
    for (double points = 14; points >= 6; points -= 0.5) {
        font.setPointSizeF(points);
        font.setWordSpacing(0);
        if (fits())
            return font;
        font.setWordSpacing(-QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) / 2);
        if (fits())
            return font;
    }
    return font;
}

} // namespace

ShopsScreen::ShopsScreen(AppState& app, TopicHost& host, int topicIndex,
                         std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)), ClickFrameAnswers(marks()) {
    supplyRoles({.words = this, .sentences = this, .answers = this, .controls = this});
    for (const SceneControl& c : this->scene().controls) {
        if (c.name != QLatin1String("Label1") || c.index < 0)
            continue;
        auto* sign = new ClickLabel(picture1());
        sign->setText(c.text);
        sign->setTextFormat(Qt::PlainText);
        sign->setAlignment(Qt::AlignCenter);
        sign->setStyleSheet(QStringLiteral(
            "background: #FFF8DC; color: #3b2a1a; border: 2px solid #7a5c50; border-radius: 4px;"));
        placeTwips(sign, c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
        sign->setFont(signFont(c.text, sign->size()));
        const int shop = c.index;
        connect(sign, &ClickLabel::moved, this,
                [this, shop](QPoint at) { regionHovered(shop, at); });
        connect(sign, &ClickLabel::clicked, this,
                [this, shop](Qt::MouseButton button) { regionClicked(shop, button); });
        sign->hide();
        signs_.insert(shop, sign);
    }
}

void ShopsScreen::hideAllSigns() {
    for (ClickLabel* sign : signs_)
        sign->hide();
}

void ShopsScreen::showSign(int shop) {
    if (ClickLabel* s = sign(shop)) {
        s->show();
        s->raise();
    }
}

bool ShopsScreen::wordShows(int region) const {
    const ClickLabel* s = sign(region);
    return s && !s->isHidden();
}

void ShopsScreen::showWord(int region, QPoint, const QString&) {
    hideAllSigns();
    showSign(region);
}

void ShopsScreen::hideWord() {
    // The quiz and the test hide their prompt here; the signs of the shops clicked in the quiz
    // stay up until the question is over.
    hideLabel();
    if (screenMode() == WordsMode)
        hideAllSigns();
}

void ShopsScreen::present(int n) {
    commonSentences().present(n);
}

// The sign comes first, so that the sentence label lies over it where the two meet.
void ShopsScreen::showLabel(int n) {
    if (n >= 0 && n < 8)
        showSign(shopOfSentence[n]);
    commonSentences().showLabel(n);
}

void ShopsScreen::withdraw(int n, bool ending) {
    hideAllSigns();
    commonSentences().withdraw(n, ending);
}

void ShopsScreen::answerClicked(int region) {
    showSign(region);
}

void ShopsScreen::answerRevealed(int index) {
    showSign(index);
}

void ShopsScreen::questionClosed(int) {
    hideAllSigns();
}

void ShopsScreen::hideOwnControls() {
    hideAllSigns();
}

} // namespace wortblick
