#include "SceneLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <type_traits>

namespace wortblick {

namespace {

struct Reader {
    QString error;

    bool fail(const QString& what) {
        if (error.isEmpty())
            error = what;
        return false;
    }

    bool readInt(const QJsonValue& v, int& out, const QString& what) {
        if (!v.isDouble() || v.toDouble() != double(v.toInt()))
            return fail(what + ": not a whole number");
        out = v.toInt();
        return true;
    }

    bool readInts(const QJsonValue& v, int count, int* out, const QString& what) {
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != count)
            return fail(what + QString(": expected %1 numbers").arg(count));
        for (int k = 0; k < count; ++k)
            if (!readInt(a[k], out[k], what))
                return false;
        return true;
    }

    bool readRect(const QJsonValue& v, QRect& out, const QString& what) {
        int r[4];
        if (!readInts(v, 4, r, what))
            return false;
        if (r[2] <= 0 || r[3] <= 0)
            return fail(what + ": empty rect");
        out = QRect(r[0], r[1], r[2], r[3]);
        return true;
    }

    bool readFrame(const QJsonObject& o, SceneFrame& f, const QString& what) {
        static const QHash<QString, FrameShape> shapes{{"rect", FrameShape::Rect},
                                                       {"rounded", FrameShape::Rounded},
                                                       {"oval", FrameShape::Oval}};
        if (!readInt(o["i"], f.index, what) || !readRect(o["rect"], f.rect, what))
            return false;
        const QString shape = o["shape"].toString("rect");
        if (!shapes.contains(shape))
            return fail(what + ": unknown shape " + shape);
        f.shape = shapes[shape];
        const QString color = o["color"].toString("#0000FF");
        bool ok = false;
        f.rgb = color.mid(1).toUInt(&ok, 16);
        return (ok && color.size() == 7 && color[0] == '#') || fail(what + ": bad colour " + color);
    }

    bool readArrow(const QJsonObject& o, SceneArrow& a, const QString& what) {
        static const QHash<QString, ArrowDirection> dirs{{"up", ArrowDirection::Up},
                                                         {"down", ArrowDirection::Down},
                                                         {"left", ArrowDirection::Left},
                                                         {"right", ArrowDirection::Right}};
        int at[2];
        if (!readInt(o["i"], a.index, what) || !readInts(o["at"], 2, at, what))
            return false;
        a.at = QPoint(at[0], at[1]);
        const QString dir = o["dir"].toString();
        if (!dirs.contains(dir))
            return fail(what + ": unknown direction " + dir);
        a.direction = dirs[dir];
        return true;
    }

    bool readControl(const QJsonObject& o, SceneControl& c, const QString& what) {
        c.name = o["name"].toString();
        if (c.name.isEmpty())
            return fail(what + ": control without a name");
        if (o.contains("i") && !readInt(o["i"], c.index, what))
            return false;
        c.text = o["text"].toString();
        c.picture = o["picture"].toString();
        return readRect(o["rect"], c.rect, what + " " + c.name);
    }

    // Each index of a list names one thing (a region, its frame, its arrow...): a second entry
    // with the same index would be a second answer to the same question.
    template <typename T> bool checkIndexesUnique(const char* key, const QList<T>& list) {
        QHash<int, qsizetype> seen;
        for (qsizetype k = 0; k < list.size(); ++k) {
            if (const auto first = seen.constFind(list[k].index); first != seen.cend())
                return fail(QString("%1[%2]: index %3 already used by %1[%4]")
                                .arg(key)
                                .arg(k)
                                .arg(list[k].index)
                                .arg(*first));
            seen.insert(list[k].index, k);
        }
        return true;
    }

    template <typename T, typename F>
    bool readList(const QJsonObject& root, const char* key, QList<T>& out, F readOne) {
        const QJsonValue v = root[key];
        if (v.isUndefined())
            return true;
        if (!v.isArray())
            return fail(QString(key) + ": not a list");
        const QJsonArray a = v.toArray();
        for (qsizetype k = 0; k < a.size(); ++k) {
            T item;
            if (!a[k].isObject() ||
                !(this->*readOne)(a[k].toObject(), item, QString("%1[%2]").arg(key).arg(k)))
                return fail(QString("%1[%2]: malformed").arg(key).arg(k));
            out.append(item);
        }
        if constexpr (!std::is_same_v<T, SceneControl>)
            return checkIndexesUnique(key, out);
        return true;
    }

    bool readRegion(const QJsonObject& o, SceneRegion& r, const QString& what) {
        return readInt(o["i"], r.index, what) && readRect(o["rect"], r.rect, what);
    }
};

template <typename T> const T* findIndex(const QList<T>& list, int index) {
    for (const T& item : list)
        if (item.index == index)
            return &item;
    return nullptr;
}

// "line 3, column 14" for an offset into the text.
QString position(const QByteArray& text, qsizetype offset) {
    offset = qBound(qsizetype(0), offset, text.size());
    const qsizetype lineStart = text.lastIndexOf('\n', offset - 1) + 1;
    return QString("line %1, column %2")
        .arg(text.left(offset).count('\n') + 1)
        .arg(QString::fromUtf8(text.mid(lineStart, offset - lineStart)).size() + 1);
}

} // namespace

QRect SceneArrow::box() const {
    const int s = ArrowSize;
    switch (direction) {
    case ArrowDirection::Up:
        return {at.x() - s / 2, at.y(), s, s};
    case ArrowDirection::Down:
        return {at.x() - s / 2, at.y() - s, s, s};
    case ArrowDirection::Left:
        return {at.x(), at.y() - s / 2, s, s};
    case ArrowDirection::Right:
        return {at.x() - s, at.y() - s / 2, s, s};
    }
    return {};
}

int SceneLayout::regionAt(QPoint twips) const {
    for (auto it = regions.rbegin(); it != regions.rend(); ++it)
        if (it->rect.contains(twips))
            return it->index;
    return -1;
}

const SceneFrame* SceneLayout::frame(int index) const {
    return findIndex(frames, index);
}
const SceneFrame* SceneLayout::sentenceFrame(int number) const {
    return findIndex(sentenceFrames, number);
}
const SceneArrow* SceneLayout::arrow(int index) const {
    return findIndex(arrows, index);
}

const SceneControl* SceneLayout::control(const QString& name, int index) const {
    for (const SceneControl& c : controls)
        if (c.name == name && c.index == index)
            return &c;
    return nullptr;
}

std::optional<SceneLayout> parseSceneLayout(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    Reader r;
    SceneLayout s;
    int size[2] = {0, 0};
    if (parseError.error != QJsonParseError::NoError)
        r.fail(position(json, parseError.offset) + ": " + parseError.errorString());
    else if (!doc.isObject())
        r.fail("not a JSON object");
    else if (r.readInts(doc.object()["picture"], 2, size, "picture") &&
             (size[0] <= 0 || size[1] <= 0))
        r.fail("picture: empty size");
    const QJsonObject root = doc.object();
    if (r.error.isEmpty()) {
        s.picture = QSize(size[0], size[1]);
        r.readList(root, "regions", s.regions, &Reader::readRegion) &&
            r.readList(root, "frames", s.frames, &Reader::readFrame) &&
            r.readList(root, "sentenceFrames", s.sentenceFrames, &Reader::readFrame) &&
            r.readList(root, "arrows", s.arrows, &Reader::readArrow) &&
            r.readList(root, "controls", s.controls, &Reader::readControl);
    }
    if (!r.error.isEmpty()) {
        if (error)
            *error = r.error;
        return std::nullopt;
    }
    return s;
}

QSize scenePictureArea(const SceneLayout& scene) {
    // Single topics differ a little from the common size; their scene files say by how much.
    return scene.isEmpty() ? QSize(13935, 9999) : scene.picture;
}

} // namespace wortblick
