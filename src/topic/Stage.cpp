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
    for (const SceneRegion& r : scene_->regions)
        if (r.index == index)
            return &r;
    return nullptr;
}

void Stage::setModeButtonEnabled(int mode, bool enabled) const {
    modeButtons_[mode]->setEnabled(enabled);
}

void Stage::hideLabel() const {
    label_->setText({});
    label_->hide();
}

void Stage::setStageParts(const Parts& parts) {
    scene_ = parts.scene;
    label_ = parts.label;
    marks_ = parts.marks;
    sceneArea_ = parts.sceneArea;
    window_ = parts.window;
    modeButtons_ = parts.modeButtons;
}

} // namespace wortblick
