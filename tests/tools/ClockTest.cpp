/*
 * Checks that parseClockTime accepts "H:MM" text such as "14:45" and rejects a 24th hour, a 60th
 * minute, a missing minute part or words. It then reads the Time scene, takes each clock art entry
 * lying inside a region or a sentence picture, and renders it with clockFaceSvg. The rotation of
 * each drawn hand is compared with the angles worked out by hand in saidTimes, which is keyed by
 * the region's word or by the sentence.
 */
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"
#include "scenes/ClockFace.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

using namespace wortblick;
using namespace wortblick::scenes;

namespace {

// An unreadable file gives an empty object, so no regions are seen and the count of 10 clocks
// below fails.
QJsonObject timeScene() {
    QFile file(WORTBLICK_SCENES_DIR "/Time.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Array order is x, y, width, height, as QRect takes them.
QRect rectOf(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

// The clocks drawn inside the area.
QList<QJsonObject> clocksIn(const QJsonArray& art, QRect area) {
    QList<QJsonObject> clocks;
    // QRect::contains(QRect) needs the whole clock inside the area, so a clock overlapping a
    // region's edge is not counted for it.
    for (const QJsonValue& v : art)
        if (v["clock"].isString() && area.contains(rectOf(v["rect"])))
            clocks << v.toObject();
    return clocks;
}

// The angle by which the drawn hand of that name is turned.
double drawnAngle(const QString& svg, const QString& hand) {
    // Only the first number after "rotate(" is taken. The -1 for a missing hand matches no
    // expected angle, since all of them lie between 0 and 330.
    const QRegularExpression turn("class='" + hand + "' transform='rotate\\(([-0-9.]+) ");
    const QRegularExpressionMatch m = turn.match(svg);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Degrees of each hand and whether the night face is expected.
struct Expected {
    double hourHand;
    double minuteHand;
    bool night;
};

// Each clock's time as it is said, worked out by hand: the hour hand turns 30 degrees an
// hour and half a degree a minute, the minute hand 6 degrees a minute.
const QHash<QString, Expected> saidTimes{
    {"zwanzig vor drei", {80, 240, false}},
    {"Viertel vor drei", {82.5, 270, false}},
    {"fünf vor drei", {87.5, 330, false}},
    {"drei Uhr", {90, 0, false}},
    {"fünf nach drei", {92.5, 30, false}},
    {"Viertel nach drei", {97.5, 90, false}},
    {"Mittag", {0, 0, false}},
    {"zwanzig nach drei", {100, 120, false}},
    {"halb vier", {105, 180, false}},
    {"Mitternacht", {0, 0, true}},
    {"Es ist sechs Uhr morgens.", {180, 0, false}},
    {"Es ist zwei Uhr nachmittags.", {60, 0, false}},
    {"Es ist neun Uhr abends.", {270, 0, true}},
};

// Example: "Viertel vor drei" is 2:45, so the hour hand is 2·30 + 45·0.5 = 82.5 and the minute
// hand is 45·6 = 270. A failed check returns only from this helper, and the caller's loop goes on.
void checkClock(const QJsonObject& clock, const QString& said) {
    QVERIFY2(saidTimes.contains(said), qPrintable(said));
    const Expected expected = saidTimes[said];
    ClockTime time;
    QVERIFY2(parseClockTime(clock["clock"].toString(), &time), qPrintable(said));
    const QString svg = clockFaceSvg(rectOf(clock["rect"]), time, clock["night"].toBool());
    QCOMPARE(drawnAngle(svg, "hour-hand"), expected.hourHand);
    QCOMPARE(drawnAngle(svg, "minute-hand"), expected.minuteHand);
    // The night flag comes from the scene entry, not from the time, so it is checked against the
    // table on its own.
    QCOMPARE(clock["night"].toBool(), expected.night);
}

} // namespace

// The clocks of the Time topic show the times their words and sentences say.
class ClockTest : public QObject {
    Q_OBJECT

  private slots:
    void readsClockTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("afternoon") << "14:45" << true;
        QTest::newRow("midnight") << "0:00" << true;
        QTest::newRow("hour 24") << "24:00" << false;
        QTest::newRow("minute 60") << "3:60" << false;
        QTest::newRow("no minutes") << "3" << false;
        QTest::newRow("words") << "halb vier" << false;
    }
    void readsClockTimes() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        ClockTime time;
        QCOMPARE(parseClockTime(text, &time), valid);
    }

    void eachClockRegionShowsItsWordsTime() {
        const QJsonObject scene = timeScene();
        const WordTable& words = wordTable(Time);
        int clocks = 0; // a clock region without its clock must not go unnoticed
        for (const QJsonValue& region : scene["regions"].toArray()) {
            const int i = region["i"].toInt();
            const QList<QJsonObject> inside =
                clocksIn(scene["art"].toArray(), rectOf(region["rect"]));
            // Region indices below 10 are weather words and must hold no clock; every other region
            // must hold exactly one.
            if (i < 10) {
                QVERIFY2(inside.isEmpty(), qPrintable(QString("weather %1 has a clock").arg(i)));
                continue;
            }
            QCOMPARE(inside.size(), 1);
            // A missing word becomes an empty string, which fails the saidTimes lookup in
            // checkClock.
            checkClock(inside.first(), words.entry(i).value_or(QString()));
            ++clocks;
        }
        QCOMPARE(clocks, 10);
    }

    // The sentences that say a time show it on a clock.
    void sentenceClocksShowTheSentencesTime() {
        for (const QJsonValue& picture : timeScene()["sentencePictures"].toArray()) {
            // An index with no sentence gives an empty string, so that picture must hold no clock.
            const QString sentence = sentenceList(Time).value(picture["n"].toInt());
            const QList<QJsonObject> clocks =
                clocksIn(picture["art"].toArray(), QRect(0, 0, 100000, 100000));
            QCOMPARE(clocks.size(), saidTimes.contains(sentence) ? 1 : 0);
            if (!clocks.isEmpty())
                checkClock(clocks.first(), sentence);
        }
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "ClockTest.moc"
