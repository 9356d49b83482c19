#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// 16-bit mono PCM sound, as the speech tool reads and writes it.
struct Wav {
    int rate = 22050;
    QVector<qint16> samples;

    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
    int ms() const { return int(seconds() * 1000.0 + 0.5); }

    // Reads 16-bit PCM (mono, or the first channel); tolerates the open-ended sizes of a
    // header written to a pipe. An empty result (rate 0) for anything else.
    static Wav parse(const QByteArray& bytes);
    static Wav load(const QString& path);
    QByteArray bytes() const;
    bool save(const QString& path) const;

    // Cuts the quiet ends, keeping a little air before and after the sound.
    void trimQuiet(int threshold, int leadMs, int tailMs);
    // Scales so that the loudest sample reaches the given fraction of full scale.
    void normalise(double peak);
    void fadeEnds(int inMs, int outMs);
    // Adds other into this sound from the given sample on, growing it as needed.
    void mixIn(const Wav& other, qsizetype at, double gain);
};
