#pragma once

#include "Wav.h"

#include <QByteArray>

// Ogg Opus, the form the sounds are stored in.
namespace opus {

enum class Content { Speech, Music };

// The sound as an Ogg Opus file (libopusenc): the same bytes for the same sound every time,
// with a fixed stream serial number and no date. Empty on failure.
QByteArray encode(const Wav& wav, Content content);
// The samples of an Ogg Opus file, as the program decodes them (at 24000 Hz).
Wav decode(const QByteArray& bytes);

QString settings();

} // namespace opus
