/*
 * Tests parseSceneLayout, which turns a scene's JSON text into a SceneLayout or returns nothing
 * and fills an error string, and the lookups on the result: frame, sentenceFrame, arrow, control,
 * regionAt, and an arrow's box. Most slots are paired, with a _data function adding rows and the
 * slot of the same name fetching each row. The rejection slots check that the returned optional is
 * empty and that the error text holds the expected part, such as a line and column or a path like
 * regions[0].outline[1][4]. polygonCrossesItself is tested on its own, as well as through the
 * outline errors.
 */
#include "content/SceneLayout.h"

#include <QTest>

using namespace wortblick;

// The reader of scene geometry, on small scene texts.
class SceneLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    // Keys the reader does not know, such as "note" on the second region, must not make the scene
    // fail.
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
        // The colour string "#FF8000" becomes the plain number 0xFF8000, with no alpha byte.
        QCOMPARE(s->frame(7)->rgb, 0xFF8000u);
        // Index 0 exists as a region but not as a frame, so the frame lookup finds nothing.
        QCOMPARE(s->frame(0), nullptr);
        // Defaults: a plain blue rectangle.
        QCOMPARE(s->sentenceFrame(3)->shape, FrameShape::Rect);
        QCOMPARE(s->sentenceFrame(3)->rgb, 0x0000FFu);
        QCOMPARE(s->arrow(0)->direction, ArrowDirection::Left);
        QCOMPARE(s->control("PersonLabel", 2)->text, QString("Robert"));
        // A lookup by name alone does not find PersonLabel, whose entry has "i": 2, yet it finds
        // Picture2, whose entry has no "i".
        QCOMPARE(s->control("PersonLabel"), nullptr);
        // The raw JSON text holds House\\a.bmp, and the JSON escape leaves one backslash, which is
        // what the C++ literal "House\\a.bmp" also holds.
        QCOMPARE(s->control("Picture2")->picture, QString("House\\a.bmp"));
    }

    void laterRegionsLieOnTop() {
        const auto s = parseSceneLayout(R"({"picture": [1000, 1000], "regions": [
            {"i": 4, "rect": [0, 0, 1000, 1000]}, {"i": 9, "rect": [100, 100, 200, 200]}]})");
        QVERIFY(s);
        // Point 150, 150 lies in both rects, and the region listed later, 9, is returned.
        QCOMPARE(s->regionAt({150, 150}), 9);
        QCOMPARE(s->regionAt({50, 50}), 4);
        QCOMPARE(s->regionAt({1000, 1000}), -1); // right and bottom edges are outside
    }

    // An outline decides where the pointer is over its region: inside an odd number of its
    // polygons (a polygon inside another is a hole); the rect no longer counts. The later
    // region still wins where two overlap.
    void outlinesDecideWhereARegionIs_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("region");
        // Region 1's rect covers 0 to 1799, so any point that misses every outline and lies inside
        // that rect, such as 800, 300, falls back to region 1.
        QTest::newRow("in the L's foot") << QPoint(800, 900) << 2;
        QTest::newRow("in the L's stem") << QPoint(100, 100) << 2;
        QTest::newRow("in the L's rect but beside it") << QPoint(800, 300) << 1;
        // 1500, 1500 lies inside both the square ring and the inner square, two polygons, an even
        // count, so region 2 does not take it.
        QTest::newRow("in the hole of the second polygon") << QPoint(1500, 1500) << 1;
        // Region 2's rect ends at 1000, yet this point at 1250, 1500 counts for it, so an outline
        // is not clipped to its region's rect.
        QTest::newRow("on the second polygon's ring") << QPoint(1250, 1500) << 2;
        // Point 150, 850 is in the L's foot and also in region 3's triangle, and region 3, listed
        // later, wins.
        QTest::newRow("later outline on top") << QPoint(150, 850) << 3;
        QTest::newRow("outside all") << QPoint(1900, 100) << -1;
    }
    void outlinesDecideWhereARegionIs() {
        QFETCH(QPoint, point);
        QFETCH(int, region);
        QString error;
        const auto s = parseSceneLayout(R"({"picture": [2000, 2000], "regions": [
            {"i": 1, "rect": [0, 0, 1800, 1800]},
            {"i": 2, "rect": [0, 0, 1000, 1000], "outline": [
                [0, 0, 200, 0, 200, 800, 1000, 800, 1000, 1000, 0, 1000],
                [1200, 1200, 1800, 1200, 1800, 1800, 1200, 1800, 1200, 1200],
                [1300, 1300, 1700, 1300, 1700, 1700, 1300, 1700]]},
            {"i": 3, "rect": [100, 800, 100, 100], "outline": [[100, 800, 200, 800, 150, 900]]}]})",
                                        &error);
        QVERIFY2(s, qPrintable(error));
        QCOMPARE(s->regions[1].rect, QRect(0, 0, 1000, 1000)); // the box stays as written
        QCOMPARE(s->regionAt(point), region);
    }

    void polygonsThatCrossThemselves_data() {
        QTest::addColumn<ScenePolygon>("polygon");
        QTest::addColumn<bool>("crosses");
        QTest::newRow("square") << ScenePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << false;
        // The two diagonals cross at 5, 5.
        QTest::newRow("bow tie") << ScenePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}) << true;
        QTest::newRow("folds back on an edge")
            << ScenePolygon({{0, 0}, {10, 0}, {5, 0}, {5, 10}}) << true;
        QTest::newRow("corner on another edge")
            << ScenePolygon({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}) << true;
        QTest::newRow("edges overlap along a line")
            << ScenePolygon({{0, 0}, {10, 0}, {10, 5}, {2, 5}, {2, 0}, {8, 0}, {8, -5}, {0, -5}})
            << true;
        // Two squares meeting corner to corner, traced as one ring: a touch, not a crossing.
        QTest::newRow("touch at a corner")
            << ScenePolygon(
                   {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}})
            << false;
        // The first edge, from 0, 0 to 100, 0, is crossed at 60, 0 by the fourth edge and at 50, 0
        // by the sixth, so edges far apart in the ring must be compared, not only neighbours.
        QTest::newRow("a long ring with a crossing far apart")
            << ScenePolygon(
                   {{0, 0}, {100, 0}, {100, 10}, {60, 10}, {60, -10}, {50, -10}, {50, 20}, {0, 20}})
            << true;
    }
    void polygonsThatCrossThemselves() {
        QFETCH(ScenePolygon, polygon);
        QFETCH(bool, crosses);
        QCOMPARE(polygonCrossesItself(polygon), crosses);
    }

    // A bad outline names its line and column and the polygon or point at fault.
    void refusesBadOutlines_data() {
        QTest::addColumn<QByteArray>("outline");
        QTest::addColumn<QString>("message");
        QTest::newRow("two points") << QByteArray("[[10, 10, 20, 20]]")
                                    << "line 3, column 48: regions[0].outline[0]: fewer than three";
        // The repeated point 20, 20 does not count toward the three.
        QTest::newRow("three points, one repeated")
            << QByteArray("[[10, 10, 20, 20, 20, 20]]") << "outline[0]: fewer than three";
        // The first polygon's points reach 20 while the region's rect stops at 9, and they are
        // accepted: only the picture, 100 by 100, bounds an outline.
        QTest::newRow("point outside the picture")
            << QByteArray("[[10, 10, 20, 20, 10, 20],\n      [10, 10, 50, 10, 50, 101]]")
            << "line 4, column 24: regions[0].outline[1][4]: point 50, 101 lies outside";
        QTest::newRow("negative point")
            << QByteArray("[[10, 10, -1, 20, 10, 20]]") << "outline[0][2]: point -1, 20";
        QTest::newRow("self-crossing")
            << QByteArray("[[0, 0, 10, 0, 10, 10, 5, 0, 0, 10]]")
            << "line 3, column 48: regions[0].outline[0]: its edges cross";
        QTest::newRow("odd count") << QByteArray("[[0, 0, 10, 0, 10]]") << "not a list of x, y";
        QTest::newRow("not whole")
            << QByteArray("[[0, 0, 10.5, 0, 10, 10]]") << "outline[0][2]: not a whole number";
        QTest::newRow("no polygon") << QByteArray("[]") << "outline: no polygon";
        QTest::newRow("not a list") << QByteArray("{}") << "outline: not a list";
    }
    void refusesBadOutlines() {
        QFETCH(QByteArray, outline);
        QFETCH(QString, message);
        const QByteArray json = "{\"picture\": [100, 100],\n  \"regions\": [\n"
                                "    {\"i\": 1, \"rect\": [0, 0, 9, 9], \"outline\": " +
                                outline + "}]}";
        QString error;
        QVERIFY(!parseSceneLayout(json, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void arrowTipTouchesItsPoint_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QRect>("box");
        // The box is a square of ArrowSize on each side, placed so that its tip touches 1000,
        // 1000, whatever ArrowSize is.
        const int s = SceneArrow::ArrowSize;
        // For "down" the box is centred on x 1000, and its rows run from 1000 - s to 999, just
        // above the point.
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
        // An empty names value is always contained, since QString::contains of an empty string is
        // true, so such rows only check that some error is given.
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
        // The message names the later entry and the first one that used the index.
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

    // An unknown form gives an empty layout, not a failure.
    void topicWithoutSceneFileIsEmpty() { QVERIFY(sceneLayout("NoSuchScreen").isEmpty()); }
};

// Runs with a core application only, since nothing here draws or measures fonts.
QTEST_GUILESS_MAIN(SceneLayoutTest)
#include "SceneLayoutTest.moc"
