/*
 * Checks the built-in topic catalogue without a GUI. It covers each entry's index, title and form,
 * and how arrow and frame marks relate to clickable regions. It also checks region counts with
 * their gaps and how sound and picture names are built.
 */
#include "content/TopicCatalogue.h"

#include <QSet>
#include <QTest>

using namespace wortblick;

class CatalogueTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTopicIsWhole() {
        QSet<QString> forms;
        // topicIndex must equal the entry's position. Forms are gathered in a set to prove that no
        // two topics share one.
        for (int i = 0; i < TopicCount; ++i) {
            const TopicInfo& t = topicInfo(i);
            QCOMPARE(t.topicIndex, i);
            QVERIFY(!t.title.isEmpty());
            forms.insert(t.form);
            // Marks belong to regions (Going's frame 18 is the one mark without a region).
            for (int r : t.arrowRegions)
                QVERIFY2(t.clickRegions.contains(r) && !t.framedRegions.contains(r),
                         qPrintable(t.form));
            for (int r : t.framedRegions)
                QVERIFY2(t.clickRegions.contains(r) || (i == Going && r == 18), qPrintable(t.form));
        }
        QCOMPARE(forms.size(), TopicCount);
    }

    void regionCountsAndGaps_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("absent");
        QTest::newRow("Bathroom") << int(Bathroom) << 45 << QList<int>{45};
        QTest::newRow("House") << int(House) << 67 << QList<int>{5, 11, 37, 38};
        QTest::newRow("Town") << int(Town) << 103 << QList<int>{100};
        QTest::newRow("School") << int(School) << 69 << QList<int>{11, 12, 20, 36, 50, 51};
        QTest::newRow("Shops") << int(Shops) << 18 << QList<int>{4, 11, 14, 16, 19};
    }
    void regionCountsAndGaps() {
        QFETCH(int, topic);
        QFETCH(int, count);
        QFETCH(QList<int>, absent);
        // The count is the number of entries, not the highest index. The absent lists show that
        // region numbering has gaps.
        QCOMPARE(topicInfo(topic).clickRegions.count(), count);
        for (int r : absent)
            QVERIFY(!topicInfo(topic).clickRegions.contains(r));
    }

    void namesOfSoundsAndPictures() {
        // Paths use backslashes. A topic's sound folder can differ from its picture folder:
        // LivingRoom against Living.
        QCOMPARE(topicInfo(Bathroom).titleSound(), QString("Bathroom\\Bath001.wav"));
        QCOMPARE(topicInfo(LivingRoom).background, QString("Living\\Background.jpg"));
        QCOMPARE(topicInfo(LivingRoom).soundFolder(), QString("LivingRoom"));
        QCOMPARE(topicInfo(Musical).soundFolder(), QString("Music"));
        QVERIFY(topicInfo(Numbers).background.isEmpty());
        QVERIFY(topicInfo(Alphabet).background.isEmpty());
        QCOMPARE(topicInfo(Pets).sentencePicture(3), QString("Pets\\pets3.gif"));
        QCOMPARE(topicInfo(Seasons).title, QString(" Jahreszeiten, Monate, Tage und Daten"));
        QCOMPARE(topicInfo(DiningRoom).title, QString::fromUtf8("Das Esszimmer"));
        // House has no sentence 2, so sentence numbers are indices, not a running count.
        QCOMPARE(topicInfo(House).sentences.indices(), (QList<int>{0, 1, 3, 4, 5, 6, 7}));
        QVERIFY(topicInfo(Alphabet).sentences.isEmpty());
    }

    void marks() {
        // A region with neither mark, such as Bathroom's 3, gives Mark::None.
        QCOMPARE(topicInfo(DiningRoom).markOf(2), Mark::Arrow);
        QCOMPARE(topicInfo(School).markOf(18), Mark::Arrow);
        QCOMPARE(topicInfo(Town).markOf(4), Mark::Arrow);
        QCOMPARE(topicInfo(Bathroom).markOf(10), Mark::Frame);
        QCOMPARE(topicInfo(Bathroom).markOf(3), Mark::None);
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
