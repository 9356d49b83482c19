#include "exercises/ExerciseScreen.h"

#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/QuizTables.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "exercises/WritingTables.h"
#include "topics/europe/EuropeScreen.h"

#include <QFile>
#include <QTemporaryDir>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// The screen the tests run on: 1024 x 768 pixels (15360 x 11520 twips).
const QByteArray screenConfig =
    R"({"screens": [{"name": "Fixed", "x": 0, "y": 0, "width": 1024, "height": 768,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Left edges, in pixels, of the dialogs centred across the 1024 pixels of the screen.
const int sentencesCentred = (1024 - 225) / 2;  // 3375 twips wide
const int quizFormCentred = (1024 - 241) / 2;   // 3615
const int writerCentred = (1024 - 369) / 2;     // 5535
const int writerFormCentred = (1024 - 254) / 2; // 3810
// Europe's dialogs stand 600 twips left of the centre while their mode runs.
const int europeShift = 40;

struct PlacementFixture : ExerciseFixture {
    int sceneTop() const { return screen->y() + screen->picture1()->y(); }
    // Runs the clock until the widget shows (at most a minute).
    void advanceUntilShown(QWidget& widget) {
        for (int ms = 0; ms < 60000 && !widget.isVisible(); ++ms)
            clock.advance(1);
    }
};

} // namespace

// Where the dialogs of the Sentences, the quiz and the writing exercise stand on a screen of a
// known size: centred across it, except that in Europe the dialog of the running mode stands
// 600 twips left of the centre (the Sentences dialog only until it places itself).
class EuropeScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogsAcrossTheScreen_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("shift");
        QTest::newRow("Bathroom") << int(Bathroom) << 0;
        QTest::newRow("Europe") << int(Europe) << europeShift;
    }
    void dialogsAcrossTheScreen() {
        QFETCH(int, topic);
        QFETCH(int, shift);
        PlacementFixture f;
        TopicScreen& s = f.openTopic(topic);
        QCOMPARE(s.screen()->geometry(), QRect(0, 0, 1024, 768));

        // The Sentences dialog comes up, and 20 ms later moves to its place.
        s.button(SentencesMode)->click();
        SentencesDialog& sentences = sentencesOf(s).dialog();
        f.advanceUntilShown(sentences);
        if (topic == Europe)
            QCOMPARE(sentences.x(), sentencesCentred - europeShift);
        f.clock.advance(20);
        QCOMPARE(sentences.pos(), QPoint(sentencesCentred, f.sceneTop() + px(7800)));
        sentences.command3()->click();

        // The quiz's verdict and its score.
        f.script({});
        s.button(QuizMode)->click();
        auto& quiz = dynamic_cast<QuizController&>(*s.controller(QuizMode));
        for (int q = 0; q < 10; ++q) {
            f.clock.advance(620);
            f.click(f.state().currentQuestion());
            f.clock.advance(100);
            const int top = q < 9 ? quizReaction(topic).verdictDialogOffset : 7905;
            QCOMPARE(quiz.form().pos(), QPoint(quizFormCentred - shift, f.sceneTop() + px(top)));
            if (q < 9)
                quiz.form().command1()->click();
        }
        quiz.form().comOK()->click();

        // The writing dialog for every word; its result stays centred.
        s.button(WritingMode)->click();
        auto& writing = dynamic_cast<WritingController&>(*s.controller(WritingMode));
        Writer& writer = writing.writer();
        for (int w = 0; w < 10; ++w) {
            QVERIFY(writer.isVisible());
            QCOMPARE(writer.x(), writerCentred - shift);
            QCOMPARE(writer.y(),
                     f.sceneTop() + px(writerDialogOffset(topic, f.state().currentQuestion())));
            typeInto(writer.text1(), writing.run().word().expected());
            QTest::keyClick(writer.text1(), Qt::Key_Return);
            if (w < 9)
                writer.command1()->click();
            f.clock.advance(500);
        }
        WriterForm& result = writing.form();
        QVERIFY(result.isVisible());
        QCOMPARE(result.pos(),
                 QPoint(writerFormCentred, f.sceneTop() + px(writerFormOffset(topic))));
        result.comOK()->click();

        // A second quiz after the other modes: Europe's verdict again left of the centre.
        s.button(QuizMode)->click();
        f.clock.advance(620);
        f.click(f.state().currentQuestion());
        f.clock.advance(100);
        QCOMPARE(quiz.form().x(), quizFormCentred - shift);
    }

    // At every mode switch the writing dialog is given a top below the scene's top, or above
    // the screen's bottom on a low screen (each word places it again before it shows).
    void writerTopAtModeSwitch_data() {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("pictureTop");
        QTest::addColumn<int>("top");
        QTest::newRow("768 pixels, normal window") << 11520 << 0 << 7110;
        QTest::newRow("480 pixels, normal window") << 7200 << 0 << 5220;
        QTest::newRow("768 pixels, picture lower") << 11520 << 3000 << 9540;
        QTest::newRow("just fits") << 11520 << 2760 << 9870;
    }
    void writerTopAtModeSwitch() {
        QFETCH(int, screenHeight);
        QFETCH(int, pictureTop);
        QFETCH(int, top);
        QCOMPARE(europe::writerTopAtModeSwitch(screenHeight, pictureTop), top);
    }

    void theWriterAfterAModeSwitch() {
        PlacementFixture f;
        TopicScreen& s = f.openTopic(Europe);
        s.button(WritingMode)->click();
        Writer& writer = dynamic_cast<WritingController&>(*s.controller(WritingMode)).writer();
        s.button(WordsMode)->click();
        QVERIFY(!writer.isVisible());
        QCOMPARE(writer.pos(), QPoint(writerCentred, px(twips(s.picture1()->y()) + 7110)));
    }
};

int main(int argc, char** argv) {
    // The screen of a known size, before the application opens its platform.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly) || config.write(screenConfig) < 0)
        qFatal("cannot write the screen configuration");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    EuropeScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EuropeScreenTest.moc"
