#pragma once

#include "content/SceneLayout.h"

#include <QHash>
#include <QImage>

namespace wortblick::scenes {

// The scene with every click region outlined and labelled with its index and word, and its
// mark frames, arrows and sentence frames drawn: for checking a scene by eye.
QImage reviewSheet(const QImage& background, const SceneLayout& layout,
                   const QHash<int, QString>& words);

} // namespace wortblick::scenes
