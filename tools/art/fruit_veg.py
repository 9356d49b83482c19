#!/usr/bin/env python3
"""Draws the fruit and vegetables that the emoji set lacks (or shows as something
else) as SVG files in assets/art/, each standing on the bottom edge.

Run it from the repository root: python3 tools/art/fruit_veg.py
"""
import math

from drawing import svg as drawing, write_all


def svg(width, height, body):
    return drawing(width, height, body, stroke_width=3)


def berry(cx, cy, r, fill, seed):
    """A raspberry: a cone of little round drupelets."""
    s = f'<path d="M{cx - r} {cy - r * 0.4} Q{cx} {cy - r * 1.3} {cx + r} {cy - r * 0.4} Q{cx + r * 0.8} {cy + r * 1.1} {cx} {cy + r * 1.2} Q{cx - r * 0.8} {cy + r * 1.1} {cx - r} {cy - r * 0.4} Z" fill="{fill}"/>'
    for row, (dy, n) in enumerate([(-0.35, 4), (0.15, 4), (0.6, 3), (0.98, 2)]):
        for k in range(n):
            x = cx + (k - (n - 1) / 2) * r * 0.42
            s += f'<circle cx="{x:.1f}" cy="{cy + dy * r:.1f}" r="{r * 0.19:.1f}" fill="{seed}" stroke-width="1.5"/>'
    s += f'<path d="M{cx - r * 0.5} {cy - r * 0.75} L{cx} {cy - r * 0.95} L{cx + r * 0.5} {cy - r * 0.75} L{cx} {cy - r * 1.25} Z" fill="#5fae3c" stroke-width="2"/>'
    return s


def raspberries():
    # The lower berry hangs below 120: the drawing is taller to hold it.
    return svg(160, 127, berry(44, 70, 34, "#d8315b", "#e9557a") + berry(116, 70, 34, "#d8315b", "#e9557a")
               + berry(80, 82, 34, "#c4244c", "#e0466d"))


def plum():
    return svg(110, 120, '<path d="M54 22 Q98 24 100 68 Q100 114 56 114 Q10 114 10 70 Q10 24 54 22 Z" fill="#6a3a8c"/>'
               '<path d="M54 26 Q44 70 56 112" fill="none" stroke="#4d2868" stroke-width="3"/>'
               '<ellipse cx="78" cy="54" rx="8" ry="14" fill="#9c6cc0" stroke="none" transform="rotate(-20 78 54)"/>'
               '<path d="M54 24 Q56 10 66 4" fill="none" stroke-width="5"/>'
               '<path d="M60 14 Q80 0 96 10 Q80 22 60 14 Z" fill="#5fae3c"/>')


def grapefruit():
    """A whole grapefruit with a halved one in front showing the pink inside."""
    seg = "".join(
        f'<path d="M120 96 L{120 + 40 * math.cos(a):.1f} {96 + 26 * math.sin(a):.1f}" stroke="#f7d0c0" stroke-width="3"/>'
        for a in [k * math.pi / 4 for k in range(8)])
    return svg(180, 130, '<circle cx="64" cy="66" r="58" fill="#f6c74a"/>'
               '<ellipse cx="46" cy="44" rx="12" ry="8" fill="#fde08a" stroke="none"/>'
               '<ellipse cx="120" cy="100" rx="56" ry="28" fill="#f6c74a"/>'
               '<ellipse cx="120" cy="96" rx="50" ry="32" fill="#fff2d8"/>'
               '<ellipse cx="120" cy="96" rx="44" ry="28" fill="#f06a6a"/>' + seg)


def lettuce():
    """A round head of lettuce with ruffled outer leaves."""
    ruffle = "".join(f'<circle cx="{80 + 62 * math.cos(t):.1f}" cy="{70 + 50 * math.sin(t):.1f}" r="16" fill="#8fcf5c"/>'
                     for t in [math.pi * (0.95 + k * 0.1) for k in range(12)])
    return svg(160, 124, ruffle + '<ellipse cx="80" cy="76" rx="66" ry="46" fill="#8fcf5c"/>'
               '<path d="M24 96 Q20 52 56 40 Q60 80 48 118 Z M136 96 Q140 52 104 40 Q100 80 112 118 Z" fill="#a6dc70"/>'
               '<path d="M48 112 Q50 50 80 34 Q110 50 112 112 Q80 124 48 112 Z" fill="#c4eb90"/>'
               '<path d="M80 40 V116 M80 70 L64 58 M80 86 L96 72" fill="none" stroke="#8fbf5c" stroke-width="3"/>')


def beetroot():
    return svg(110, 170, '<path d="M50 72 Q30 30 20 4 M56 72 Q56 30 58 2 M62 72 Q80 30 94 8" fill="none" stroke="#b22a4a" stroke-width="5"/>'
               '<path d="M20 4 Q4 24 22 40 Q36 22 20 4 Z M58 2 Q44 22 58 40 Q72 22 58 2 Z M94 8 Q76 22 88 42 Q104 28 94 8 Z" fill="#4f9a3a"/>'
               '<path d="M56 70 Q100 74 98 116 Q94 146 60 150 L56 168 L52 150 Q16 146 14 114 Q14 74 56 70 Z" fill="#8e1f45"/>'
               '<ellipse cx="76" cy="98" rx="8" ry="14" fill="#b8406a" stroke="none"/>')


def cauliflower():
    florets = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fbf6e4"/>' for x, y, r in
                      [(60, 54, 20), (84, 46, 22), (108, 52, 20), (72, 70, 20), (98, 70, 20), (86, 60, 16)])
    return svg(170, 130, '<path d="M84 124 Q20 120 6 70 Q40 70 60 90 Z" fill="#5fae3c"/>'
               '<path d="M86 124 Q150 120 164 70 Q130 70 110 90 Z" fill="#5fae3c"/>'
               + florets + '<path d="M84 124 Q40 116 30 92 Q60 90 84 110 Q108 90 140 92 Q130 116 84 124 Z" fill="#79c04e"/>'
               '<path d="M84 122 V108 M58 104 L70 112 M110 104 L98 112" fill="none" stroke="#4f9a3a"/>')


def cabbage():
    """A firm round cabbage: blue-green leaves wrapped tight around the head."""
    return svg(140, 130, '<circle cx="70" cy="70" r="58" fill="#6fa878"/>'
               '<path d="M22 100 Q10 50 52 20 Q40 70 54 124 Z" fill="#85bd8a"/>'
               '<path d="M118 100 Q130 50 88 20 Q100 70 86 124 Z" fill="#85bd8a"/>'
               '<circle cx="70" cy="62" r="30" fill="#b7dcae"/>'
               '<path d="M46 60 Q70 30 94 60 M52 76 Q70 56 88 76" fill="none" stroke="#8fc28a" stroke-width="3"/>'
               '<path d="M70 92 V124 M40 40 Q60 60 62 100 M100 40 Q80 60 78 100" fill="none" stroke="#4f8a5a" stroke-width="2.5"/>')


def celery():
    stalks = "".join(f'<path d="M{x} 196 Q{x + b} 110 {x + 2 * b} 50 L{x + 2 * b + 14} 52 Q{x + b + 14} 110 {x + 16} 196 Z" fill="{c}"/>'
                     for x, b, c in [(40, -6, "#a8d878"), (56, 0, "#bfe391"), (72, 6, "#a8d878")])
    leaves = "".join(f'<path d="M{x} {y} q-16 -24 2 -40 q18 14 -2 40 Z" fill="#5fae3c"/>' for x, y in
                     [(30, 58), (46, 46), (62, 40), (78, 44), (92, 52), (54, 30), (74, 26)])
    # The tallest leaves reach above the stalks' tops: the drawing starts higher to hold them.
    return svg(130, 218, f'<g transform="translate(0 18)">{leaves + stalks}</g>')


def leek():
    return svg(90, 220, '<path d="M34 120 L20 10 L36 8 L44 110 Z M50 110 L60 4 L76 8 L62 120 Z M40 110 L44 2 L54 2 L52 110 Z" fill="#3f8a2a"/>'
               '<rect x="30" y="96" width="34" height="110" rx="14" fill="#f4f7e6"/>'
               '<path d="M30 110 Q47 96 64 110 L64 136 Q47 124 30 136 Z" fill="#b8dc8a" stroke="none"/>'
               '<path d="M36 206 l-6 12 M46 206 l0 12 M56 206 l6 12" fill="none" stroke-width="2"/>')


def champignons():
    def cap(x, y, s):
        return (f'<path d="M{x - 10 * s} {y} L{x - 8 * s} {y + 26 * s} Q{x} {y + 30 * s} {x + 8 * s} {y + 26 * s} L{x + 10 * s} {y} Z" fill="#efe6d6"/>'
                f'<path d="M{x - 30 * s} {y + 4 * s} Q{x - 30 * s} {y - 30 * s} {x} {y - 30 * s} Q{x + 30 * s} {y - 30 * s} {x + 30 * s} {y + 4 * s} Q{x} {y + 10 * s} {x - 30 * s} {y + 4 * s} Z" fill="#f7f2ea"/>'
                f'<ellipse cx="{x - 10 * s}" cy="{y - 16 * s}" rx="{7 * s}" ry="{4 * s}" fill="#fff" stroke="none"/>')
    # The big middle mushroom's stalk reaches below 110: the drawing is taller to hold it.
    return svg(170, 117, cap(40, 66, 1.1) + cap(126, 70, 1.0) + cap(84, 78, 1.25))


def bananas():
    """A hand of three yellow bananas joined at the stalk."""
    fingers = "".join(
        f'<path d="M22 {y} Q80 {y + 56} 150 {y - 18} Q158 {y - 24} 152 {y - 30} Q84 {y + 26} 30 {y - 14} Z" fill="{c}"/>'
        for y, c in [(44, "#f2c52e"), (64, "#f7d13a"), (84, "#f9dc5c")])
    return svg(160, 140, fingers + '<path d="M8 24 L30 34 L28 84 L14 86 Z" fill="#8a6a3a"/>'
               '<path d="M150 14 l6 -4 M152 34 l6 -4 M152 54 l6 -4" stroke-width="6"/>')


def main():
    write_all({
        "fruit-raspberries": raspberries(),
        "fruit-plum": plum(),
        "fruit-grapefruit": grapefruit(),
        "fruit-bananas": bananas(),
        "veg-lettuce": lettuce(),
        "veg-beetroot": beetroot(),
        "veg-cauliflower": cauliflower(),
        "veg-cabbage": cabbage(),
        "veg-celery": celery(),
        "veg-leek": leek(),
        "veg-champignons": champignons(),
    })


if __name__ == "__main__":
    main()
