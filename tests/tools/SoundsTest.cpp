// The generated Sounds folder: every name the program can request has a proper file.
#include "content/SongFrames.h"
#include "content/SoundNames.h"
#include "platform/SoundFile.h"
#include "platform/SoundFinder.h"
#include "platform/SoundOutput.h"
#include "speech/Loudness.h"
#include "speech/Opus.h"
#include "speech/Speaker.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace wortblick;

namespace {

// One manifest row: the requested sound name, its kind, the longest time allowed before the next
// sound (0 when none is given) and the text it should say.
struct Line {
    QString name;
    QString kind;
    int maxMs = 0;
    QString text;
};

// An unreadable manifest gives an empty list, which initTestCase then reports as a failure.
QList<Line> readManifest() {
    QList<Line> lines;
    QFile file(QStringLiteral(WORTBLICK_SOUND_MANIFEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        // chopped(1) drops the line's final character, the newline. Lines that do not split into
        // exactly four tab fields are skipped.
        const QStringList f = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
        if (f.size() == 4)
            lines.append({f[0], f[1], f[2].toInt(), f[3]});
    }
    return lines;
}

// What is wrong with one generated file, or an empty text; the loudness of a good one.
QString fault(const Line& line, const QString& path, Loudness* loudness) {
    // Checks run in order and the first problem is returned: file present, Ogg header, decodable
    // at the output's sample rate, then silence, true peak and length by kind. An empty string
    // means no problem was found.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    const QByteArray bytes = file.readAll();
    // "OggS" is the capture pattern that starts every Ogg page.
    if (!bytes.startsWith("OggS"))
        return "not an Ogg file";
    const Wav wav = opus::decode(bytes);
    if (wav.rate != wortblick::SoundOutput::format().sampleRate())
        return "not a sound the program can play";
    // The largest absolute sample value is used only to judge silence rows.
    int peak = 0;
    for (qint16 s : wav.samples)
        peak = std::max(peak, std::abs(int(s)));
    const int ms = wav.ms();
    // Silence returns before loudness is measured, so *loudness keeps its defaults and the caller
    // skips the LUFS check for that kind.
    if (line.kind == "silence")
        return peak <= 16 && ms > 0 ? QString() : "silence that is not silent"; // Opus: -66 dBFS
    *loudness = measureLoudness(wav);
    if (loudness->truePeakDb > levels::MaxTruePeak)
        return QStringLiteral("true peak %1 dBTP").arg(loudness->truePeakDb);
    // Returns an empty string when ms lies within [low, high], otherwise a message naming the
    // length.
    auto outside = [ms](int low, int high) {
        return ms < low || ms > high ? QStringLiteral("%1 ms long").arg(ms) : QString();
    };
    if (line.kind == "music")
        return outside(35800, 36100);
    // The letters as long as the screen frames them, then the closing line.
    if (line.kind == "song")
        return outside(songEndMs() + 500, songEndMs() + 7000);
    if (line.kind == "click")
        return outside(10, 200);
    if (line.kind == "owl")
        return outside(400, 2000);
    // A manifest limit applies only to kinds not handled above, because those have already
    // returned.
    if (line.maxMs > 0 && ms > line.maxMs)
        return QStringLiteral("%1 ms, longer than the %2 ms before the next sound")
            .arg(ms)
            .arg(line.maxMs);
    // At least a short syllable; at most a slow reading (digits and letters are read out).
    return outside(150, 1200 + 120 * int(line.text.size()));
}

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        manifest_ = readManifest();
        QVERIFY2(!manifest_.isEmpty(), WORTBLICK_SOUND_MANIFEST);
    }

    // Names must be unique, and every speech row needs text. After that, the manifest's names must
    // equal the set the program can request, so both missing and extra names fail.
    void manifestHoldsEveryRequestableName() {
        QSet<QString> requestable, listed;
        for (const SoundEntry& entry : requestableSounds())
            requestable.insert(entry.name);
        for (const Line& line : manifest_) {
            QVERIFY2(!listed.contains(line.name), qPrintable("twice: " + line.name));
            listed.insert(line.name);
            if (line.kind == "speech")
                QVERIFY2(!line.text.trimmed().isEmpty(), qPrintable(line.name));
        }
        QCOMPARE(listed, requestable);
    }

    // Names by the rules, and what some of them say.
    void namesAndTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("text");
        // The text defaults to empty, and such rows check only whether the name is present.
        auto row = [](const char* name, bool requested, const char* text = "") {
            QTest::newRow(name) << QString::fromUtf8(name) << requested << QString::fromUtf8(text);
        };
        // Names are matched exactly with ==, so rows with backslashes and rows with forward
        // slashes each test their own spelling.
        row("Bathroom\\Bath001.wav", true, "Das Badezimmer");
        row("Seasons\\Seasons001.wav", true, "Jahreszeiten, Monate, Tage und Daten");
        row("Bathroom\\Bath105.wav", true, "die Badewanne");
        row("Bathroom\\Bath203.wav", true);
        row("Bathroom\\Bath301.wav", true, "Finde den Fußboden.");
        row("Bathroom\\Bath303.wav", false); // never asked
        row("LivingRoom\\Living141.wav", true);
        row("Town\\Town124.wav", true);
        row("Town\\Town190.wav", false); // plays region 24's sound
        row("Town\\Town1101.wav", false);
        row("Europe\\Europe133.wav", false); // ignored click
        row("Europe\\Europe170.wav", false);
        row("Sport\\Sport106.wav", false); // never shown
        row("Family\\Family123.wav", true, "Birgit");
        row("Family\\Family111.wav", false); // silent word index
        row("Family\\Family315.wav", true, "Finde Birgits Neffen.");
        row("Time\\Time300.wav", false);   // prompt spoken as gen004 + word
        row("House\\House202.wav", false); // no sentence 2
        row("FoodAndDrink\\FoodAndDrink126a.wav", true, "ein gekochtes Ei, kein Spiegelei");
        row("FoodAndDrink\\FoodAndDrink136.wav", false); // menu heading
        row("Alphabet\\Alphabet65.wav", true, "A");
        row("Alphabet\\Alphabet90.wav", true, "Z");
        row("Alphabet\\Alphabet100.wav", false);
        row("Road/Road003.wav", true);
        row("Shops/Shops002.wav", true);
        row("Seasons\\Seasons009.wav", true);
        row("gen110.wav", true);
        row("gen207a.wav", true);
        row("blank.wav", true);
        row("Uhu.wav", true);
    }
    void namesAndTexts() {
        QFETCH(QString, name);
        QFETCH(bool, requested);
        QFETCH(QString, text);
        const auto it = std::find_if(manifest_.cbegin(), manifest_.cend(),
                                     [&](const Line& l) { return l.name == name; });
        // A name counts as requested exactly when it appears in the manifest.
        QCOMPARE(it != manifest_.cend(), requested);
        if (requested && !text.isEmpty())
            QCOMPARE(it->text, text);
    }

    // Every name finds a playable file of the right length; speech sits at one loudness, the
    // rest at its own level, all with true peaks below the ceiling.
    void everyNameFindsAGoodFile() {
        // find() returns an empty path when no file serves the name, which is reported as
        // "missing".
        const wortblick::SoundFinder sounds{wortblick::AssetFinder(WORTBLICK_SOUNDS_DIR)};
        QStringList faults;
        // These stay infinite when no speech row passes. Then loudest − quietest is −∞ and the
        // spread check passes.
        double quietest = HUGE_VAL, loudest = -HUGE_VAL;
        for (const Line& line : manifest_) {
            const QString path = sounds.find(line.name);
            Loudness loudness;
            QString problem =
                path.isEmpty() ? QStringLiteral("missing") : fault(line, path, &loudness);
            // The target level depends on the kind. Silence also maps to 0 here but is excluded
            // from the LUFS check below.
            const double level = line.kind == "speech"  ? levels::Speech
                                 : line.kind == "music" ? levels::Music
                                 : line.kind == "song"  ? levels::Song
                                 : line.kind == "click" ? levels::Click
                                 : line.kind == "owl"   ? levels::Owl
                                                        : 0;
            // A file may differ from its target by at most 0.5 LUFS. For example, 0.6 below the
            // target fails.
            if (problem.isEmpty() && line.kind != "silence" &&
                std::abs(loudness.lufs - level) > 0.5)
                problem = QStringLiteral("%1 LUFS, not %2").arg(loudness.lufs).arg(level);
            // Only speech files that passed every check count toward the spread, which must stay
            // within 1 LUFS.
            if (problem.isEmpty() && line.kind == "speech") {
                quietest = std::min(quietest, loudness.lufs);
                loudest = std::max(loudest, loudness.lufs);
            }
            if (!problem.isEmpty())
                faults << line.name + ": " + problem;
        }
        // Only the first 20 faults are printed, to keep the message readable.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
        QVERIFY2(
            loudest - quietest <= 1.0,
            qPrintable(QStringLiteral("speech from %1 to %2 LUFS").arg(quietest).arg(loudest)));
    }

    // The folder holds one file per distinct sound: names that say the same share one, and no
    // file lies there that no name finds.
    void oneFilePerSound() {
        const QString root = QStringLiteral(WORTBLICK_SOUNDS_DIR);
        const wortblick::SoundFinder sounds{wortblick::AssetFinder(root)};
        Speaker speaker;
        QString error;
        QVERIFY2(speaker.loadPronunciations(WORTBLICK_PRONUNCIATIONS, &error), qPrintable(error));
        QHash<QString, QString> sayingOf; // stored file -> what it says
        for (const Line& line : manifest_) {
            const QString stored = QDir(root).relativeFilePath(sounds.find(line.name));
            // Two names may share a file only if kind, limit and prepared text all match, for
            // example "speech|0|…" with the same phoneme string.
            const QString saying =
                line.kind + '|' + QString::number(line.maxMs) + '|' + speaker.prepared(line.text);
            // value() returns the new saying when the file is not yet stored, so the first name
            // always passes. A later name reaching the same file must say exactly the same.
            QVERIFY2(sayingOf.value(stored, saying) == saying, qPrintable(line.name));
            sayingOf.insert(stored, saying);
        }
        QSet<QString> sayings;
        for (const QString& saying : std::as_const(sayingOf))
            sayings.insert(saying);
        // If two files said the same, fewer distinct sayings than files would remain.
        QCOMPARE(sayings.size(), sayingOf.size());
        // At least one file must be shared by several names.
        QVERIFY(sayingOf.size() < manifest_.size());
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(root).relativeFilePath(it.next());
            // Every file in the folder except the two index files must be reached by some manifest
            // name.
            if (relative != ".speech-index" && relative != wortblick::SoundFinder::IndexName)
                QVERIFY2(sayingOf.contains(relative), qPrintable(relative));
        }
    }

  private:
    QList<Line> manifest_;
};

QTEST_GUILESS_MAIN(SoundsTest)
#include "SoundsTest.moc"
