#pragma once

#include <QWidget>

namespace wortblick {

// The picture behind the title screen: an evening sky over green hills, and an open picture
// book whose pages hold a few of the things the pupil will learn to name.
class TitleArtwork : public QWidget {
    Q_OBJECT
  public:
    explicit TitleArtwork(QWidget* parent) : QWidget(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace wortblick
