// Turns the sound manifest into the Sounds folder: speech with espeak-ng, everything else with
// sox, each brought to its loudness and stored as Ogg Opus. Names whose sounds have the same
// recipe (text, voice, tool settings) share one stored file, named after the first of them;
// the folder's index.tsv gives the stored file of every other name. Only sounds whose file is
// missing or whose recipe changed are made again; .speech-index remembers the recipe of every
// stored file. The same manifest always gives the same bytes.
//
//   wortblick-speech MANIFEST.tsv PRONUNCIATION.tsv SOUNDS_DIR
#include "Loudness.h"
#include "Noises.h"
#include "Opus.h"
#include "Speaker.h"
#include "platform/SoundFinder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

const QString IndexName = QStringLiteral(".speech-index");

struct Job {
    QString path;   // the requested name, "/" separated
    QString stored; // the stored file, relative to the Sounds folder
    QString kind;
    int maxMs = 0;
    QString text;
    QString recipe;
};

// The file of a requested name: folders separated by "/". Names that differ only in letter
// case (the program matches without regard to case) share one file.
QString fileOf(const QString& name) {
    return QString(name).replace('\\', '/');
}

bool readManifest(const QString& path, QList<Job>& jobs, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot read " << path << "\n";
        return false;
    }
    QSet<QString> seen;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty())
            continue;
        const QStringList f = line.split('\t');
        if (f.size() != 4) {
            err << "bad manifest line: " << line << "\n";
            return false;
        }
        const QString file = fileOf(f[0]);
        if (seen.contains(file.toLower()))
            continue;
        seen.insert(file.toLower());
        jobs.append({file, {}, f[1], f[2].toInt(), f[3], {}});
    }
    return true;
}

QHash<QString, QString> readIndex(const QString& path) {
    QHash<QString, QString> index;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split('\t');
            if (f.size() == 2)
                index.insert(f[0], f[1]);
        }
    }
    return index;
}

Wav make(const Job& job, const Speaker& speaker) {
    if (job.kind == "speech")
        return speaker.speak(job.text, job.maxMs);
    if (job.kind == "silence")
        return noises::silence();
    if (job.kind == "click")
        return noises::click();
    if (job.kind == "owl")
        return noises::owl();
    if (job.kind == "music")
        return noises::music();
    if (job.kind == "song")
        return noises::song(speaker);
    return Wav{0, {}};
}

double loudnessOf(const QString& kind) {
    if (kind == "music")
        return levels::Music;
    if (kind == "song")
        return levels::Song;
    if (kind == "click")
        return levels::Click;
    if (kind == "owl")
        return levels::Owl;
    return levels::Speech;
}

// The stored file: levelled and encoded, then decoded as the program will and levelled again
// by what the encoding changed, so that the stored sound itself meets the loudness and stays
// below the highest true peak.
QByteArray store(const Wav& wav, const QString& kind) {
    const auto content =
        kind == "music" || kind == "song" ? opus::Content::Music : opus::Content::Speech;
    if (kind == "silence")
        return opus::encode(wav, content);
    const double target = loudnessOf(kind);
    double aim = target;
    double ceiling = levels::MaxTruePeak - 1.0; // of the samples; true peaks lie a little above
    QByteArray bytes;
    for (int round = 0; round < 4; ++round) {
        Wav levelled = wav;
        setLoudness(levelled, aim, ceiling);
        bytes = opus::encode(levelled, content);
        const Loudness heard = measureLoudness(opus::decode(bytes));
        if (heard.truePeakDb <= levels::MaxTruePeak - 0.1 && std::abs(heard.lufs - target) <= 0.15)
            break;
        // The encoding moved the loudness or the peaks: aim again by what it changed.
        aim += target - heard.lufs;
        ceiling -= std::max(0.1, heard.truePeakDb - (levels::MaxTruePeak - 0.2));
    }
    return bytes;
}

QString storedFileOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    return (dot > path.lastIndexOf('/') ? path.left(dot) : path) +
           wortblick::SoundFinder::StoredSuffix;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: " << args.value(0) << " MANIFEST.tsv PRONUNCIATION.tsv SOUNDS_DIR\n";
        return 2;
    }
    QElapsedTimer clock;
    clock.start();

    Speaker speaker;
    QString error;
    if (!speaker.loadPronunciations(args[2], &error)) {
        err << error << "\n";
        return 1;
    }
    QList<Job> jobs;
    if (!readManifest(args[1], jobs, err))
        return 1;

    const QDir soundsDir(args[3]);
    soundsDir.mkpath(".");
    const QHash<QString, QString> oldIndex = readIndex(soundsDir.filePath(IndexName));
    // What shapes each kind of sound: the voice for speech, the sox recipes for the rest, both
    // for the song; the level and the encoding for all.
    const auto settingsOf = [](const QString& kind) {
        QString what = kind == "speech" ? Speaker::settings()
                       : kind == "song" ? Speaker::settings() + '|' + noises::songSettings()
                                        : noises::settings();
        return what +
               QStringLiteral("|%1 LUFS, %2 dBTP|").arg(loudnessOf(kind)).arg(levels::MaxTruePeak) +
               opus::settings();
    };

    // One stored file per recipe, named after the first of its names.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.path < b.path; });
    QHash<QString, QString> storedOfRecipe;
    QList<int> owners; // the jobs that make a stored file
    for (int i = 0; i < jobs.size(); ++i) {
        Job& job = jobs[i];
        const QString what = job.kind + '|' + QString::number(job.maxMs) + '|' +
                             (job.kind == "speech" ? speaker.prepared(job.text) : QString()) + '|' +
                             settingsOf(job.kind);
        job.recipe = QCryptographicHash::hash(what.toUtf8(), QCryptographicHash::Sha1).toHex();
        auto it = storedOfRecipe.find(job.recipe);
        if (it == storedOfRecipe.end()) {
            it = storedOfRecipe.insert(job.recipe, storedFileOf(job.path));
            owners.append(i);
        }
        job.stored = *it;
    }

    QList<int> todo;
    QHash<QString, QString> newIndex; // stored file -> recipe
    for (int i : owners) {
        const Job& job = jobs[i];
        if (oldIndex.value(job.stored) == job.recipe &&
            QFileInfo(soundsDir.filePath(job.stored)).isFile())
            newIndex.insert(job.stored, job.recipe);
        else
            todo.append(i);
    }

    // Files made earlier that no name uses any more.
    QSet<QString> stored(storedOfRecipe.cbegin(), storedOfRecipe.cend());
    for (auto it = oldIndex.cbegin(); it != oldIndex.cend(); ++it) {
        if (!stored.contains(it.key()))
            QFile::remove(soundsDir.filePath(it.key()));
    }

    // The synthesiser carries state from one sound to the next (the phase of its waves, its
    // pitch flutter): the sounds are made one after the other, in the order of their names, so
    // that a clean build always gives the same samples. Levelling and encoding, which depend on
    // nothing but the sound, then run on every core.
    std::vector<Wav> made(size_t(todo.size()));
    for (qsizetype n = 0; n < todo.size(); ++n)
        made[size_t(n)] = make(jobs[todo[n]], speaker);
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    QMutex indexLock;
    const int workers = std::max(1, QThread::idealThreadCount());
    std::vector<std::unique_ptr<QThread>> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back(QThread::create([&] {
            for (int n = next++; n < todo.size(); n = next++) {
                const Job& job = jobs[todo[n]];
                const Wav& wav = made[size_t(n)];
                const QByteArray bytes =
                    wav.rate == 0 || (wav.samples.isEmpty() && job.kind != "silence")
                        ? QByteArray()
                        : store(wav, job.kind);
                const QString path = soundsDir.filePath(job.stored);
                QDir().mkpath(QFileInfo(path).path());
                QSaveFile file(path);
                if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
                    file.write(bytes) != bytes.size() || !file.commit()) {
                    ++failures;
                    QMutexLocker lock(&indexLock);
                    err << "could not make " << job.stored << " (" << job.kind << ")\n";
                    continue;
                }
                QMutexLocker lock(&indexLock);
                newIndex.insert(job.stored, job.recipe);
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();

    // Every name whose stored file has another name, in the program's index.
    QByteArray names;
    for (const Job& job : jobs) {
        if (storedFileOf(job.path) != job.stored)
            names +=
                (wortblick::SoundFinder::indexKey(job.path) + '\t' + job.stored + '\n').toUtf8();
    }
    QSaveFile namesFile(soundsDir.filePath(wortblick::SoundFinder::IndexName));
    if (!namesFile.open(QIODevice::WriteOnly) || namesFile.write(names) != names.size() ||
        !namesFile.commit()) {
        err << "could not write " << wortblick::SoundFinder::IndexName << "\n";
        ++failures;
    }

    QSaveFile index(soundsDir.filePath(IndexName));
    if (index.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QStringList keys = newIndex.keys();
        keys.sort();
        for (const QString& key : keys)
            index.write((key + '\t' + newIndex.value(key) + '\n').toUtf8());
        index.commit();
    }
    out << "Sounds: " << todo.size() - failures << " made, " << owners.size() - todo.size()
        << " up to date, " << jobs.size() - owners.size() << " names sharing a file, " << failures
        << " failed, in " << clock.elapsed() / 1000.0 << " s\n";
    return failures == 0 ? 0 : 1;
}
