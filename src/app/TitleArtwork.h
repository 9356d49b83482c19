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

  private:
    // The bubble's word comes one frame after the picture: the first text drawn in a run
    // waits for its font to load (about 7 ms here), and the title should not wait for it.
    bool greeting_ = false;
};

} // namespace wortblick
