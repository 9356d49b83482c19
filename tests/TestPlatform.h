#pragma once

#include "platform/AssetFinder.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/VirtualClock.h"
#include "state/AppState.h"

#include <QTemporaryDir>

namespace wortblick::test {

// The machine of a test: the virtual clock, the recording sound player, an empty Pictures
// folder of its own and the remembered language in memory; and the shared state on it.
struct TestPlatform {
    QTemporaryDir dir;
    VirtualClock clock;
    RecordingSoundPlayer sound{clock};
    PictureLoader pictures{AssetFinder(dir.path())};
    MemoryLanguageStore languageStore;
    Platform platform{clock, sound, pictures, languageStore};
    AppState app{platform};
};

} // namespace wortblick::test
