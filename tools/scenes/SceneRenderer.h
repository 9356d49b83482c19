#pragma once

#include "IconSet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

namespace wortblick {
struct TopicInfo;
}

namespace wortblick::scenes {

// The topic whose screen has that name, or nullptr.
const TopicInfo* topicByForm(const QString& form);

// One picture to make: its name below the Pictures folder (as the program asks for it), its
// size in twips and its art.
struct PictureJob {
    QString name;
    QSize twips;
    QJsonArray art;
};

// Renders the pictures of one scene file: the background, the sentence pictures and the
// pictures of controls (overlays), each as PNG at twice the logical pixel size.
class SceneRenderer {
  public:
    SceneRenderer(const IconSet& icons, QString picturesDir)
        : icons_(icons), picturesDir_(std::move(picturesDir)) {}

    // The pictures of a scene, the scene picture first; `form` names the topic screen.
    static QList<PictureJob> jobs(const QString& form, const QJsonObject& scene, QString* error);
    // The file a picture name is written to: its folders, its stem and ".png".
    QString outputPath(const QString& pictureName) const;
    bool render(const PictureJob& job, const QString& defs, QStringList* problems);

  private:
    const IconSet& icons_;
    QString picturesDir_;
};

inline QSize pixelsOf(QSize twips) {
    return {twips.width() * 2 / 15, twips.height() * 2 / 15};
}

} // namespace wortblick::scenes
