#include "QtSoundOutput.h"

#include <QApplication>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <mutex>

namespace wortblick {

namespace {
constexpr int BufferMicroseconds = 25000;
constexpr int TopUpMs = 4;
} // namespace

QAudioFormat SoundOutput::format() {
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray SoundOutput::convert(const QAudioFormat& from, const QByteArray& samples) {
    const QAudioFormat to = format();
    if (from == to)
        return samples;
    const int channels = from.channelCount();
    const int width = from.bytesPerSample();
    if (channels < 1 || width < 1 || from.sampleRate() < 1 ||
        from.sampleFormat() == QAudioFormat::Unknown)
        return {};
    const qsizetype frames = samples.size() / (qsizetype(width) * channels);
    const char* in = samples.constData();
    // One sample from -1 to 1.
    const auto value = [&](const char* at) -> double {
        switch (from.sampleFormat()) {
        case QAudioFormat::UInt8:
            return (double(quint8(*at)) - 128) / 128;
        case QAudioFormat::Int16:
            return qFromLittleEndian<qint16>(at) / 32768.0;
        case QAudioFormat::Int32:
            return qFromLittleEndian<qint32>(at) / 2147483648.0;
        default:
            return double(qFromLittleEndian<float>(at));
        }
    };
    const auto mono = [&](qsizetype frame) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += value(in + (frame * channels + c) * width);
        return sum / channels;
    };
    const double step = double(from.sampleRate()) / to.sampleRate();
    const qsizetype outFrames = frames == 0 ? 0 : qsizetype((frames - 1) / step) + 1;
    QByteArray out(outFrames * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < outFrames; ++i) {
        const double at = i * step;
        const qsizetype left = qsizetype(at);
        const double part = at - double(left);
        double level = mono(left);
        if (part > 0 && left + 1 < frames)
            level += (mono(left + 1) - level) * part;
        const auto sample = qint16(std::clamp(std::round(level * 32768.0), -32768.0, 32767.0));
        qToLittleEndian(sample, out.data() + i * 2);
    }
    return out;
}

// The samples of the sound that plays, then silence, never an end.
class SampleFeed {
  public:
    void setSamples(const QByteArray& samples) {
        std::lock_guard lock(mutex_);
        samples_ = samples;
        at_ = 0;
    }
    void fill(char* data, qsizetype size) {
        std::lock_guard lock(mutex_);
        const qsizetype n = std::min(size, samples_.size() - at_);
        std::memcpy(data, samples_.constData() + at_, size_t(n));
        at_ += n;
        std::memset(data + n, 0, size_t(size - n));
        if (at_ == samples_.size()) {
            samples_ = QByteArray();
            at_ = 0;
        }
    }

  private:
    std::mutex mutex_;
    QByteArray samples_;
    qsizetype at_ = 0;
};

namespace {
// Keeps the device's buffer (BufferMicroseconds) full, topped up every TopUpMs: what is queued
// is the delay before a new sound is heard, and what the device plays while this thread waits
// for its next turn. The device starts playing once its buffer was filled.
class OutputThread : public QThread {
  public:
    explicit OutputThread(std::shared_ptr<SampleFeed> feed) : feed_(std::move(feed)) {}

  protected:
    void run() override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        const QAudioFormat format = SoundOutput::format();
        QAudioSink sink(device, format);
        sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
        QIODevice* input = sink.start();
        if (!input)
            return;
        QByteArray chunk;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qsizetype wanted = sink.bytesFree() & ~qsizetype(1);
            if (wanted <= 0)
                return;
            chunk.resize(wanted);
            feed_->fill(chunk.data(), wanted);
            input->write(chunk);
        });
        timer.start(TopUpMs);
        exec();
        sink.stop();
    }

  private:
    std::shared_ptr<SampleFeed> feed_;
};
} // namespace

QtSoundOutput::QtSoundOutput()
    : feed_(std::make_shared<SampleFeed>()), thread_(std::make_unique<OutputThread>(feed_)) {
    thread_->start(QThread::TimeCriticalPriority);
}

QtSoundOutput::~QtSoundOutput() {
    thread_->quit();
    thread_->wait();
}

void QtSoundOutput::play(const QByteArray& samples) {
    feed_->setSamples(samples);
}

void QtSoundOutput::beep() {
    QApplication::beep();
}

} // namespace wortblick
