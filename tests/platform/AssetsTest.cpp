/*
 * Tests how named assets are found below a folder, which content folder is chosen beside or above
 * the program, how pictures are loaded with their size limits, and how the language choice is
 * stored. `initTestCase` runs first and builds one shared tree in `dir`: sound files and symbolic
 * links under `root`, plus a `secret.wav` just outside it. `findsNames` looks names up in that
 * tree. The picture and store tests also write into `dir`, except those that need an empty folder
 * of their own.
 */
#include "platform/AssetFinder.h"
#include "platform/ContentFolder.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace wortblick;

namespace {
// Makes the parent folders, then a one-byte file. A failed QVERIFY here returns only from this
// helper, so the calling test still runs on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

class AssetsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The folder `findsNames` searches; its parent `dir` holds `secret.wav`, which must stay out
    // of reach.
    QString root;

  private slots:
    void initTestCase() {
        root = dir.path() + "/Sounds";
        touch(root + "/Bathroom/Bath105.wav");
        touch(root + "/Road/Road003.wav");
        touch(root + "/Blank.wav");
        touch(dir.path() + "/secret.wav");
        // `Leak.wav` lies inside `root` but points to a file outside it; `Outside` links back to
        // `dir`, the parent of `root`; `Alias.wav` points to a file that stays inside.
        QVERIFY(QFile::link(dir.path() + "/secret.wav", root + "/Leak.wav"));
        QVERIFY(QFile::link(dir.path(), root + "/Outside"));
        QVERIFY(QFile::link(root + "/Blank.wav", root + "/Road/Alias.wav"));
    }

    void findsNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the folder, empty for not found
        QTest::newRow("exact, backslash") << "Bathroom\\Bath105.wav"
                                          << "Bathroom/Bath105.wav";
        QTest::newRow("forward slash") << "Road/Road003.wav"
                                       << "Road/Road003.wav";
        QTest::newRow("other case") << "bathroom\\BATH105.WAV"
                                    << "Bathroom/Bath105.wav";
        QTest::newRow("lower-case blank") << "blank.wav"
                                          << "Blank.wav";
        QTest::newRow("doubled separator") << "Road\\\\Road003.wav"
                                           << "Road/Road003.wav";
        QTest::newRow("missing file") << "Bathroom\\Bath999.wav"
                                      << "";
        QTest::newRow("a folder is no file") << "Bathroom"
                                             << "";
        QTest::newRow("parent segment") << "..\\secret.wav"
                                        << "";
        // One `..` leaves Road and the second leaves `root`, so this resolves to `dir/secret.wav`.
        QTest::newRow("parent inside") << "Road\\..\\..\\secret.wav"
                                       << "";
        // A real file given by absolute path is still refused, because it lies outside `root`.
        QTest::newRow("absolute") << QString(dir.path() + "/secret.wav") << "";
        QTest::newRow("leading backslash") << "\\Blank.wav"
                                           << "";
        QTest::newRow("drive letter") << "C:Blank.wav"
                                      << "";
        QTest::newRow("link to a file outside") << "Leak.wav"
                                                << "";
        QTest::newRow("through a linked folder outside") << "Outside\\secret.wav"
                                                         << "";
        // The expected path is the link's own name, not its target `Blank.wav`.
        QTest::newRow("link that stays inside") << "Road\\Alias.wav"
                                                << "Road/Alias.wav";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findsNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString found = AssetFinder(root).find(name);
        // For example, "bathroom\\BATH105.WAV" must come back as `root` + "/Bathroom/Bath105.wav":
        // the stored case, with forward slashes.
        QCOMPARE(found, expected.isEmpty() ? QString() : root + "/" + expected);
    }

    void contentLiesBesideTheProgramOrInstalled_data() {
        QTest::addColumn<QStringList>("folders"); // made below a fresh root
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build: beside the program")
            << QStringList{"build/Sounds", "build/Pictures"} << "build"
            << "build/";
        QTest::newRow("installed: share/wortblick")
            << QStringList{"usr/bin", "usr/share/wortblick/Sounds", "usr/share/wortblick/Pictures"}
            << "usr/bin"
            << "usr/share/wortblick/";
        // Only Pictures lies beside the program, yet that folder still wins over the installed
        // one.
        QTest::newRow("beside wins over installed")
            << QStringList{"usr/bin/Pictures", "usr/share/wortblick/Pictures"} << "usr/bin"
            << "usr/bin/";
        // With no content anywhere, the folder beside the program is still the answer.
        QTest::newRow("none: beside, where it is missing") << QStringList{"usr/bin"} << "usr/bin"
                                                           << "usr/bin/";
    }
    void contentLiesBesideTheProgramOrInstalled() {
        QFETCH(QStringList, folders);
        QFETCH(QString, programDir);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        // `filePath` keeps the trailing slash of "build/", so the result must end in one too.
        QCOMPARE(contentFolder(root.filePath(programDir)), root.filePath(expected));
    }

    void picturesFallBackToOtherExtensions() {
        const QString pictures = dir.path() + "/Pictures";
        QDir().mkpath(pictures + "/Bathroom");
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(pictures + "/Bathroom/Background.png"));
        touch(pictures + "/Broken/Background.bmp"); // unreadable

        PictureLoader loader{AssetFinder(pictures)};
        // The `.bmp` asked for is not there, so the stored `.png` of the same stem is loaded.
        QCOMPARE(loader.load("Bathroom\\Background.bmp").size(), QSize(4, 3));
        // Lower case and no extension still reach `Bathroom/Background.png`.
        QCOMPARE(loader.load("bathroom/background").size(), QSize(4, 3));
        QVERIFY(loader.load("Kitchen\\Background.jpg").isNull());
        // The file is found under the asked name, but its one byte is no picture, so the result is
        // null.
        QVERIFY(loader.load("Broken\\Background.bmp").isNull());
    }

    // Larger than the limit, or no plain file, a picture is damaged before any of it is read.
    void picturesBeyondTheLimitsAreDamaged_data() {
        QTest::addColumn<QSize>("size"); // empty: a named pipe under the picture's name
        QTest::addColumn<bool>("shown");
        // A side exactly at `MaxPictureSide` is shown; one pixel more in either direction is
        // refused.
        QTest::newRow("at the limit") << QSize(PictureLoader::MaxPictureSide, 2) << true;
        QTest::newRow("one wider") << QSize(PictureLoader::MaxPictureSide + 1, 2) << false;
        QTest::newRow("one higher") << QSize(2, PictureLoader::MaxPictureSide + 1) << false;
        QTest::newRow("a named pipe") << QSize() << false;
    }
    void picturesBeyondTheLimitsAreDamaged() {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        QTemporaryDir pictures;
        const QString file = pictures.filePath("Wide/Background.png");
        QDir().mkpath(QFileInfo(file).path());
        if (size.isEmpty()) {
            // Opening a named pipe for reading would block until a writer appears, so the loader
            // must turn it down without reading it; `mkfifo` returns 0 on success.
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(image.save(file));
        }
        PictureLoader loader{AssetFinder(pictures.path())};
        // The `.bmp` name reaches the saved `.png` through the extension fallback.
        QCOMPARE(loader.load("Wide\\Background.bmp").isNull(), !shown);
        // `expandedTo` makes the box at least 8000 by 8000, also for the empty `QSize()`, so only
        // the picture's own size decides.
        QCOMPARE(loader.scaled("Wide\\Background.bmp", size.expandedTo({8000, 8000}), 1).isNull(),
                 !shown);
    }

    void languageStoreKeepsOnlyValidValues() {
        const QString file = dir.path() + "/settings.ini";
        SettingsLanguageStore store(file);
        // -1 means no choice, which is what a file that does not exist yet gives.
        QCOMPARE(store.read(), -1);
        QVERIFY(store.write(4));
        // A fresh store on the same file reads 4, so the value was written to disk and not only
        // kept in memory.
        QCOMPARE(SettingsLanguageStore(file).read(), 4);
        QVERIFY(store.write(7));
        // 7 is written successfully but is read back as -1.
        QCOMPARE(SettingsLanguageStore(file).read(), -1); // out of range counts as none
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is replaced with a key whose value is not a number.
            f.write("[General]\nLanguageIndex=abc\n");
        }
        QCOMPARE(SettingsLanguageStore(file).read(), -1);
    }

    // A settings file that is no plain file of a few lines is damaged: nothing is read from
    // it, and the next choice replaces it.
    void languageStoreTakesADamagedFileForNone_data() {
        QTest::addColumn<QByteArray>("content"); // empty: a named pipe
        QByteArray oversized = "[General]\nLanguageIndex=1\n";
        // The valid line followed by `MaxFileBytes` semicolons pushes the file past the limit,
        // even though its key could be read.
        oversized += QByteArray(SettingsLanguageStore::MaxFileBytes, ';');
        QTest::newRow("oversized") << oversized;
        QTest::newRow("a named pipe") << QByteArray();
    }
    void languageStoreTakesADamagedFileForNone() {
        QFETCH(QByteArray, content);
        QTemporaryDir home;
        const QString file = home.filePath("settings.ini");
        if (content.isEmpty()) {
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        SettingsLanguageStore store(file);
        // -1 here shows that not even the valid `LanguageIndex=1` was taken from the damaged file.
        QCOMPARE(store.read(), -1);
        QVERIFY(store.write(3));
        QCOMPARE(SettingsLanguageStore(file).read(), 3);
        // The write has replaced the pipe or oversized file with a small plain file.
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(QFileInfo(file).size() < 100);
    }

    void languageStoreReportsFailedWrite() {
        // A settings file inside a path that is a regular file cannot be written.
        touch(dir.path() + "/notAFolder");
        SettingsLanguageStore store(dir.path() + "/notAFolder/settings.ini");
        QVERIFY(!store.write(1));
        // A failed write leaves nothing to read, so the store still reports no choice.
        QCOMPARE(store.read(), -1);
    }
};

QTEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
