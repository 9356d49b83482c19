// The pronunciation list: which words espeak-ng gets replaced, and that it then says them.
#include "speech/NumberWords.h"
#include "speech/Speaker.h"

#include <QTemporaryDir>
#include <QTest>

class PronunciationTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Speaker speaker_;

  private slots:
    // Writes a tab-separated list and loads it into the shared speaker, with QVERIFY2 showing the
    // loader's error text if it refuses. The list holds a comment line, two words mapped to
    // phonemes in double brackets, and a two-word key mapped to plain text.
    void initTestCase() {
        const QString path = dir_.filePath("fixes.tsv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sharp-s word is split into two literals because the letter after a hex escape would
        // otherwise be read as more hex digits ('b' is one). The last entry replaces text with
        // text, so the final replacement row can check that the new words then go through the
        // number-word rule.
        file.write("# comment\n"
                   "Hamster\t[[h'amst3]]\n"
                   "Fu\xc3\x9f"
                   "boden\t[[f'u:sbo:d@n]]\n"
                   "24 Dezember\tvierundzwanzigsten Dezember\n");
        file.close();
        QString error;
        QVERIFY2(speaker_.loadPronunciations(path, &error), qPrintable(error));
    }

    // Each row gives input text and the exact string prepared() must return. Rows whose two
    // columns are equal prove that nothing was replaced.
    void replacesWholeWordsOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("word") << "der Hamster"
                              << "der [[h'amst3]]";
        QTest::newRow("before a full stop") << "Suche einen Hamster."
                                            << "Suche einen [[h'amst3]].";
        // This row and the next three keep their text, so "Hamster" matches only as a whole word
        // with the same letter case. It is not matched inside a compound, before a hyphen, or in
        // lower case.
        QTest::newRow("part of a compound") << "Hamsterkäfig"
                                            << "Hamsterkäfig";
        QTest::newRow("end of a compound") << "Goldhamster"
                                           << "Goldhamster";
        QTest::newRow("hyphenated") << "Hamster-Futter"
                                    << "Hamster-Futter";
        QTest::newRow("letter case") << "hamster"
                                     << "hamster";
        QTest::newRow("sharp s") << QString::fromUtf8("den Fußboden") << "den [[f'u:sbo:d@n]]";
        // The key "24 Dezember" first becomes "vierundzwanzigsten Dezember". The number rule then
        // turns the first word into phonemes, and "Dezember" stays plain.
        QTest::newRow("text for text, then its number word")
            << "Weihnachten ist am 24 Dezember."
            << "Weihnachten ist am [[f'i:rUnttsv,antsICst@n]] Dezember.";
    }
    void replacesWholeWordsOnly() {
        QFETCH(QString, text);
        QFETCH(QString, prepared);
        // Compares with the speaker loaded in initTestCase, so only that small list applies here.
        QCOMPARE(speaker_.prepared(text), prepared);
    }

    // Number words are spoken from their parts: "und" as [Unt] whatever follows, "vierzig" with
    // [f] and a short i, the ones stressed, ordinal endings kept.
    void numberWords_data() {
        // Each row gives a word and the bracketed phonemes numberwords::phonemes() builds from its
        // parts. An empty expected string means the word is not taken as a number.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("phonemes");
        QTest::newRow("und before a voiced s") << "einundsiebzig"
                                               << "[[?'aInUntz,i:ptsIC]]";
        QTest::newRow("vierzig after und") << "sechsundvierzig"
                                           << "[[z'EksUntf,IrtsIC]]";
        QTest::newRow("und before d") << "einunddreißig"
                                      << "[[?'aInUntdr,aIsIC]]";
        QTest::newRow("vowel after und") << "vierundachtzig"
                                         << "[[f'i:rUnt?,axtsIC]]";
        QTest::newRow("tens alone") << "vierzig"
                                    << "[[f'IrtsIC]]";
        QTest::newRow("ordinal") << "einundzwanzigsten"
                                 << "[[?'aInUnttsv,antsICst@n]]";
        QTest::newRow("capital at the start") << "Zweiundvierzig"
                                              << "[[tsv'aIUntf,IrtsIC]]";
        // "Sekunde" contains "und" but no number parts around it, so it gets no phonemes.
        QTest::newRow("not a number: und inside") << "Sekunde" << QString();
        QTest::newRow("not a number: compound") << "siebzigmal" << QString();
        // The tens part is needed: "einund" alone is refused. "siebzehn" shows that teens are not
        // built by this rule.
        QTest::newRow("not a number: no tens") << "einund" << QString();
        QTest::newRow("not a number: teen") << "siebzehn" << QString();
    }
    void numberWords() {
        QFETCH(QString, word);
        QFETCH(QString, phonemes);
        QCOMPARE(numberwords::phonemes(word), phonemes);
    }

    // The shipped list: the words a review heard wrongly come out as phonemes with the right
    // vowel, and number words in sentences are spoken by the number rule.
    void shippedList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        // The literals contain umlauts, so both columns are built with fromUtf8.
        const auto row = [](const char* name, const char* text, const char* said) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(said);
        };
        row("long a in Damen", "die Damenabteilung", "die [[d'A:m@n?aptaIlUN]]");
        row("short final a", "eine Mundharmonika", "eine [[m'Unthar,mo:nika]]");
        row("long ü", "das Spülbecken", "das [[Sp'y:lbEk@n]]");
        row("short ü", "die Zahnbürsten", "die [[ts'A:nbyrst@n]]");
        row("long ü in Wüste", "eine Wüstenspringmaus", "eine [[v'y:st@nSprINmaUs]]");
        row("long e", "im Februar", "im [[f'e:bru,A:r]]");
        row("Partys", "Partys", "[[p'A:rti:s]]");
        row("zh in Jalousie", "die Jalousie", "die [[Zalu:z'i:]]");
        row("stressed long a", "Informatik", "[[?Inf,Orm'A:tIk]]");
        row("long a in Aquarium", "ein Aquarium", "ein [[?akv'A:RI;Um]]");
        // Only the number word is replaced, while the name and the other words pass through
        // unchanged.
        row("sentence with a number", "Michael ist zweiundvierzig Jahre alt.",
            "Michael ist [[tsv'aIUntf,IrtsIC]] Jahre alt.");
        // "zwanzig" alone is spoken by the number rule, while "drei" is left as text.
        row("time", "zwanzig vor drei", "[[tsv'antsIC]] vor drei");
    }
    void shippedList() {
        QFETCH(QString, text);
        QFETCH(QString, said);
        // A fresh Speaker loads only the list named by WORTBLICK_PRONUNCIATIONS, so the entries
        // written in initTestCase do not affect these rows.
        Speaker speaker;
        QString error;
        QVERIFY2(speaker.loadPronunciations(WORTBLICK_PRONUNCIATIONS, &error), qPrintable(error));
        QCOMPARE(speaker.prepared(text), said);
    }

    void malformedLineIsRefused() {
        const QString path = dir_.filePath("bad.tsv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A line without a tab has no separator, so the loader must reject the whole file.
        file.write("Hamster h'amst3\n"); // no tab
        file.close();
        Speaker speaker;
        QString error;
        QVERIFY(!speaker.loadPronunciations(path, &error));
        // The error has to name the faulty line, shown here as ":1:" for the first line.
        QVERIFY(error.contains(":1:"));
    }

    // The speech itself: phonemes are spoken, and a long text is sped up to fit its time.
    void speaksWithinTheTimeGiven() {
        // A single short phrase must give a real sample rate and more than 300 ms of sound.
        const Wav word = speaker_.speak("der Hamster");
        QVERIFY(word.rate > 0 && word.ms() > 300);
        const Wav sentence = speaker_.speak("Nein, leider nicht. Das ist");
        QVERIFY(sentence.ms() > 1500);
        // The second argument caps the length in ms. The same sentence, over 1500 ms unlimited,
        // must come out between 500 and 1000 ms, so it is sped up, not cut to nothing.
        const Wav fitted = speaker_.speak("Nein, leider nicht. Das ist", 1000);
        QVERIFY2(fitted.ms() <= 1000, qPrintable(QString::number(fitted.ms())));
        QVERIFY(fitted.ms() > 500);
    }
};

QTEST_GUILESS_MAIN(PronunciationTest)
#include "PronunciationTest.moc"
