"""Helpers for the scripts that write scene files (assets/scenes/*.json).

A scene script places each object once, with its drawing and its click region side by side, so
the region cannot drift away from what it covers. The file is written with one entry a line,
as the hand-made scene files are.
"""
import json
import pathlib

INK = "#7a5c50"
STROKE = f"stroke='{INK}' stroke-width='26' stroke-linejoin='round' stroke-linecap='round'"
PICTURE = (13935, 9999)


def r(v):
    """A twip value as a whole number."""
    return int(round(v))


def rect(x, y, w, h):
    return [r(x), r(y), r(w), r(h)]


def grow(box, by):
    x, y, w, h = box
    return rect(x - by, y - by, w + 2 * by, h + 2 * by)


class Scene:
    def __init__(self, picture=PICTURE):
        self.picture = list(picture)
        self.regions, self.frames, self.sentence_frames = [], [], []
        self.arrows, self.controls, self.sentence_pictures = [], [], []
        self.defs, self.art = "", []

    # Geometry ---------------------------------------------------------------------------
    def region(self, i, box, note, surface=False):
        entry = {"i": i, "rect": rect(*box), "note": note}
        if surface:
            entry["surface"] = True
        self.regions.append(entry)

    def frame(self, i, box, shape="rect", color="#FF0000"):
        self.frames.append({"i": i, "rect": rect(*box), "shape": shape, "color": color})

    def sentence_frame(self, n, box, shape="rounded", color="#0000FF"):
        self.sentence_frames.append({"i": n, "rect": rect(*box), "shape": shape, "color": color})

    def arrow(self, i, at, direction):
        self.arrows.append({"i": i, "at": [r(at[0]), r(at[1])], "dir": direction})

    def control(self, **fields):
        if "rect" in fields:
            fields["rect"] = rect(*fields["rect"])
        self.controls.append(fields)

    # Drawing ----------------------------------------------------------------------------
    def svg(self, markup):
        self.art.append({"svg": markup})

    def icon(self, name, box, **options):
        self.art.append(icon(name, box, **options))

    def text(self, text, at, size, **options):
        self.art.append({"text": text, "at": [r(at[0]), r(at[1])], "size": size, **options})

    def sentence_picture(self, n, size, art):
        self.sentence_pictures.append({"n": n, "size": list(size), "art": art})

    def write(self, path):
        def lines(items):
            return "[\n" + ",\n".join("    " + json.dumps(x, ensure_ascii=False) for x in items) + "\n  ]"

        parts = [f'  "picture": {json.dumps(self.picture)}', f'  "regions": {lines(self.regions)}']
        if self.frames:
            parts.append(f'  "frames": {lines(sorted(self.frames, key=lambda f: f["i"]))}')
        if self.sentence_frames:
            parts.append(f'  "sentenceFrames": {lines(self.sentence_frames)}')
        if self.arrows:
            parts.append(f'  "arrows": {lines(sorted(self.arrows, key=lambda a: a["i"]))}')
        if self.controls:
            parts.append(f'  "controls": {lines(self.controls)}')
        parts.append(f'  "defs": {json.dumps(self.defs, ensure_ascii=False)}')
        parts.append(f'  "art": {lines(self.art)}')
        if self.sentence_pictures:
            parts.append(f'  "sentencePictures": {lines(self.sentence_pictures)}')
        pathlib.Path(path).write_text("{\n" + ",\n".join(parts) + "\n}\n", encoding="utf-8")


def icon(name, box, **options):
    return {"icon": name, "rect": rect(*box), **options}


def svg(markup):
    return {"svg": markup}


def text(value, at, size, **options):
    return {"text": value, "at": [r(at[0]), r(at[1])], "size": size, **options}


def backdrop(w, h, wall, floor, floor_top=None):
    """A sentence picture's plain room: a wall and a floor band."""
    top = floor_top if floor_top is not None else h * 0.72
    return svg(f"<rect width='{w}' height='{h}' fill='{wall}'/>"
               f"<rect y='{r(top)}' width='{w}' height='{r(h - top)}' fill='{floor}'/>")
