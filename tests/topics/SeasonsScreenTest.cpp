#include "topic/ScreenFixture.h"

#include "topics/SeasonsScreen.h"

using namespace wortblick;
using namespace wortblick::test;

// The group headings of the seasons screen and the Polish picture of the months heading.
class SeasonsScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void headingsAndTheirTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips"); // Label1 to Label4
        QTest::newRow("English") << 0 << QStringList{" months ", " days ", " dates ", " seasons "};
        QTest::newRow("German") << 2 << QStringList{"", "", "", ""};
        QTest::newRow("Polish") << 4 << QStringList{"", " Dni ", " Daty ", " Pory roku "};
    }
    void headingsAndTheirTooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        ScreenFixture f;
        auto& s = static_cast<SeasonsScreen&>(f.openWith(Seasons, std::nullopt, language));
        const QStringList captions{"Die Monate:", "Die Tage:", "Das Datum:", "Die  Jahreszeiten:"};
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(s.heading(n)->isVisible());
            QCOMPARE(s.heading(n)->text(), captions[n - 1]);
            QCOMPARE(s.heading(n)->toolTip(), tips[n - 1]);
        }
    }

    void polishMonthsPicture_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Polish") << 4;
        QTest::newRow("English") << 0;
    }
    void polishMonthsPicture() {
        QFETCH(int, language);
        ScreenFixture f;
        auto& s = static_cast<SeasonsScreen&>(f.openWith(Seasons, std::nullopt, language));
        f.moveTo(s.heading(1), QPoint(20, 10));
        f.clock.advance(699);
        QVERIFY(!s.monthsPolish()->isVisible());
        f.clock.advance(1);
        QCOMPARE(s.monthsPolish()->isVisible(), language == 4);
        if (language != 4)
            return;
        const QPoint label = twips(s.heading(1)->pos());
        QCOMPARE(twips(s.monthsPolish()->pos()),
                 QPoint(label.x() + 300 - 240, label.y() + 150 + 315));
        f.moveOverBackground(QPoint(800, 420));
        QVERIFY(!s.monthsPolish()->isVisible());
    }
};

QTEST_MAIN(SeasonsScreenTest)
#include "SeasonsScreenTest.moc"
