// The pronunciation list: which words espeak-ng gets replaced, and that it then says them.
#include "speech/Speaker.h"

#include <QTemporaryDir>
#include <QTest>

class PronunciationTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Speaker speaker_;

  private slots:
    void initTestCase() {
        const QString path = dir_.filePath("fixes.tsv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# comment\n"
                   "Hamster\t[[h'amst3]]\n"
                   "Fu\xc3\x9f"
                   "boden\t[[f'u:sbo:d@n]]\n"
                   "24 Dezember\tvierundzwanzigsten Dezember\n");
        file.close();
        QString error;
        QVERIFY2(speaker_.loadPronunciations(path, &error), qPrintable(error));
    }

    void replacesWholeWordsOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("word") << "der Hamster"
                              << "der [[h'amst3]]";
        QTest::newRow("before a full stop") << "Suche einen Hamster."
                                            << "Suche einen [[h'amst3]].";
        QTest::newRow("part of a compound") << "Hamsterkäfig"
                                            << "Hamsterkäfig";
        QTest::newRow("end of a compound") << "Goldhamster"
                                           << "Goldhamster";
        QTest::newRow("hyphenated") << "Hamster-Futter"
                                    << "Hamster-Futter";
        QTest::newRow("letter case") << "hamster"
                                     << "hamster";
        QTest::newRow("sharp s") << QString::fromUtf8("den Fußboden") << "den [[f'u:sbo:d@n]]";
        QTest::newRow("text for text") << "Weihnachten ist am 24 Dezember."
                                       << "Weihnachten ist am vierundzwanzigsten Dezember.";
    }
    void replacesWholeWordsOnly() {
        QFETCH(QString, text);
        QFETCH(QString, prepared);
        QCOMPARE(speaker_.prepared(text), prepared);
    }

    void malformedLineIsRefused() {
        const QString path = dir_.filePath("bad.tsv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Hamster h'amst3\n"); // no tab
        file.close();
        Speaker speaker;
        QString error;
        QVERIFY(!speaker.loadPronunciations(path, &error));
        QVERIFY(error.contains(":1:"));
    }

    // The speech itself: phonemes are spoken, and a long text is sped up to fit its time.
    void speaksWithinTheTimeGiven() {
        const Wav word = speaker_.speak("der Hamster");
        QVERIFY(word.rate > 0 && word.ms() > 300);
        const Wav sentence = speaker_.speak("Nein, leider nicht. Das ist");
        QVERIFY(sentence.ms() > 1500);
        const Wav fitted = speaker_.speak("Nein, leider nicht. Das ist", 1000);
        QVERIFY2(fitted.ms() <= 1000, qPrintable(QString::number(fitted.ms())));
        QVERIFY(fitted.ms() > 500);
    }
};

QTEST_GUILESS_MAIN(PronunciationTest)
#include "PronunciationTest.moc"
