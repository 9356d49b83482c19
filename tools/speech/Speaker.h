#pragma once

#include "Wav.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>

// Speaks German text with espeak-ng and tidies the result: quiet ends cut, level evened out.
class Speaker {
  public:
    // The voice we settled on for children: a clear female variant, a little slower than the
    // default, with short pauses between words.
    static inline const QString Voice = QStringLiteral("de+f3");
    static constexpr int Speed = 140; // words per minute (espeak's default is 175)
    static constexpr int Pitch = 52;
    static constexpr int WordGap = 1;    // extra pause between words, in units of 10 ms
    static constexpr int MaxSpeed = 450; // espeak-ng's fastest

    // Pronunciation fixes: lines "word <TAB> replacement", "#" for comments. A replacement in
    // [[ ]] is espeak phonemes, any other is text.
    bool loadPronunciations(const QString& path, QString* error);

    // The text as espeak gets it, with the fixed words replaced and the number words from
    // twenty to ninety-nine spelled out in phonemes (after the fixes, so that a fix may write
    // a number out).
    QString prepared(const QString& text) const;

    // Speaks the text; when it is longer than maxMs (0: any length), speaks it faster until it
    // fits. An empty sound (rate 0) when espeak-ng fails.
    Wav speak(const QString& text, int maxMs = 0) const;

    // A description of everything that shapes the sound, so that a change remakes it.
    static QString settings();

  private:
    Wav speakOnce(const QString& text, int speed) const;

    QList<QPair<QRegularExpression, QString>> fixes_;
};
