#pragma once

#include "LanguageStore.h"
#include "PictureLoader.h"
#include "Platform.h"
#include "QtSoundPlayer.h"
#include "RealClock.h"

#include <malloc.h>

namespace wortblick {

// The machine the program really runs on: the event loop's clock, Qt Multimedia, the
// Sounds and Pictures folders beside the program, the language in the user's settings.
struct RealPlatform {
    explicit RealPlatform(const QString& appDir)
        : sound(AssetFinder(appDir + "Sounds")), pictures(AssetFinder(appDir + "Pictures")) {
        // Blocks of a megabyte and more (decoded pictures) go back to the system when freed,
        // rather than staying in the heap of the thread that decoded them.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
    }

    RealClock clock;
    QtSoundPlayer sound;
    PictureLoader pictures;
    SettingsLanguageStore languageStore;
    Platform platform{clock, sound, pictures, languageStore};
};

} // namespace wortblick
