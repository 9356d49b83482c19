#include "widgets/PageScale.h"
#include "Harness.h"
#include "ScreenFixture.h"
#include "app/Messages.h"
#include "topic/SentencesDialog.h"
#include "widgets/ScreenPlacement.h"

#include <QScreen>
#include <QTest>
#include <cmath>

using namespace wortblick;
using namespace wortblick::test;

// The page scaled to the window. Each run is on one screen (tests/screens/*.json, and
// QT_SCALE_FACTOR for a scaled desktop): full screen, the page is scaled to fill it; normal,
// it keeps its size where it fits and is scaled down where it does not. The pointer hits what
// it hits at factor 1, the controls scale by the one factor, and no window or dialog lies
// outside the screen's available area.
class PageScaleTest : public QObject {
    Q_OBJECT

    static QRect available(const QWidget& w) { return w.screen()->availableGeometry(); }

    // What the pointer hit at a place of the window: the region a click frame reported for a
    // movement and a click, and where in it (twips), or -1 for none.
    struct Hit {
        int moved = -1;
        int clicked = -1;
        QPoint at;
    };

    static Hit hitAt(TopicScreen& s, QPoint windowPoint) {
        Hit hit;
        QList<QMetaObject::Connection> links;
        const QList<ClickLabel*>& frames = s.marks().clickFrames();
        for (qsizetype k = 0; k < frames.size(); ++k) {
            links << connect(frames[k], &ClickLabel::moved, [&hit, k](QPoint at) {
                hit.moved = int(k);
                hit.at = at;
            });
            links << connect(frames[k], &ClickLabel::clicked,
                             [&hit, k](Qt::MouseButton) { hit.clicked = int(k); });
        }
        QTest::mouseMove(s.windowHandle(), windowPoint);
        QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, windowPoint, 2000);
        for (const auto& link : links)
            disconnect(link);
        return hit;
    }

    // A place of the page in pixels of the normal window, as a place in the window.
    static QPoint onWindow(TopicScreen& s, QPointF base) {
        const double f = PageScale::factorOf(s.picture1());
        return s.picture1()->pos() +
               QPoint(int(std::floor(base.x() * f)), int(std::floor(base.y() * f)));
    }

    static bool inside(const QWidget& window) {
        if (available(window).contains(window.frameGeometry()))
            return true;
        qWarning() << window.metaObject()->className() << window.frameGeometry() << "outside"
                   << available(window);
        return false;
    }

  private slots:
    void regionsAreHitAsAtFactorOne_data() {
        QTest::addColumn<int>("topic");
        QTest::newRow("Bathroom") << int(Bathroom);
        QTest::newRow("Europe, outlines") << int(Europe);
        QTest::newRow("Farm, outlines") << int(Farm);
    }
    void regionsAreHitAsAtFactorOne() {
        QFETCH(int, topic);
        ScreenFixture f;
        TopicScreen& s = f.openWith(topic, std::nullopt);
        if (PageScale::factorOf(s.picture1()) != 1)
            QSKIP("the page does not fit on this screen at factor 1");
        // The centre and the corners of every region, in pixels of the page: the middle of
        // the pixel there at factor 1 (its corner pixels are the second from each edge).
        QList<QPointF> places;
        for (const SceneRegion& r : s.scene().regions) {
            const QRect rect = pxRect(r.rect.x(), r.rect.y(), r.rect.width(), r.rect.height());
            const QRectF in = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
            const QPointF centre(std::floor(QRectF(rect).center().x()) + 0.5,
                                 std::floor(QRectF(rect).center().y()) + 0.5);
            places << centre << in.topLeft() << in.topRight() << in.bottomLeft()
                   << in.bottomRight();
        }
        QList<Hit> atOne;
        for (QPointF p : places)
            atOne << hitAt(s, onWindow(s, p));

        s.showFullScreen();
        QTRY_VERIFY(s.isFullScreen());
        QTRY_VERIFY(s.picture1()->width() > 0 &&
                    PageScale::factorOf(s.picture1()) == fillFactor(s.screen()->geometry().size()));
        const double factor = PageScale::factorOf(s.picture1());
        qInfo("factor %.4f", factor);
        int regionsHit = 0;
        for (qsizetype i = 0; i < places.size(); ++i) {
            const Hit hit = hitAt(s, onWindow(s, places[i]));
            const QByteArray where =
                QByteArray::number(places[i].x()) + "," + QByteArray::number(places[i].y());
            QVERIFY2(hit.moved == atOne[i].moved, where);
            QVERIFY2(hit.clicked == atOne[i].clicked, where);
            // Where in the region: within the width of a pixel of the normal window.
            QVERIFY2((hit.at - atOne[i].at).manhattanLength() <= 2 * TwipsPerPixel, where);
            regionsHit += hit.moved >= 0;
        }
        QVERIFY(regionsHit > places.size() / 2);
    }

    void controlsScaleByTheFactor() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.openTopic(Bathroom);
        h.clock.advance(20);
        auto* s = h.topicScreen();
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // At the normal window's factor: 1, or less on a screen too small for the page.
        const double normalFactor = PageScale::factorOf(s->picture1());
        QHash<QWidget*, QRect> atOne;
        for (QWidget* w : s->picture1()->findChildren<QWidget*>())
            atOne.insert(w, w->geometry());
        const QFont fontAtOne = s->button(0)->font();
        const QSize pageAtNormal = s->picture1()->size();

        s->showFullScreen();
        QTRY_VERIFY(s->isFullScreen());
        QTRY_COMPARE(PageScale::factorOf(s->picture1()),
                     fillFactor(s->screen()->geometry().size()));
        const double factor = PageScale::factorOf(s->picture1()) / normalFactor;
        const double slack = 1 + std::ceil(factor);
        for (auto it = atOne.begin(); it != atOne.end(); ++it) {
            const QRect base = it.value(), now = it.key()->geometry();
            const QRectF expected(base.x() * factor, base.y() * factor, base.width() * factor,
                                  base.height() * factor);
            const QByteArray what = it.key()->metaObject()->className();
            QVERIFY2(std::abs(now.x() - expected.x()) <= slack &&
                         std::abs(now.y() - expected.y()) <= slack,
                     what);
            QVERIFY2(std::abs(now.width() - expected.width()) <= slack &&
                         std::abs(now.height() - expected.height()) <= slack,
                     what);
        }
        QCOMPARE(s->button(0)->font().pointSizeF(), fontAtOne.pointSizeF() * factor);
        // The page lies in the window, centred.
        const QRect pageRect = s->picture1()->geometry();
        QVERIFY(s->rect().contains(pageRect));
        const double full = PageScale::factorOf(s->picture1());
        QVERIFY(std::abs(pageRect.left() -
                         (s->width() - placement::MaximisedContentWidth * full / TwipsPerPixel) /
                             2) <= 1);
        QVERIFY(std::abs(pageRect.top() -
                         (s->height() - placement::MaximisedContentHeight * full / TwipsPerPixel) /
                             2) <= 1);

        // F11 takes it back to its normal size, where the page is as it was.
        QTest::keyClick(s, Qt::Key_F11);
        QTRY_VERIFY(!s->isFullScreen());
        QTRY_COMPARE(s->picture1()->size(), pageAtNormal);
        if (PageScale::factorOf(s->picture1()) == 1)
            for (auto it = atOne.begin(); it != atOne.end(); ++it)
                QCOMPARE(it.key()->geometry(), it.value());
        s->modeSwitch(MenuMode);
        Harness::flushDeletes();
    }

    void nothingLiesOffTheScreen() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QSize normal = normalClientSize();
        const QSize area = available(page).size();
        QVERIFY2(inside(page), "index page");
        // The page keeps its normal size where it fits, and is scaled down where it does not.
        const bool fits =
            area.width() >= normal.width() + 10 && area.height() >= normal.height() + 40;
        if (fits)
            QCOMPARE(page.size(), normal);
        else
            QVERIFY(page.width() < normal.width() || page.height() < normal.height());
        QVERIFY(page.rect().contains(page.picture1()->geometry()));

        for (bool full : {false, true}) {
            page.openTopic(Bathroom);
            h.clock.advance(20);
            TopicScreen* s = h.topicScreen();
            QVERIFY(s);
            QVERIFY(QTest::qWaitForWindowExposed(s));
            if (full) {
                s->showFullScreen();
                QTRY_VERIFY(s->isFullScreen());
            }
            QVERIFY2(inside(*s), full ? "topic, full screen" : "topic");
            QVERIFY(s->rect().contains(s->picture1()->geometry()));
            // The sentences dialog comes up with the page's scale, on the screen.
            s->modeSwitch(SentencesMode);
            h.clock.advance(2000);
            const auto dialogs = s->findChildren<SentencesDialog*>();
            QVERIFY(!dialogs.isEmpty());
            for (SentencesDialog* d : dialogs)
                if (d->isVisible()) {
                    QVERIFY2(inside(*d), "sentences dialog");
                    QCOMPARE(PageScale::factorOf(d), PageScale::factorOf(s->picture1()));
                }
            s->modeSwitch(MenuMode);
            h.clock.advance(100);
            Harness::flushDeletes();
        }

        // The exit question over the page.
        h.app.reportPending = true;
        page.exitButton();
        Messages& question = page.messages();
        QVERIFY(question.isVisible());
        QVERIFY2(inside(question), "exit question");
        QVERIFY(question.rect().contains(question.command2()->geometry()));
        question.command2()->click();
        Harness::flushDeletes();
    }
};

QTEST_MAIN(PageScaleTest)
#include "PageScaleTest.moc"
