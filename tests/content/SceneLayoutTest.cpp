#include "content/SceneLayout.h"

#include <QTest>

using namespace wortblick;

// The reader of scene geometry, on small scene texts.
class SceneLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void readsEveryPart() {
        const QByteArray json = R"({
            "picture": [13935, 9999],
            "regions": [{"i": 0, "rect": [0, 0, 13935, 9999]},
                        {"i": 7, "rect": [100, 200, 300, 400], "note": "ignored"}],
            "frames": [{"i": 7, "rect": [90, 190, 320, 420], "shape": "oval", "color": "#FF8000"}],
            "sentenceFrames": [{"i": 3, "rect": [10, 20, 30, 40]}],
            "arrows": [{"i": 0, "at": [500, 600], "dir": "left"}],
            "controls": [{"name": "PersonLabel", "i": 2, "rect": [1, 2, 3, 4], "text": "Robert"},
                         {"name": "Picture2", "rect": [5, 6, 7, 8], "picture": "House\\a.bmp"}],
            "art": [{"svg": "<rect/>"}]
        })";
        QString error;
        const std::optional<SceneLayout> s = parseSceneLayout(json, &error);
        QVERIFY2(s, qPrintable(error));
        QCOMPARE(s->picture, QSize(13935, 9999));
        QCOMPARE(s->regions.size(), 2);
        QCOMPARE(s->regions[1].rect, QRect(100, 200, 300, 400));
        QCOMPARE(s->frame(7)->shape, FrameShape::Oval);
        QCOMPARE(s->frame(7)->rgb, 0xFF8000u);
        QCOMPARE(s->frame(0), nullptr);
        // Defaults: a plain blue rectangle.
        QCOMPARE(s->sentenceFrame(3)->shape, FrameShape::Rect);
        QCOMPARE(s->sentenceFrame(3)->rgb, 0x0000FFu);
        QCOMPARE(s->arrow(0)->direction, ArrowDirection::Left);
        QCOMPARE(s->control("PersonLabel", 2)->text, QString("Robert"));
        QCOMPARE(s->control("PersonLabel"), nullptr);
        QCOMPARE(s->control("Picture2")->picture, QString("House\\a.bmp"));
    }

    void laterRegionsLieOnTop() {
        const auto s = parseSceneLayout(R"({"picture": [1000, 1000], "regions": [
            {"i": 4, "rect": [0, 0, 1000, 1000]}, {"i": 9, "rect": [100, 100, 200, 200]}]})");
        QVERIFY(s);
        QCOMPARE(s->regionAt({150, 150}), 9);
        QCOMPARE(s->regionAt({50, 50}), 4);
        QCOMPARE(s->regionAt({1000, 1000}), -1); // right and bottom edges are outside
    }

    void arrowTipTouchesItsPoint_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QRect>("box");
        const int s = SceneArrow::ArrowSize;
        QTest::newRow("down") << "down" << QRect(1000 - s / 2, 1000 - s, s, s);
        QTest::newRow("up") << "up" << QRect(1000 - s / 2, 1000, s, s);
        QTest::newRow("left") << "left" << QRect(1000, 1000 - s / 2, s, s);
        QTest::newRow("right") << "right" << QRect(1000 - s, 1000 - s / 2, s, s);
    }
    void arrowTipTouchesItsPoint() {
        QFETCH(QString, dir);
        QFETCH(QRect, box);
        const QString json =
            R"({"picture": [2000, 2000], "arrows": [{"i": 1, "at": [1000, 1000], "dir": "%1"}]})";
        const auto s = parseSceneLayout(json.arg(dir).toUtf8());
        QVERIFY(s);
        QCOMPARE(s->arrow(1)->box(), box);
    }

    void refusesMalformedScenes_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("names"); // a part the message must hold, if any
        QTest::newRow("not JSON") << QByteArray("{\"picture\": [1, ") << QString();
        QTest::newRow("no picture size") << QByteArray(R"({"regions": []})") << QString();
        QTest::newRow("empty picture") << QByteArray(R"({"picture": [0, 100]})") << QString();
        QTest::newRow("rect of three")
            << QByteArray(R"({"picture": [9, 9], "regions": [{"i": 1, "rect": [1, 2, 3]}]})")
            << QString();
        QTest::newRow("empty rect")
            << QByteArray(R"({"picture": [9, 9], "regions": [{"i": 1, "rect": [1, 2, 0, 3]}]})")
            << QString();
        QTest::newRow("fractional index")
            << QByteArray(R"({"picture": [9, 9], "regions": [{"i": 1.5, "rect": [1, 2, 3, 4]}]})")
            << QString();
        QTest::newRow("index missing")
            << QByteArray(R"({"picture": [9, 9], "regions": [{"rect": [1, 2, 3, 4]}]})")
            << QString();
        QTest::newRow("unknown frame shape")
            << QByteArray(
                   R"({"picture": [9, 9], "frames": [{"i": 1, "rect": [1, 2, 3, 4], "shape": "star"}]})")
            << QString();
        QTest::newRow("bad colour")
            << QByteArray(
                   R"({"picture": [9, 9], "frames": [{"i": 1, "rect": [1, 2, 3, 4], "color": "blue"}]})")
            << QString();
        QTest::newRow("unknown direction")
            << QByteArray(
                   R"({"picture": [9, 9], "arrows": [{"i": 1, "at": [1, 2], "dir": "north"}]})")
            << QString();
        QTest::newRow("control without name")
            << QByteArray(R"({"picture": [9, 9], "controls": [{"rect": [1, 2, 3, 4]}]})")
            << QString();
        QTest::newRow("regions not a list")
            << QByteArray(R"({"picture": [9, 9], "regions": {}})") << QString();
        QTest::newRow("syntax fault: its line and column")
            << QByteArray("{\n  \"picture\": [9, 9],\n  \"regions\": [}\n}") << "line 3, column";
        QTest::newRow("region index twice") << QByteArray(R"({"picture": [9, 9], "regions": [
            {"i": 4, "rect": [1, 2, 3, 4]}, {"i": 5, "rect": [1, 2, 3, 4]},
            {"i": 4, "rect": [5, 6, 7, 8]}]})")
                                            << "regions[2]: index 4 already used by regions[0]";
        QTest::newRow("frame index twice") << QByteArray(R"({"picture": [9, 9], "frames": [
            {"i": 1, "rect": [1, 2, 3, 4]}, {"i": 1, "rect": [1, 2, 3, 4]}]})")
                                           << "frames[1]";
        QTest::newRow("arrow index twice") << QByteArray(R"({"picture": [9, 9], "arrows": [
            {"i": 1, "at": [1, 2], "dir": "up"}, {"i": 1, "at": [1, 2], "dir": "up"}]})")
                                           << "arrows[1]";
    }
    void refusesMalformedScenes() {
        QFETCH(QByteArray, json);
        QFETCH(QString, names);
        QString error;
        QVERIFY(!parseSceneLayout(json, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(names), qPrintable(error));
    }

    void topicWithoutSceneFileIsEmpty() { QVERIFY(sceneLayout("NoSuchScreen").isEmpty()); }
};

QTEST_GUILESS_MAIN(SceneLayoutTest)
#include "SceneLayoutTest.moc"
