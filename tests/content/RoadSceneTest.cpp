/*
 * Checks the Road scene built from its form: for each of the eight sentences, the frame must
 * enclose the region of its sign and overlap no other region.
 */
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"

#include <QTest>

using namespace wortblick;

// The road signs: each sentence's frame lies around the sign the sentence is about.
class RoadSceneTest : public QObject {
    Q_OBJECT

  private slots:
    void sentenceFramesSurroundTheirSigns_data() {
        QTest::addColumn<int>("sentence");
        QTest::addColumn<int>("sign");
        // The table is indexed by sentence number and holds region indices, not positions in the
        // regions list.
        const int signs[] = {6, 11, 12, 18, 23, 24, 29, 32};
        for (int n = 0; n < 8; ++n)
            QTest::addRow("%d", n) << n << signs[n];
    }

    void sentenceFramesSurroundTheirSigns() {
        QFETCH(int, sentence);
        QFETCH(int, sign);
        const SceneLayout road = sceneLayout(topicInfo(Road).form);
        const SceneFrame* frame = road.sentenceFrame(sentence);
        QVERIFY(frame);
        // If no region has the sign's index, signRect stays a null QRect. QRect::contains returns
        // false for a null rectangle, so a missing sign fails the check.
        QRect signRect;
        for (const SceneRegion& r : road.regions)
            if (r.index == sign)
                signRect = r.rect;
        QVERIFY(frame->rect.contains(signRect));
        // ...and around no other sign.
        for (const SceneRegion& r : road.regions)
            if (r.index != sign)
                QVERIFY2(!frame->rect.intersects(r.rect), qPrintable(QString::number(r.index)));
    }
};

QTEST_GUILESS_MAIN(RoadSceneTest)
#include "RoadSceneTest.moc"
