#include "QtSoundOutput.h"

#include <QApplication>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>
#include <functional>
#include <mutex>

namespace wortblick {

namespace {
constexpr int BufferMicroseconds = 25000;
constexpr int TopUpMs = 4;
} // namespace

QAudioFormat SoundOutput::format() {
    QAudioFormat format;
    format.setSampleRate(24000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The samples of the sound that plays, then silence. While the output sleeps, a new sound
// wakes it.
class SampleFeed {
  public:
    void setSamples(const QByteArray& samples) {
        std::lock_guard lock(mutex_);
        samples_ = samples;
        at_ = 0;
        wakeForSound();
    }
    void appendSamples(const QByteArray& samples) {
        std::lock_guard lock(mutex_);
        samples_ += samples;
        wakeForSound();
    }
    // Fills data; true when any of it was sound.
    bool fill(char* data, qsizetype size) {
        std::lock_guard lock(mutex_);
        const qsizetype n = std::min(size, samples_.size() - at_);
        std::memcpy(data, samples_.constData() + at_, size_t(n));
        at_ += n;
        std::memset(data + n, 0, size_t(size - n));
        if (at_ == samples_.size()) {
            samples_ = QByteArray();
            at_ = 0;
        }
        return n > 0;
    }
    // Goes to sleep unless a sound waits; the output's thread calls wake (on any thread) when
    // one comes.
    bool sleep(std::function<void()> wake) {
        std::lock_guard lock(mutex_);
        if (!samples_.isEmpty())
            return false;
        wake_ = std::move(wake);
        asleep_ = true;
        return true;
    }
    void forgetWake() {
        std::lock_guard lock(mutex_);
        wake_ = nullptr;
        asleep_ = false;
    }

  private:
    void wakeForSound() {
        if (asleep_ && wake_ && !samples_.isEmpty()) {
            asleep_ = false;
            wake_();
        }
    }

    std::mutex mutex_;
    QByteArray samples_;
    qsizetype at_ = 0;
    bool asleep_ = false;
    std::function<void()> wake_;
};

namespace {
// Keeps the device's buffer (BufferMicroseconds) full, topped up every TopUpMs: what is queued
// is the delay before a new sound is heard, and what the device plays while this thread waits
// for its next turn. The device starts playing once its buffer was filled. After IdleMs of
// silence the stream is suspended and the timer stopped; a new sound resumes both.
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
        QElapsedTimer silent; // since the last sound was sent
        silent.start();
        QObject waker;
        const auto topUp = [&] {
            const qsizetype wanted = sink.bytesFree() & ~qsizetype(1);
            if (wanted <= 0)
                return;
            chunk.resize(wanted);
            if (feed_->fill(chunk.data(), wanted))
                silent.restart();
            input->write(chunk);
        };
        QObject::connect(&timer, &QTimer::timeout, [&] {
            topUp();
            if (silent.elapsed() < IdleMs)
                return;
            const bool asleep = feed_->sleep([&waker, &sink, &timer, &silent, &topUp] {
                QMetaObject::invokeMethod(
                    &waker,
                    [&] {
                        sink.resume();
                        silent.restart();
                        topUp();
                        timer.start(TopUpMs);
                    },
                    Qt::QueuedConnection);
            });
            if (asleep) {
                timer.stop();
                sink.suspend();
            }
        });
        timer.start(TopUpMs);
        exec();
        feed_->forgetWake();
        sink.stop();
    }

  private:
    static constexpr int IdleMs = QtSoundOutput::IdleMs;
    std::shared_ptr<SampleFeed> feed_;
};
} // namespace

QtSoundOutput::QtSoundOutput()
    : feed_(std::make_shared<SampleFeed>()), thread_(std::make_unique<OutputThread>(feed_)) {
    // How the sound server's mixer shows the program: its name and icon, and the role of a
    // program's own sounds (neither notification events nor a music player). Set before the
    // output thread starts and never changed after, so no thread reads it while it changes.
    qputenv("PULSE_PROP_OVERRIDE", "application.name='Wortblick' "
                                   "application.id='org.wortblick.Wortblick' "
                                   "application.icon_name='org.wortblick.Wortblick' "
                                   "media.role='game'");
    thread_->start(QThread::TimeCriticalPriority);
}

QtSoundOutput::~QtSoundOutput() {
    thread_->quit();
    thread_->wait();
}

void QtSoundOutput::play(const QByteArray& samples) {
    feed_->setSamples(samples);
}

void QtSoundOutput::append(const QByteArray& samples) {
    feed_->appendSamples(samples);
}

void QtSoundOutput::beep() {
    QApplication::beep();
}

} // namespace wortblick
