#include "topic/ScreenFixture.h"

#include "topics/AlphabetScreen.h"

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
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.clock.runningTimers(), 0);
    }

    void aModeSwitchCutsTheSongOff() {
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt);
        s.button(AlphabetScreen::SongMode)->click();
        f.clock.advance(3000);
        s.button(WordsMode)->click();
        QCOMPARE(f.sound.played.last().name, QString("blank.wav"));
        QCOMPARE(framedLetters(s), QString());
        QCOMPARE(f.clock.runningTimers(), 0);
        f.clock.advance(30000);
        QVERIFY(!f.labelShows());
    }

    void songTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sentences");
        QTest::addColumn<QString>("song");
        QTest::newRow("English") << 0 << " Sentences "
                                 << " Song ";
        QTest::newRow("French") << 1 << " Phrases"
                                << " Chanson";
        QTest::newRow("Spanish") << 3 << ""
                                 << " Canción ";
        QTest::newRow("Polish") << 4 << ""
                                << " Piosenka ";
    }
    void songTooltips() {
        QFETCH(int, language);
        QFETCH(QString, sentences);
        QFETCH(QString, song);
        ScreenFixture f;
        TopicScreen& s = f.openWith(Alphabet, std::nullopt, language);
        QCOMPARE(s.button(SentencesMode)->toolTip(), sentences);
        QCOMPARE(s.button(AlphabetScreen::SongMode)->toolTip(), song);
    }
};

QTEST_MAIN(AlphabetScreenTest)
#include "AlphabetScreenTest.moc"
