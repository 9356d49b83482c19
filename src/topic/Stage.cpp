/*
 * Small accessors through which mode code reaches the app clock, the scene's regions, the mode
 * buttons and the sentence label held in the stage's parts; sceneRegion returns the first region
 * with that index, or null.
 */
#include "Stage.h"

#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "state/AppState.h"

#include <QLabel>

namespace wortblick {

Clock& Stage::clock() const {
    return app_->platform.clock;
}

const SceneRegion* Stage::sceneRegion(int index) const {
    for (const SceneRegion& r : parts_.scene->regions)
        if (r.index == index)
            return &r;
    return nullptr;
}

void Stage::setModeButtonEnabled(int mode, bool enabled) const {
    parts_.modeButtons[mode]->setEnabled(enabled);
}

void Stage::hideLabel() const {
    parts_.label->setText({});
    parts_.label->hide();
}

} // namespace wortblick
