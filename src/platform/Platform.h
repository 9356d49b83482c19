#pragma once

#include "Clock.h"
#include "LanguageStore.h"
#include "PictureLoader.h"
#include "SoundPlayer.h"

namespace wortblick {

// The machine as the screens see it: time, sound, pictures and the remembered language.
// main() builds the real one; tests build one on the virtual clock and the recording player.
struct Platform {
    Clock& clock;
    SoundPlayer& sound;
    PictureLoader& pictures;
    LanguageStore& languageStore;
};

} // namespace wortblick
