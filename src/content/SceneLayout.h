#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace wortblick {

// The geometry of a topic's scene, read from its scene file (docs/scene-format.md). All places
// and sizes are in twips over the scene picture area, whose top left corner is 0, 0.

enum class FrameShape { Rect, Rounded, Oval };
enum class ArrowDirection { Up, Down, Left, Right };

// A click region: index as in the topic's word table; later regions lie on top. The rect is the
// region's box (where its label and marks go); a region with an outline is pointed at inside
// the outline only: inside an odd number of its polygons, so a polygon within another is a hole.
using ScenePolygon = QList<QPoint>; // corners in twips; the last joins the first

struct SceneRegion {
    int index = 0;
    QRect rect;
    QList<ScenePolygon> outline; // empty: the rect is the click area
    QRect outlineBox;            // the bounding box of the outline, to pass most points by quickly

    bool contains(QPoint twips) const;
};

// A mark frame (Shape2 of a framed region) or a sentence frame (Shape1 of a sentence number).
struct SceneFrame {
    int index = 0;
    QRect rect;
    FrameShape shape = FrameShape::Rect;
    quint32 rgb = 0; // 0xRRGGBB
};

// The arrow mark of an arrow region: its tip lies at `at` and it points in `direction`.
// The arrow picture is a square of ArrowSize twips whose tip touches `at`.
struct SceneArrow {
    int index = 0;
    QPoint at;
    ArrowDirection direction = ArrowDirection::Down;
    static constexpr int ArrowSize = 450;
    QRect box() const;
};

// A further control of a single topic (a sign, a person label, an overlay picture...). Which
// fields are used depends on the control: an index for control arrays, a text for labels, a
// picture name below the Pictures folder for picture boxes.
struct SceneControl {
    QString name;
    int index = -1; // -1 for a control that is not part of an array
    QRect rect;
    QString text;
    QString picture;
};

struct SceneLayout {
    QSize picture;              // the scene picture area; empty for a topic without a scene file
    QList<SceneRegion> regions; // in z-order: later ones lie on top
    QList<SceneFrame> frames;   // Shape2, by region index
    QList<SceneFrame> sentenceFrames; // Shape1, by sentence number
    QList<SceneArrow> arrows;         // by region index
    QList<SceneControl> controls;

    bool isEmpty() const { return picture.isEmpty(); }
    // The topmost region that contains the point (twips), or -1.
    int regionAt(QPoint twips) const;
    const SceneFrame* frame(int index) const;
    const SceneFrame* sentenceFrame(int number) const;
    const SceneArrow* arrow(int index) const;
    // The control of that name and index (-1 for a single control), or nullptr.
    const SceneControl* control(const QString& name, int index = -1) const;
};

// Whether two edges of a closed polygon cross or overlap. Edges may meet at a common corner
// (as where a traced outline passes the same point twice), but not cross there.
bool polygonCrossesItself(const ScenePolygon& polygon);

// Whether the point lies inside the polygon (an edge's left or top side counts as inside).
bool polygonContains(const ScenePolygon& polygon, QPoint point);

// Reads the geometry from a scene file's text; nullopt with a message for a malformed file
// (with its line and column where the fault can be pointed at).
std::optional<SceneLayout> parseSceneLayout(const QByteArray& json, QString* error = nullptr);

// The scene of a topic screen by its form name ("Bathroom"), from the scene files built into
// the program. A topic without a scene file gives an empty layout.
SceneLayout sceneLayout(const QString& form);

// The scene picture area of a topic screen in twips: its scene's, else the common size.
QSize scenePictureArea(const SceneLayout& scene);

} // namespace wortblick
