#include "widgets/Widgets.h"

#include <QTest>

using namespace wortblick;

// The shared widgets as a child uses them: a double-click is one click, and a focused button
// is pressed by the keys a child tries.
class WidgetsTest : public QObject {
    Q_OBJECT
  private slots:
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
        button.setEnabled(false);
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(clicks, presses ? 1 : 0);
    }
};

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
