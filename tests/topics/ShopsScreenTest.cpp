#include "topic/ScreenFixture.h"

#include "topics/ShopsScreen.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {
using Played = RecordingSoundPlayer::Played;

ShopsScreen& openShops(ScreenFixture& f) {
    return static_cast<ShopsScreen&>(f.openWith(Shops, std::nullopt));
}

QList<int> shownSigns(ShopsScreen& s) {
    QList<int> out;
    for (int shop = 0; shop <= 22; ++shop)
        if (s.sign(shop) && s.sign(shop)->isVisibleTo(&s))
            out << shop;
    return out;
}
} // namespace

// The shopping street on its real scene: shops are named by their signs.
class ShopsScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void pointingShowsTheShopsSignAndNoLabel() {
        ScreenFixture f;
        ShopsScreen& s = openShops(f);
        f.moveOver(20, QPoint(40, 40));
        f.clock.advance(299);
        QCOMPARE(shownSigns(s), QList<int>());
        f.clock.advance(1);
        QCOMPARE(shownSigns(s), QList<int>{20});
        QCOMPARE(s.sign(20)->text(),
                 QString("S u p e r m a r k t                     S u p e r m a r k t"));
        QVERIFY(!f.labelShows());
        f.moveOver(0, QPoint(10, 10));
        QCOMPARE(shownSigns(s), QList<int>());
        f.clock.advance(300);
        QCOMPARE(shownSigns(s), QList<int>{0});
        f.moveOverBackground(QPoint(2, 2));
        QCOMPARE(shownSigns(s), QList<int>());
    }

    // A shop whose sign shows speaks 20 ms after the click, else 200 ms; its sign answers too.
    void clicksOnShopsAndSigns() {
        ScreenFixture f;
        ShopsScreen& s = openShops(f);
        f.moveOver(8, QPoint(10, 10));
        const qint64 t0 = f.clock.nowMs();
        f.clickOn(8, QPoint(10, 10));
        f.clock.advance(500);
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + 200, "Shops\\Shops108.wav"}}));
        QVERIFY(s.sign(8)->isVisible());
        const qint64 t1 = f.clock.nowMs();
        f.clickOn(8, QPoint(10, 10));
        f.clock.advance(500);
        QCOMPARE(f.sound.played.last(), (Played{t1 + 20, "Shops\\Shops108.wav"}));
        QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, s.sign(8)->mapTo(&s, QPoint(5, 5)));
        f.clock.advance(500);
        QCOMPARE(f.sound.played.size(), 3);
        QCOMPARE(f.sound.played.last().name, QString("Shops\\Shops108.wav"));
    }

    void sentencesShowTheirShopsSign() {
        ScreenFixture f;
        ShopsScreen& s = openShops(f);
        s.button(SentencesMode)->click();
        QCOMPARE(shownSigns(s), QList<int>{5});
        for (int ms = 0; ms < 60000 && !sentencesOf(s).dialog().isVisible(); ++ms)
            f.clock.advance(1);
        sentencesOf(s).dialog().command1()->click();
        QCOMPARE(shownSigns(s), QList<int>{18});
        QCOMPARE(s.sign(18)->text(), QString("Buchhandlung"));
        f.clock.advance(20);
        QCOMPARE(twips(s.label()->y()), 3600);
        s.button(WordsMode)->click();
        QCOMPARE(shownSigns(s), QList<int>());
    }
};

QTEST_MAIN(ShopsScreenTest)
#include "ShopsScreenTest.moc"
