#pragma once

#include <QString>

// Number words from twenty to ninety-nine, cardinal or ordinal ("einundsiebzig",
// "vierundzwanzigsten", "vierzig"), spoken as they are said rather than as espeak-ng joins
// their parts: the "und" inside is always [ʊnt] (espeak-ng voices it before "siebzig" and
// "dreißig"), "vierzig" starts with [f] after "und" and has a short i, and the ones carry the
// stress.
namespace numberwords {

// The phonemes ([[...]]) of one number word of that kind, any letter case; empty for any
// other word.
QString phonemes(const QString& word);

// The text with every such number word replaced by its phonemes.
QString spoken(const QString& text);

} // namespace numberwords
