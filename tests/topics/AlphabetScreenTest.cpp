#include "topic/ScreenFixture.h"

#include "topics/alphabet/AlphabetScreen.h"

#include <QHash>
#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {

using Played = RecordingSoundPlayer::Played;

// The frames that show, as letters.
QString framedLetters(TopicScreen& s) {
    QString out;
    for (int i = 0; i < 26; ++i)
        if (QWidget* frame = s.marks().shape2(i); frame && frame->isVisibleTo(&s))
            out += QChar('A' + i);
    return out;
}

// How long each letter is sung: A 450 ms, G and P 1080, L to O 240 each, W 1170, X and Y 750,
// Z 1400, all others 480.
int sungMs(QChar letter) {
    const QHash<QChar, int> own{{'A', 450}, {'G', 1080}, {'P', 1080}, {'L', 240},
                                {'M', 240}, {'N', 240},  {'O', 240},  {'W', 1170},
                                {'X', 750}, {'Y', 750},  {'Z', 1400}};
    return own.value(letter, 480);
}

} // namespace

// The alphabet screen on its real scene: letters by their sound, and the song.
class AlphabetScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void aClickSaysTheLetterWithoutALabel() {
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt);
        const qint64 t0 = f.clock.nowMs();
        f.moveOver(12, QPoint(30, 30));
        f.clock.advance(1000);
        QVERIFY(!f.labelShows());
        f.clickOn(12, QPoint(30, 30));
        f.clock.advance(100);
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + 1020, "Alphabet\\Alphabet77.wav"}}));
        QVERIFY(f.app.progress.listenedToWords[Alphabet]);
        QVERIFY(!f.labelShows());
        QVERIFY(!s.button(SentencesMode)->isEnabled());
        QCOMPARE(s.button(AlphabetScreen::SongMode)->text(), QString("Lied"));
    }

    // A to W, Q to W again, then X, Y and Z, one letter framed at a time, each for its time.
    void theSongFramesEachLetterWhileItIsSung() {
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt);
        const qint64 t0 = f.clock.nowMs();
        s.button(AlphabetScreen::SongMode)->click();
        QCOMPARE(f.sound.played.last(), (Played{t0, "ABC-song.wav"}));
        QVERIFY(s.shape3()->isHidden());

        const QString order = "ABCDEFGHIJKLMNOPQRSTUVWQRSTUVWXYZ";
        QString heard;
        qint64 at = t0;
        for (QChar letter : order) {
            QCOMPARE(framedLetters(s), QString(letter));
            heard += letter;
            const int ms = sungMs(letter);
            f.clock.advanceTo(at + ms - 1);
            QCOMPARE(framedLetters(s), QString(letter));
            f.clock.advanceTo(at + ms);
            at += ms;
        }
        QCOMPARE(framedLetters(s), QString());
        QCOMPARE(s.label()->text(), QString(" Fertig ist das A-B-C. "));
        QVERIFY(f.labelShows());
        QCOMPARE(f.labelAtTwips(), QPoint((twips(s.picture1()->width()) - 2895) / 2, 4980));
        QCOMPARE(s.label()->geometry().center().x(), s.picture1()->rect().center().x());
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.clock.runningTimers(), 0);
    }

    // Any mode button, and the close box, cut the running song off with a silence; once the
    // song has ended, nothing is cut.
    void leavingTheSong_data() {
        QTest::addColumn<int>("singingMs");
        QTest::addColumn<int>("mode"); // -1: the close box
        QTest::addColumn<bool>("cut");
        QTest::newRow("Wörter") << 3000 << int(WordsMode) << true;
        QTest::newRow("Quiz") << 450 << int(QuizMode) << true;
        QTest::newRow("Test") << 18889 << int(TestMode) << true;
        QTest::newRow("Menü") << 9000 << int(MenuMode) << true;
        QTest::newRow("close box") << 9000 << -1 << true;
        QTest::newRow("Lied again, once ended") << 18890 << int(AlphabetScreen::SongMode) << false;
    }
    void leavingTheSong() {
        QFETCH(int, singingMs);
        QFETCH(int, mode);
        QFETCH(bool, cut);
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt);
        s.button(AlphabetScreen::SongMode)->click();
        f.clock.advance(singingMs);
        const qint64 at = f.clock.nowMs();
        if (mode < 0)
            s.close();
        else
            s.button(mode)->click();
        QCOMPARE(f.soundsFrom(at).value(0).name == "blank.wav", cut);
        QCOMPARE(framedLetters(s), mode == AlphabetScreen::SongMode ? QString("A") : QString());
        if (mode != AlphabetScreen::SongMode && mode != QuizMode && mode != TestMode) {
            QCOMPARE(f.clock.runningTimers(), 0);
            f.clock.advance(30000);
            QVERIFY(!f.labelShows());
        }
    }

    // The mode bar's tooltips are the alphabet's own: a song and no writing.
    void modeBarTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("English") << 0 << QStringList{" Menu ", " Words ", " Sentences ",
                                                     "",       " Song ",  ""};
        QTest::newRow("French") << 1
                                << QStringList{" Menu ", " Mots ", " Phrases", "", " Chanson", ""};
        QTest::newRow("German") << 2 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("Spanish") << 3 << QStringList{" Menú ",   " Palabras ", "",
                                                     " Trivia ", " Canción ",  ""};
        QTest::newRow("Polish") << 4 << QStringList{"", " Wyrazy ", "", "", " Piosenka ", ""};
    }
    void modeBarTooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt, language);
        for (int b = 0; b < 6; ++b)
            QCOMPARE(s.button(b)->toolTip(), tips[b]);
        QCOMPARE(s.screenMode(), int(WordsMode));
    }

    // "Sätze" stays disabled whatever has run: a click on it does nothing.
    void theSentencesButtonNeverActs() {
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt);
        for (int mode : {int(AlphabetScreen::SongMode), int(QuizMode), int(TestMode)}) {
            s.button(mode)->click();
            f.clock.advance(30000);
            QVERIFY(!s.button(SentencesMode)->isEnabled());
            const int before = s.screenMode();
            QTest::mouseClick(s.button(SentencesMode), Qt::LeftButton);
            QCOMPARE(s.screenMode(), before);
        }
    }
};

QTEST_MAIN(AlphabetScreenTest)
#include "AlphabetScreenTest.moc"
