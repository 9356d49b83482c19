/*
 * Checks the shared FaceButton and ClickLabel widgets by sending real mouse and key events to a
 * shown window through QTest. Each test builds its own parent window, places the widgets at fixed
 * geometries, and counts the signals they emit after synthetic input. The window must be exposed
 * first, or active where focus matters, so that the events reach the widgets. The focus test
 * measures grabbed images rather than reading widget state.
 */
#include "widgets/Widgets.h"

#include <QTest>

using namespace wortblick;

// The shared widgets as a child uses them: a double-click is one click, and a focused button
// is pressed by the keys a child tries.
class WidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each double-click lands inside one widget: (50,20) falls in the button's 10..110 by 10..40,
    // and (250,20) falls in the label's 200..300. Each widget must then count one signal, not two.
    void aDoubleClickIsOneClick() {
        QWidget window;
        window.resize(400, 200);
        FaceButton button(QStringLiteral("Weiter"), &window);
        button.setGeometry(10, 10, 100, 30);
        ClickLabel label(&window);
        label.setGeometry(200, 10, 100, 30);
        int buttonClicks = 0;
        int labelClicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++buttonClicks; });
        QObject::connect(&label, &ClickLabel::clicked, [&] { ++labelClicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 20));
        QCOMPARE(buttonClicks, 1);
        QCOMPARE(labelClicks, 1);
        // Two clicks far enough apart in time are two clicks.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 20), 1000);
        QCOMPARE(labelClicks, 2);
    }

    // The right-button click counts and carries Qt::RightButton. The left press at (50,20) is
    // released at (300,20), outside the label's 10..110 span, so it must emit nothing, leaving one
    // entry in the list.
    void aLabelClickIsOneButtonDownAndUpInside() {
        QWidget window;
        window.resize(400, 200);
        ClickLabel label(&window);
        label.setGeometry(10, 10, 100, 30);
        QList<Qt::MouseButton> clicks;
        QObject::connect(&label, &ClickLabel::clicked, [&](Qt::MouseButton b) { clicks << b; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(50, 20));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20), 1000);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(300, 20));
        QCOMPARE(clicks, QList<Qt::MouseButton>{Qt::RightButton});
    }

    // The control with the keyboard's focus shows it plainly: a black dashed frame round its
    // inside, on a button and on a topic title alike, and nothing when the focus leaves.
    void theFocusIsSeen() {
        QWidget window;
        window.resize(400, 200);
        FaceButton button(QStringLiteral("Weiter"), &window);
        button.setGeometry(10, 10, 120, 40);
        ClickLabel title(&window);
        title.setGeometry(200, 10, 180, 26);
        title.setStyleSheet(QStringLiteral("background: #00FFFF; color: #0000FF;"));
        title.setText(QStringLiteral("Die Küche"));
        title.setFocusPolicy(Qt::StrongFocus);
        QPushButton elsewhere(&window);
        elsewhere.setGeometry(10, 120, 60, 30);
        window.show();
        // The window has to be active, not just exposed, for setFocus to give the keyboard focus
        // that the frame depends on.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Counts the near-black pixels (grey below 40) of the widget's own rendering. The
        // difference between the counts before and after focusing is what the focus frame adds.
        auto blackPixels = [](QWidget& w) {
            const QImage image = w.grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
            return n;
        };
        for (QWidget* control : {static_cast<QWidget*>(&button), static_cast<QWidget*>(&title)}) {
            // Moving focus to a third button first keeps any frame from the window's first focus,
            // or from the previous control, out of the "without" count.
            elsewhere.setFocus();
            const int without = blackPixels(*control);
            control->setFocus();
            const int with = blackPixels(*control);
            // At least a third of the frame's length (the dashes), two pixels thick.
            const int frame = 2 * (control->width() + control->height()) - 32;
            QVERIFY2(with - without >= frame * 2 / 3,
                     qPrintable(QString("%1: %2 -> %3")
                                    .arg(control->metaObject()->className())
                                    .arg(without)
                                    .arg(with)));
        }
    }

    // Each row pairs a key with whether it should click the focused button: Return, Enter and
    // Space do, and a letter does not.
    void keysPressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("letter") << int(Qt::Key_A) << false;
    }
    void keysPressTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(bool, presses);
        QWidget window;
        FaceButton button(QStringLiteral("Beginnen"), &window);
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button.setFocus();
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(clicks, presses ? 1 : 0);
        // Once the button is disabled, the same key must leave the count unchanged.
        button.setEnabled(false);
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(clicks, presses ? 1 : 0);
    }
};

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
