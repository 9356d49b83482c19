#pragma once

#include "widgets/Widgets.h"

namespace wortblick {

// The index page's content box with its artwork: a sunny meadow with little pictures of the
// three groups of topics beside the columns of titles.
class IndexArtwork : public PictureBox {
    Q_OBJECT
  public:
    IndexArtwork(QWidget* parent, const QColor& background) : PictureBox(parent, background) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace wortblick
