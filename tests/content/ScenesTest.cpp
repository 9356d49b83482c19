#include "content/ExercisePools.h"
#include "content/PromptWording.h"
#include "content/RegionClicks.h"
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"
#include "exercises/QuizTables.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "topic/ModeBar.h"
#include "topic/TopicTables.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace wortblick;

namespace {

QSet<int> indicesOf(const auto& list) {
    QSet<int> set;
    for (const auto& item : list)
        set.insert(item.index);
    return set;
}

QSet<int> setOf(const IndexSet& s) {
    return QSet<int>(s.begin(), s.end());
}

// The regions of a scene file that other objects may lie on (the `surface` flag, which the
// program does not read).
QSet<int> surfaces(const QString& form) {
    QFile file(":/scenes/" + form + ".json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<int> result;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll())["regions"].toArray())
        if (v["surface"].toBool())
            result.insert(v["i"].toInt());
    return result;
}

// Everything a region can be called: its word, for Family its words from all three persons.
QStringList wordsOf(int topic, int region) {
    QStringList words;
    for (int view = 0; view < pointsOfView(topic); ++view)
        words << wordTable(topic).entry(wordIndexFromView(topic, region, view)).value_or(QString());
    return words;
}

// Whether the quiz and the test can ask for a region: one of its words is in the topic's pool.
bool asked(int topic, int region) {
    for (int view = 0; view < pointsOfView(topic); ++view)
        if (quizPool(topic).contains(wordIndexFromView(topic, region, view)))
            return true;
    return false;
}

// The widest the prompt label of a topic's quiz and test can be, in twips: its longest prompt
// in the label's font, with the label's border and a tenth more for fonts that run wider than
// the one at hand. 0 for a topic without written prompts.
int widestPrompt(int topic) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(14.25);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int index : quizPool(topic)) {
        const QString text =
            quizPromptText(topic, index, wordTable(topic).entry(index).value_or(QString()));
        if (!text.trimmed().isEmpty())
            widest = std::max(widest, metrics.horizontalAdvance(text) + 2);
    }
    return twips(widest) * 11 / 10;
}

} // namespace

// Every scene file against the topic catalogue, the word tables and the generated pictures.
class ScenesTest : public QObject {
    Q_OBJECT
    QList<int> finished; // topics with a scene file

  private slots:
    void initTestCase() {
        for (int t = 0; t < TopicCount; ++t)
            if (!sceneLayout(topicInfo(t).form).isEmpty())
                finished << t;
        QVERIFY(finished.contains(Bathroom));
    }

    // A scene file that is rendered but not built into the program would leave its topic
    // without click regions.
    void everySceneFileIsBuiltIn() {
        QStringList builtIn;
        for (int t : finished)
            builtIn << topicInfo(t).form + ".json";
        builtIn.sort();
        const QStringList files =
            QDir(WORTBLICK_SCENES_DIR).entryList({"*.json"}, QDir::Files, QDir::Name);
        QCOMPARE(files, builtIn);
    }

    void regionsAndMarksMatchTheCatalogue() {
        for (int t : finished) {
            const TopicInfo& info = topicInfo(t);
            const SceneLayout s = sceneLayout(info.form);
            const QByteArray name = info.form.toUtf8();
            const char* form = name.constData();
            QCOMPARE(s.regions.size(), info.clickRegions.count()); // no region twice
            QVERIFY2(indicesOf(s.regions) == setOf(info.clickRegions), form);
            QVERIFY2(indicesOf(s.frames) == setOf(info.framedRegions), form);
            QVERIFY2(indicesOf(s.arrows) == setOf(info.arrowRegions), form);
            const QSet<int> sentenceFrames =
                info.sentenceStyle == SentenceStyle::Frames ? setOf(info.sentences) : QSet<int>();
            QVERIFY2(indicesOf(s.sentenceFrames) == sentenceFrames, form);
        }
    }

    void everythingLiesInThePicture() {
        for (int t : finished) {
            const SceneLayout s = sceneLayout(topicInfo(t).form);
            const QRect picture(QPoint(0, 0), s.picture);
            for (const SceneRegion& r : s.regions)
                QVERIFY2(picture.contains(r.rect),
                         qPrintable(QString("%1 region %2").arg(topicInfo(t).form).arg(r.index)));
            for (const auto& frames : {s.frames, s.sentenceFrames})
                for (const SceneFrame& f : frames)
                    QVERIFY2(
                        picture.contains(f.rect),
                        qPrintable(QString("%1 frame %2").arg(topicInfo(t).form).arg(f.index)));
            for (const SceneArrow& a : s.arrows)
                QVERIFY2(picture.contains(a.box()),
                         qPrintable(QString("%1 arrow %2").arg(topicInfo(t).form).arg(a.index)));
        }
    }

    // Two objects never lie over each other: where regions of different words overlap, the
    // lower one is a surface (wall, floor, shelf, a person holding something).
    void objectsOverlapOnlyOnSurfaces() {
        for (int t : finished) {
            const SceneLayout s = sceneLayout(topicInfo(t).form);
            const QSet<int> surface = surfaces(topicInfo(t).form);
            for (qsizetype lower = 0; lower < s.regions.size(); ++lower)
                for (qsizetype upper = lower + 1; upper < s.regions.size(); ++upper) {
                    const SceneRegion& a = s.regions[lower];
                    const SceneRegion& b = s.regions[upper];
                    if (!a.rect.intersects(b.rect) || wordsOf(t, a.index) == wordsOf(t, b.index))
                        continue;
                    QVERIFY2(surface.contains(a.index),
                             qPrintable(QString("%1: region %2 overlaps region %3 below it")
                                            .arg(topicInfo(t).form)
                                            .arg(b.index)
                                            .arg(a.index)));
                }
        }
    }

    // An arrow points from free space: it covers no region but the surfaces.
    void arrowsLieInFreeSpace() {
        for (int t : finished) {
            const SceneLayout s = sceneLayout(topicInfo(t).form);
            const QSet<int> surface = surfaces(topicInfo(t).form);
            for (const SceneArrow& a : s.arrows)
                for (const SceneRegion& r : s.regions)
                    QVERIFY2(surface.contains(r.index) || !r.rect.intersects(a.box()),
                             qPrintable(QString("%1: arrow %2 covers region %3")
                                            .arg(topicInfo(t).form)
                                            .arg(a.index)
                                            .arg(r.index)));
        }
    }

    // The shop screen shows a sign over each shop: every shop has one, above its front. The
    // restaurant's quiz and test are played on one quiz region per dish, inside its frame.
    void controlArraysBelongToTheirRegions() {
        const SceneLayout shops = sceneLayout(topicInfo(Shops).form);
        for (const SceneRegion& shop : shops.regions) {
            const SceneControl* sign = shops.control("Label1", shop.index);
            QVERIFY2(sign, qPrintable(QString("no sign for shop %1").arg(shop.index)));
            QVERIFY(sign->rect.bottom() < shop.rect.top());
            QVERIFY(sign->rect.left() >= shop.rect.left() - 100);
            QVERIFY(sign->rect.right() <= shop.rect.right() + 100);
            QVERIFY(!sign->text.isEmpty());
        }
        const SceneLayout restaurant = sceneLayout(topicInfo(FoodAndDrink).form);
        for (int dish : topicInfo(FoodAndDrink).framedRegions) {
            const SceneControl* quiz = restaurant.control("QuizFrame", dish);
            QVERIFY2(quiz, qPrintable(QString("no quiz region for dish %1").arg(dish)));
            QVERIFY(restaurant.frame(dish)->rect.contains(quiz->rect));
        }
        QVERIFY(!restaurant.control("QuizFrame", 36));
    }

    // The mode buttons stand over the scene: an object under one would be hidden and could
    // not be clicked there. Only surfaces (a floor, a wall) may reach under them.
    void objectsStayClearOfTheModeBar() {
        for (int t : finished) {
            const SceneLayout s = sceneLayout(topicInfo(t).form);
            const QSet<int> surface = surfaces(topicInfo(t).form);
            const bool vertical = topicFrameInfo(t).verticalModeBar;
            for (int b = 0; b < ModeButtonCount; ++b) {
                const QRect button(modebar::buttonPlace(b, vertical),
                                   QSize(modebar::ButtonWidth, modebar::ButtonHeight));
                for (const SceneRegion& r : s.regions)
                    QVERIFY2(surface.contains(r.index) || !r.rect.intersects(button),
                             qPrintable(QString("%1: region %2 lies under mode button %3")
                                            .arg(topicInfo(t).form)
                                            .arg(r.index)
                                            .arg(b)));
            }
        }
    }

    // The quiz and the test write their prompt in the word label on a fixed row, centred: an
    // object the pupil may be asked for never has more than a quarter of it under the label at
    // its widest. Surfaces may lie further under it.
    void askedObjectsStayClearOfThePrompt() {
        QVERIFY(widestPrompt(Road) > 3000); // the prompts are measured
        QStringList hidden;
        for (int t : finished) {
            const int width = widestPrompt(t);
            if (width == 0)
                continue;
            const SceneLayout s = sceneLayout(topicInfo(t).form);
            const QSet<int> surface = surfaces(topicInfo(t).form);
            const int left = promptLabelLeft(t, width);
            for (int top : {topicFrameInfo(t).quizLabelTop, topicFrameInfo(t).testLabelTop}) {
                const QRect band(left, top, width, LabelHeight);
                for (const SceneRegion& r : s.regions) {
                    const QRect covered = r.rect.intersected(band);
                    if (surface.contains(r.index) || !asked(t, r.index) || covered.isEmpty() ||
                        qint64(covered.width()) * covered.height() * 4 <=
                            qint64(r.rect.width()) * r.rect.height())
                        continue;
                    hidden << QString(
                                  "%1 region %2 (%3 x %4 of its %5 x %6 twips under the prompt)")
                                  .arg(topicInfo(t).form)
                                  .arg(r.index)
                                  .arg(covered.width())
                                  .arg(covered.height())
                                  .arg(r.rect.width())
                                  .arg(r.rect.height());
                }
            }
        }
        hidden.removeDuplicates();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join("; ")));
    }

    void everyPictureNameResolves() {
        const PictureLoader pictures{AssetFinder(WORTBLICK_PICTURES_DIR)};
        for (int t : finished) {
            const TopicInfo& info = topicInfo(t);
            const SceneLayout s = sceneLayout(info.form);
            // The background is drawn at twice the logical size of the picture area. A topic
            // without a background file draws its screen into the scene picture area instead.
            const SceneControl* screen = s.control("Picture1");
            const QString scenePicture = !info.background.isEmpty() ? info.background
                                         : screen                   ? screen->picture
                                                                    : "";
            QVERIFY2(!scenePicture.isEmpty(), qPrintable(info.form));
            if (info.background.isEmpty())
                QCOMPARE(screen->rect, QRect(QPoint(0, 0), s.picture));
            const QImage background(pictures.resolve(scenePicture));
            QCOMPARE(background.size(),
                     QSize(s.picture.width() * 2 / 15, s.picture.height() * 2 / 15));
            QStringList names;
            if (info.sentenceStyle == SentenceStyle::Picture)
                for (int n : info.sentences)
                    names << info.sentencePicture(n);
            for (const SceneControl& c : s.controls)
                if (!c.picture.isEmpty())
                    names << c.picture;
            for (const QString& name : names)
                QVERIFY2(!pictures.resolve(name).isEmpty(), qPrintable(name));
        }
    }
};

// The prompts are measured in the label's font, which needs the GUI.
QTEST_MAIN(ScenesTest)
#include "ScenesTest.moc"
