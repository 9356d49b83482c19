// Measures a Sounds folder, old (22050 Hz WAV) or new (Ogg Opus): the loudness of every sound
// the manifest names, and the spread over the speech; or decodes named sounds to WAV files
// for the recording matcher, which reads no Opus.
//
//   wortblick_sounds loudness SOUNDS_DIR MANIFEST.tsv
//   wortblick_sounds decode SOUNDS_DIR OUT_DIR NAME...
#include "platform/SoundFinder.h"
#include "speech/Loudness.h"
#include "speech/Opus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cmath>

using namespace wortblick;

namespace {

Wav read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Wav{0, {}};
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("RIFF") ? Wav::parse(bytes) : opus::decode(bytes);
}

int loudness(const QString& soundsDir, const QString& manifest) {
    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const SoundFinder sounds{AssetFinder(soundsDir)};
    QList<double> speech;
    QStringList others;
    while (!file.atEnd()) {
        const QStringList f = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
        if (f.size() != 4 || f[1] == "silence")
            continue;
        const Loudness l = measureLoudness(read(sounds.find(f[0])));
        if (f[1] == "speech")
            speech << l.lufs;
        else
            others << QStringLiteral("%1 %2 LUFS (%3 dBTP)")
                          .arg(f[0])
                          .arg(l.lufs, 0, 'f', 1)
                          .arg(l.truePeakDb, 0, 'f', 1);
    }
    if (speech.isEmpty())
        return 1;
    std::sort(speech.begin(), speech.end());
    double sum = 0, squares = 0;
    for (double v : speech)
        sum += v;
    const double mean = sum / speech.size();
    for (double v : speech)
        squares += (v - mean) * (v - mean);
    QTextStream out(stdout);
    out << QStringLiteral("speech loudness over %1 files: median %2 LUFS, from %3 to %4 "
                          "(spread %5 LU, SD %6 LU)\n")
               .arg(speech.size())
               .arg(speech[speech.size() / 2], 0, 'f', 1)
               .arg(speech.first(), 0, 'f', 1)
               .arg(speech.last(), 0, 'f', 1)
               .arg(speech.last() - speech.first(), 0, 'f', 2)
               .arg(std::sqrt(squares / speech.size()), 0, 'f', 2);
    for (const QString& line : others)
        out << "  " << line << "\n";
    return 0;
}

int decode(const QString& soundsDir, const QString& outDir, const QStringList& names) {
    const SoundFinder sounds{AssetFinder(soundsDir)};
    int failures = 0;
    for (const QString& name : names) {
        const Wav wav = read(sounds.find(name));
        const QString path = QDir(outDir).filePath(QString(name).replace('\\', '/'));
        QDir().mkpath(QFileInfo(path).path());
        if (wav.rate == 0 || !wav.save(path))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "loudness")
        return loudness(args[2], args[3]);
    if (args.size() >= 4 && args[1] == "decode")
        return decode(args[2], args[3], args.mid(4));
    QTextStream(stderr) << "usage: wortblick_sounds loudness SOUNDS_DIR MANIFEST | decode "
                           "SOUNDS_DIR OUT_DIR NAME...\n";
    return 2;
}
