// Turns the sound manifest into the Sounds folder: speech with espeak-ng, everything else with
// sox. Only sounds whose file is missing or whose recipe (text, voice, tool settings) changed
// are made again; an index file in the folder remembers the recipe of every file.
//
//   wortblick-speech MANIFEST.tsv PRONUNCIATION.tsv SOUNDS_DIR
#include "Noises.h"
#include "Speaker.h"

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
    QString path; // relative to the Sounds folder, "/" separated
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
        jobs.append({file, f[1], f[2].toInt(), f[3], {}});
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
    // for the song.
    const auto settingsOf = [](const QString& kind) {
        if (kind == "speech")
            return Speaker::settings();
        return kind == "song" ? Speaker::settings() + '|' + noises::songSettings()
                              : noises::settings();
    };

    QList<int> todo;
    QHash<QString, QString> newIndex;
    for (int i = 0; i < jobs.size(); ++i) {
        Job& job = jobs[i];
        const QString what = job.kind + '|' + QString::number(job.maxMs) + '|' +
                             (job.kind == "speech" ? speaker.prepared(job.text) : QString()) + '|' +
                             settingsOf(job.kind);
        job.recipe = QCryptographicHash::hash(what.toUtf8(), QCryptographicHash::Sha1).toHex();
        if (oldIndex.value(job.path) == job.recipe &&
            QFileInfo(soundsDir.filePath(job.path)).isFile())
            newIndex.insert(job.path, job.recipe);
        else
            todo.append(i);
    }

    // Files made by an earlier manifest that no name requests any more.
    QSet<QString> requested;
    for (const Job& job : jobs)
        requested.insert(job.path);
    for (auto it = oldIndex.cbegin(); it != oldIndex.cend(); ++it) {
        if (!requested.contains(it.key()))
            QFile::remove(soundsDir.filePath(it.key()));
    }

    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    QMutex indexLock;
    const int workers = std::max(1, QThread::idealThreadCount());
    std::vector<std::unique_ptr<QThread>> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back(QThread::create([&] {
            for (int n = next++; n < todo.size(); n = next++) {
                const Job& job = jobs[todo[n]];
                const Wav wav = make(job, speaker);
                const QString path = soundsDir.filePath(job.path);
                QDir().mkpath(QFileInfo(path).path());
                if (wav.rate == 0 || (wav.samples.isEmpty() && job.kind != "silence") ||
                    !wav.save(path)) {
                    ++failures;
                    QMutexLocker lock(&indexLock);
                    err << "could not make " << job.path << " (" << job.kind << ")\n";
                    continue;
                }
                QMutexLocker lock(&indexLock);
                newIndex.insert(job.path, job.recipe);
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();

    QSaveFile index(soundsDir.filePath(IndexName));
    if (index.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QStringList keys = newIndex.keys();
        keys.sort();
        for (const QString& key : keys)
            index.write((key + '\t' + newIndex.value(key) + '\n').toUtf8());
        index.commit();
    }
    out << "Sounds: " << todo.size() - failures << " made, " << jobs.size() - todo.size()
        << " up to date, " << failures << " failed, in " << clock.elapsed() / 1000.0 << " s\n";
    return failures == 0 ? 0 : 1;
}
