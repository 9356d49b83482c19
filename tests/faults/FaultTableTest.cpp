// The program on a damaged machine: a content folder with one fault in it, the real sound
// player, picture loader and settings file, on the virtual clock. Whatever the fault, the run
// starts, every topic screen opens and goes through every mode, a sound that cannot be played
// (or is larger than any the program plays) beeps, a picture that cannot be shown (or is
// larger than any the program shows) leaves the scene grey, a settings file that cannot be
// read counts as none, nothing waits on a pipe under a file's name, and nothing is written.
#include "app/IndexPage.h"
#include "app/Main.h"
#include "app/Titles.h"
#include "content/Topic.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"
#include "platform/QtSoundPlayer.h"
#include "platform/SoundFile.h"
#include "platform/SoundFinder.h"
#include "platform/SoundOutput.h"
#include "platform/VirtualClock.h"
#include "state/AppState.h"
#include "topic/ModeBar.h"
#include "topic/TopicScreen.h"
#include "topics/TopicScreenFactory.h"
#include "widgets/Widgets.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>

using namespace wortblick;

namespace {

const QString builtContent = QStringLiteral(WORTBLICK_OUTPUT_DIR);
const QString bathWord = QStringLiteral("Bathroom\\Bath001.wav"); // the Bathroom's opening word

enum class Fault {
    None,
    NoSoundsFolder,
    WavCutInHeader,
    WavOddLength,
    WavClaimsMore,
    WavRandomBytes,
    WavAbsurdRate,
    OggCutInHeader,
    OggCutShort,
    OggRandomBytes,
    SoundTooLarge,
    NoBackground,
    EmptyBackground,
    BackgroundNotPicture,
    BackgroundOversized,
    BackgroundIsPipe,
    SettingsGarbage,
    SettingsReadOnly,
    SettingsFolderIsFile,
    SettingsOversized,
    SettingsIsPipe,
    HomeUnset,
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray noise(int size) {
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    return bytes;
}

// A 16-bit mono WAV of the samples, at the output's rate.
QByteArray wavOf(const QByteArray& samples) {
    QByteArray header("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\0\0\0\0\0\0\0\0\x02\0\x10\0"
                      "data\0\0\0\0",
                      44);
    const quint32 rate = quint32(SoundOutput::format().sampleRate());
    qToLittleEndian<quint32>(quint32(36 + samples.size()), header.data() + 4);
    qToLittleEndian<quint32>(rate, header.data() + 24);
    qToLittleEndian<quint32>(rate * 2, header.data() + 28);
    qToLittleEndian<quint32>(quint32(samples.size()), header.data() + 40);
    return header + samples;
}

// Every folder below root, and every file with its size and time of change; but for the sound
// server's client library, which keeps a folder of its own in the home's .config.
QStringList snapshot(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.filePath().startsWith(root + "/home/.config/pulse"))
            continue;
        files << (info.isDir() ? info.filePath()
                               : QStringLiteral("%1 %2 %3")
                                     .arg(info.filePath())
                                     .arg(info.size())
                                     .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    files.sort();
    return files;
}

// Hands every request to the real player, over an output that notes which of them beeped.
class WatchedPlayer : public SoundPlayer, private SoundOutput {
  public:
    explicit WatchedPlayer(const QString& soundsDir) : player_(AssetFinder(soundsDir), *this) {}
    void play(const QString& name) override {
        current_ = name;
        player_.play(name);
        player_.settle(); // what the worker read reaches the output before the next sound
    }
    QStringList beeped;

  private:
    void play(const QByteArray&) override {}
    void append(const QByteArray&) override {}
    void beep() override { beeped << current_; }

    QString current_;
    QtSoundPlayer player_;
};

// A run of the program over its own content and home folders.
struct Run {
    explicit Run(const QString& root)
        : sound(root + "/content/Sounds"), pictures(AssetFinder(root + "/content/Pictures")),
          main(app, root + "/content",
               [this](int topic, TopicHost& host) { return makeTopicScreen(app, topic, host); }) {
        app.endProgram = [] {};
    }
    VirtualClock clock;
    WatchedPlayer sound;
    PictureLoader pictures;
    SettingsLanguageStore languageStore;
    Platform platform{clock, sound, pictures, languageStore};
    AppState app{platform};
    Main main;
};

} // namespace

class FaultTableTest : public QObject {
    Q_OBJECT
    QByteArray home_ = qgetenv("HOME");
    QByteArray configHome_ = qgetenv("XDG_CONFIG_HOME");

  private slots:
    void cleanup() {
        qputenv("HOME", home_);
        if (configHome_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome_);
    }

    void runsOnDamagedContent_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("beeps"); // the sounds of the run that beep
        QTest::addColumn<bool>("sceneGrey");
        QTest::addColumn<int>("language"); // the remembered language the run starts with
        const QStringList none;
        const QStringList word{bathWord};
        QTest::newRow("intact") << Fault::None << none << false << 1;
        QTest::newRow("no Sounds folder")
            << Fault::NoSoundsFolder << QStringList{"Music.wav", bathWord} << false << 1;
        QTest::newRow("WAV cut inside its header") << Fault::WavCutInHeader << word << false << 1;
        QTest::newRow("WAV cut to an odd length") << Fault::WavOddLength << none << false << 1;
        QTest::newRow("WAV header claims more data") << Fault::WavClaimsMore << none << false << 1;
        QTest::newRow("WAV of random bytes") << Fault::WavRandomBytes << word << false << 1;
        QTest::newRow("WAV at 1 Hz") << Fault::WavAbsurdRate << word << false << 1;
        QTest::newRow("Ogg cut inside its header") << Fault::OggCutInHeader << word << false << 1;
        QTest::newRow("Ogg cut short") << Fault::OggCutShort << word << false << 1;
        QTest::newRow("Ogg of random bytes") << Fault::OggRandomBytes << word << false << 1;
        QTest::newRow("sound of 600 MB")
            << Fault::SoundTooLarge << QStringList{"Music.wav"} << false << 1;
        QTest::newRow("background missing") << Fault::NoBackground << none << true << 1;
        QTest::newRow("background empty") << Fault::EmptyBackground << none << true << 1;
        QTest::newRow("background not a picture")
            << Fault::BackgroundNotPicture << none << true << 1;
        QTest::newRow("background wider than any picture shown")
            << Fault::BackgroundOversized << none << true << 1;
        QTest::newRow("background is a named pipe") << Fault::BackgroundIsPipe << none << true << 1;
        QTest::newRow("settings garbage") << Fault::SettingsGarbage << none << false << -1;
        QTest::newRow("settings read-only") << Fault::SettingsReadOnly << none << false << 1;
        QTest::newRow("settings folder is a file")
            << Fault::SettingsFolderIsFile << none << false << -1;
        QTest::newRow("settings oversized") << Fault::SettingsOversized << none << false << -1;
        QTest::newRow("settings is a named pipe") << Fault::SettingsIsPipe << none << false << -1;
        QTest::newRow("HOME unset") << Fault::HomeUnset << none << false << -2;
    }
    void runsOnDamagedContent() {
        QFETCH(Fault, fault);
        QFETCH(QStringList, beeps);
        QFETCH(bool, sceneGrey);
        QFETCH(int, language);

        QTemporaryDir dir;
        const QString root = dir.path();
        const QString sounds = root + "/content/Sounds/";
        const QString settings = root + "/home/.config/Wortblick/Wortblick.conf";
        const SoundFinder built{AssetFinder(builtContent + "/Sounds")};
        for (const QString name : {"Music.wav", "Blank.wav", "Bathroom/Bath001.wav"}) {
            const QString stored = built.find(name);
            const QString copy = sounds + QDir(builtContent + "/Sounds").relativeFilePath(stored);
            QDir().mkpath(QFileInfo(copy).path());
            QVERIFY(QFile::copy(stored, copy));
        }
        const QString background = root + "/content/Pictures/Bathroom/Background.png";
        QDir().mkpath(QFileInfo(background).path());
        QVERIFY(QFile::copy(builtContent + "/Pictures/Bathroom/Background.png", background));
        writeFile(settings, "[General]\nLanguageIndex=1\n");
        qputenv("HOME", QFile::encodeName(root + "/home"));
        qunsetenv("XDG_CONFIG_HOME");

        // The WAV faults lie in a file of the exact name, which is found before the stored one.
        const QString word = sounds + "Bathroom/Bath001.wav";
        const QString stored = sounds + "Bathroom/Bath001" + SoundFinder::StoredSuffix;
        const QByteArray ogg = readFile(stored);
        const QByteArray wav = wavOf(SoundFile::decode(stored).value_or(QByteArray()));
        QVERIFY(ogg.size() > 1000 && wav.size() > 1000);
        switch (fault) {
        case Fault::None:
            break;
        case Fault::NoSoundsFolder:
            QVERIFY(QDir(sounds).removeRecursively());
            break;
        case Fault::WavCutInHeader:
            writeFile(word, wav.left(30));
            break;
        case Fault::WavOddLength:
            writeFile(word, wav.left(wav.size() / 2 * 2 - 1));
            break;
        case Fault::WavClaimsMore:
            writeFile(word, wav.left(wav.size() / 2));
            break;
        case Fault::WavRandomBytes:
            writeFile(word, noise(wav.size()));
            break;
        case Fault::WavAbsurdRate: {
            QByteArray slow = wav;
            qToLittleEndian<quint32>(1, slow.data() + 24); // the rate of the "fmt " chunk
            writeFile(word, slow);
            break;
        }
        case Fault::OggCutInHeader:
            writeFile(stored, ogg.left(60));
            break;
        case Fault::OggCutShort:
            writeFile(stored, ogg.left(ogg.size() / 2));
            break;
        case Fault::OggRandomBytes:
            writeFile(stored, "OggS" + noise(ogg.size()));
            break;
        case Fault::SoundTooLarge: {
            // Sparse: no room on the disk. Refused by its size, off the interface's thread.
            QFile music(sounds + "Music.wav");
            QVERIFY(music.open(QIODevice::WriteOnly));
            music.write(wav);
            QVERIFY(music.resize(600LL << 20));
            break;
        }
        case Fault::NoBackground:
            QVERIFY(QFile::remove(background));
            break;
        case Fault::EmptyBackground:
            writeFile(background, {});
            break;
        case Fault::BackgroundNotPicture:
            writeFile(background, noise(5000));
            break;
        case Fault::BackgroundOversized: {
            QImage wide(PictureLoader::MaxPictureSide + 1, 8, QImage::Format_RGB32);
            wide.fill(Qt::red);
            QVERIFY(wide.save(background));
            break;
        }
        case Fault::BackgroundIsPipe:
            QVERIFY(QFile::remove(background));
            QCOMPARE(mkfifo(QFile::encodeName(background).constData(), 0600), 0);
            break;
        case Fault::SettingsGarbage:
            writeFile(settings, noise(700));
            break;
        case Fault::SettingsReadOnly:
            QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::ReadGroup));
            break;
        case Fault::SettingsFolderIsFile:
            QVERIFY(QDir(root + "/home/.config/Wortblick").removeRecursively());
            writeFile(root + "/home/.config/Wortblick", "not a folder");
            break;
        case Fault::SettingsOversized:
            // A valid file, but far larger than the one line it needs.
            writeFile(settings, "[General]\nLanguageIndex=1\n" + QByteArray(1 << 20, ';'));
            break;
        case Fault::SettingsIsPipe:
            QVERIFY(QFile::remove(settings));
            QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
            break;
        case Fault::HomeUnset:
            qunsetenv("HOME");
            break;
        }
        const QStringList before = snapshot(root);

        Run run(root);
        if (fault == Fault::HomeUnset) {
            // The settings then lie in the user's home from the user database, never in "/".
            QVERIFY(!run.languageStore.fileName().startsWith("/.config"));
            language = run.languageStore.read();
        }
        run.main.start();
        run.clock.advance(6810);
        QCOMPARE(run.app.languageIndex, language);
        run.main.titles().command1()->click();
        IndexPage& page = run.main.indexPage();
        QVERIFY(page.isVisible());

        for (int topic = 0; topic < TopicCount; ++topic) {
            page.openTopic(topic);
            run.clock.advance(100);
            auto* screen = static_cast<TopicScreen*>(&page.topicScreen()->window());
            QVERIFY2(screen->isVisible(), qPrintable(screen->windowTitle()));
            if (topic == Bathroom) {
                QCOMPARE(screen->picture1()->picture().isNull(), sceneGrey);
                if (sceneGrey)
                    QCOMPARE(screen->picture1()->grab().toImage().pixelColor(4, 4),
                             QColor(0xC0, 0xC0, 0xC0));
            }
            for (int mode = WordsMode; mode < ModeButtonCount; ++mode) {
                screen->modeSwitch(mode);
                run.clock.advance(3000);
            }
            screen->modeSwitch(MenuMode);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(page.isVisible());
        }
        run.sound.beeped.removeDuplicates();
        run.sound.beeped.sort();
        beeps.sort();
        // Only the sounds the fixture holds are checked: the others beep in every row.
        for (const QString& name : {QString("Music.wav"), bathWord})
            QCOMPARE(run.sound.beeped.contains(name), beeps.contains(name));
        QCOMPARE(snapshot(root), before);
    }
};

QTEST_MAIN(FaultTableTest)
#include "FaultTableTest.moc"
