#pragma once

#include "ScriptedRandom.h"
#include "content/ExercisePools.h"
#include "content/Topic.h"
#include "topic/ScreenFixture.h"
#include "topics/CommonTopicScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

namespace wortblick::test {

// A scene of small square regions 0 to 99 in rows of ten, each with a frame and an arrow, so
// that every region of a pool can be clicked and every mark shown. The rows keep clear of the
// prompt's rows (Europe's near the top, the others' at the bottom) and of the mode bars. The
// restaurant's quiz regions lie on the regions of their index. With `signs`, each region also
// has a label Label1 of its index over its lower half, as the shops have their signs.
inline QByteArray gridScene(int count = 100, bool signs = false) {
    QStringList regions, frames, arrows, controls;
    for (int i = 0; i < count; ++i) {
        const int left = (i % 10) * 1000, top = 1900 + (i / 10) * 600;
        regions
            << QStringLiteral(R"({"i": %1, "rect": [%2, %3, 550, 550]})").arg(i).arg(left).arg(top);
        frames
            << QStringLiteral(R"({"i": %1, "rect": [%2, %3, 550, 550]})").arg(i).arg(left).arg(top);
        arrows << QStringLiteral(R"({"i": %1, "at": [%2, %3], "dir": "left"})")
                      .arg(i)
                      .arg(left + 900)
                      .arg(top + 275);
        controls << QStringLiteral(R"({"name": "QuizFrame", "i": %1, "rect": [%2, %3, 550, 550]})")
                        .arg(i)
                        .arg(left)
                        .arg(top);
        if (signs)
            controls
                << QStringLiteral(
                       R"({"name": "Label1", "i": %1, "rect": [%2, %3, 550, 250], "text": "%1"})")
                       .arg(i)
                       .arg(left)
                       .arg(top + 300);
    }
    return QStringLiteral(R"({"picture": [13935, 9999], "regions": [%1], "frames": [%2],
        "arrows": [%3], "controls": [%4]})")
        .arg(regions.join(','), frames.join(','), arrows.join(','), controls.join(','))
        .toUtf8();
}

// Each character as a key press that carries it, as a keyboard layout delivers it.
inline void typeInto(QWidget* box, const QString& keys) {
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// A topic screen with its exercises on the grid scene; the questions come from a script.
struct ExerciseFixture : ScreenFixture {
    CommonTopicScreen* common = nullptr;

    CommonTopicScreen& openTopic(int topic, int language = 0) {
        // The shops are named by signs over their fronts.
        open(topic, gridScene(100, topic == Shops), language);
        common = static_cast<CommonTopicScreen*>(screen.get());
        return *common;
    }
    // A screen of a class of the test's own (a topic with hooks of its own).
    template <class Screen> Screen& openTopicAs(int topic) {
        Screen& s = openAs<Screen>(topic, gridScene());
        common = &s;
        return s;
    }
    // The next exercises draw these regions first, then go on at random.
    void script(QList<int> regions, std::uint32_t seed = 1) {
        const int topic = screen->topicIndex();
        common->exercises().newRandom = [topic, regions, seed] {
            return std::make_unique<ScriptedRandom>(quizPool(topic), regions, seed);
        };
    }
    ExerciseState& state() const { return common->exercises().state; }
    // A click on what answers for the region in the quiz and the test.
    void click(int region) {
        QWidget* target = screen->answerControl(region);
        if (!target)
            target = this->region(region);
        if (target)
            QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {},
                              target->mapTo(screen.get(), QPoint(5, 5)));
    }
};

} // namespace wortblick::test
