#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QWidget;

namespace wortblick {

class ClickLabel;
class PictureBox;
class PictureLoader;
struct SceneLayout;
struct TopicInfo;

// What a topic screen lays over its scene picture, built from the topic's scene: the click
// regions ClickFrame(i) (transparent, later ones on top), the marks of the framed and arrow
// regions (Shape2(i), Arrow(i)), the sentence frames Shape1(n), the sentence panel Picture2
// with Picture3 of the picture-style topics and the overlay pictures shown with single
// sentences. Everything but the regions starts hidden.
class SceneMarks {
  public:
    SceneMarks(PictureBox& picture1, const SceneLayout& layout, const TopicInfo& topic,
               const PictureLoader& pictures);

    // In z-order, bottom first.
    const QList<ClickLabel*>& clickFrames() const { return clickFrames_; }
    ClickLabel* clickFrame(int region) const { return clickFrameByIndex_.value(region); }
    QWidget* shape2(int region) const { return shape2_.value(region); }
    QWidget* arrow(int region) const { return arrows_.value(region); }
    QWidget* shape1(int sentence) const { return shape1_.value(sentence); }
    PictureBox* picture2() const { return picture2_; }
    PictureBox* picture3() const { return picture3_; }
    QWidget* overlay(const QString& control) const { return overlays_.value(control); }

    // Shows or hides the mark of a region: its frame or its arrow, as the catalogue says; a
    // region with neither is never marked.
    void setMarkVisible(int region, bool visible);
    // What the mode switch hides: marks, sentence frames, the panel and the overlays.
    void hideAll();

  private:
    const TopicInfo& topic_;
    QList<ClickLabel*> clickFrames_;
    QMap<int, ClickLabel*> clickFrameByIndex_;
    QMap<int, QWidget*> shape2_;
    QMap<int, QWidget*> arrows_;
    QMap<int, QWidget*> shape1_;
    PictureBox* picture2_ = nullptr;
    PictureBox* picture3_ = nullptr;
    QMap<QString, QWidget*> overlays_;
};

} // namespace wortblick
