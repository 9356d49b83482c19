/*
 * Test player that records each requested sound with the clock's time at the call, in call order.
 */
#pragma once

#include "Clock.h"
#include "SoundPlayer.h"

#include <QList>

namespace wortblick {

// For tests: remembers every sound asked for, with the clock's time.
class RecordingSoundPlayer : public SoundPlayer {
  public:
    struct Played {
        qint64 atMs;
        QString name;
        bool operator==(const Played&) const = default;
    };

    explicit RecordingSoundPlayer(const Clock& clock) : clock_(clock) {}
    void play(const QString& name) override { played.append({clock_.nowMs(), name}); }

    QStringList names() const {
        QStringList out;
        for (const auto& p : played)
            out << p.name;
        return out;
    }
    // Gives an empty string when nothing has played, so tests can compare without checking the
    // list first.
    QString last() const { return played.isEmpty() ? QString() : played.last().name; }

    QList<Played> played;

  private:
    const Clock& clock_;
};

} // namespace wortblick
