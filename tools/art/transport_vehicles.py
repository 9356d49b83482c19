#!/usr/bin/env python3
"""Draws the vehicles of the transport page that the emoji set lacks or shows only
from the front, side view, facing right, wheels on the bottom edge: SVG files in
assets/art/.

Run it from the repository root: python3 tools/art/transport_vehicles.py
"""

from drawing import INK, svg, write_all

FACES = [("#f1c6a0", "#6b4a2e"), ("#8d5a3b", "#2d2a2e"), ("#d9a066", "#c9a227"), ("#f1c6a0", "#b5542e")]


def wheel(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#3b3438"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.45:.1f}" fill="#c9ced3"/>')


def passenger(x, y, k):
    """A head and shoulders seen through a window, its bottom at y."""
    skin, hair = FACES[k % len(FACES)]
    return (f'<path d="M{x - 16} {y} Q{x - 16} {y - 20} {x} {y - 22} Q{x + 16} {y - 20} {x + 16} {y} Z" fill="{["#e2574c", "#4a90d9", "#5fae3c", "#f0b33a"][k % 4]}" stroke-width="2.5"/>'
            f'<circle cx="{x}" cy="{y - 34}" r="13" fill="{skin}" stroke-width="2.5"/>'
            f'<path d="M{x - 13} {y - 36} Q{x - 12} {y - 50} {x} {y - 49} Q{x + 13} {y - 50} {x + 13} {y - 38} Q{x} {y - 44} {x - 13} {y - 36} Z" fill="{hair}" stroke-width="2"/>')


def windows(x0, y, w, h, n, gap, passengers=0, first=0):
    s = ""
    for k in range(n):
        x = x0 + k * (w + gap)
        s += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="#bfe3f5"/>'
        if k < passengers:
            s += passenger(x + w / 2, y + h, k + first)
            s += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="none"/>'
    return s


def bus(passengers=0, door_open=False):
    """A red city bus with a folding door behind the driver."""
    door = ('<rect x="300" y="44" width="40" height="104" fill="#4d4448"/>'
            '<path d="M300 44 L312 44 L312 148 L300 148 Z M340 44 L328 44 L328 148 L340 148 Z" fill="#bfe3f5"/>'
            if door_open else
            '<rect x="300" y="44" width="40" height="104" fill="#bfe3f5"/><path d="M320 44 V148"/>')
    return svg(400, 190, '<path d="M8 30 Q8 14 24 14 H370 Q392 14 394 40 L396 150 Q396 160 386 160 H14 Q8 160 8 150 Z" fill="#e2574c"/>'
               '<rect x="8" y="120" width="388" height="16" fill="#f6f2ec" stroke="none"/>'
               + windows(24, 40, 56, 56, 4, 10, passengers) + door
               + '<path d="M352 40 H388 L392 96 H352 Z" fill="#bfe3f5"/>'
               '<rect x="384" y="126" width="12" height="12" rx="3" fill="#ffd54a"/>'
               '<rect x="150" y="18" width="120" height="18" rx="4" fill="#2d2a2e"/>'
               '<path d="M160 27 H260" stroke="#ffd54a" stroke-width="4"/>'
               + wheel(80, 160, 26) + wheel(330, 160, 26))


def coach():
    """A long touring coach, tall, with a row of tinted windows and a luggage hold."""
    return svg(440, 200, '<path d="M8 40 Q10 16 36 16 H400 Q430 18 434 60 L436 162 Q436 170 426 170 H16 Q8 170 8 160 Z" fill="#4a90d9"/>'
               '<path d="M8 120 H436" stroke="#ffffff" stroke-width="12"/>'
               + windows(30, 34, 52, 60, 6, 8)
               + '<path d="M400 30 Q424 32 428 70 L430 96 H392 V30 Z" fill="#bfe3f5"/>'
               '<rect x="140" y="128" width="70" height="34" rx="4" fill="#3d77b8"/><rect x="220" y="128" width="70" height="34" rx="4" fill="#3d77b8"/>'
               '<rect x="424" y="130" width="12" height="12" rx="3" fill="#ffd54a"/>'
               + wheel(76, 170, 26) + wheel(130, 170, 26) + wheel(366, 170, 26))


def camper():
    """A camper van: a white cab with a living box over it, a side door and windows."""
    return svg(360, 200, '<path d="M10 50 Q10 20 40 20 H260 Q286 20 290 46 L290 70 H10 Z" fill="#f6f2ec"/>'
               '<path d="M10 60 H290 L300 80 Q340 84 350 120 L352 160 Q352 170 342 170 H18 Q10 170 10 160 Z" fill="#f6f2ec"/>'
               '<path d="M10 120 H352" stroke="#f0b33a" stroke-width="12"/><path d="M10 134 H352" stroke="#e2574c" stroke-width="8"/>'
               '<path d="M292 84 L330 86 Q342 96 344 118 H292 Z" fill="#bfe3f5"/>'
               '<rect x="40" y="78" width="70" height="34" rx="6" fill="#bfe3f5"/>'
               '<rect x="130" y="74" width="46" height="86" rx="4" fill="#e9e4dc"/><circle cx="168" cy="120" r="3" fill="' + INK + '"/>'
               '<rect x="196" y="78" width="70" height="34" rx="6" fill="#bfe3f5"/>'
               '<rect x="60" y="30" width="90" height="22" rx="4" fill="#bfe3f5"/>'
               '<rect x="340" y="140" width="12" height="12" rx="3" fill="#ffd54a"/>'
               + wheel(76, 170, 26) + wheel(290, 170, 26))


def moped():
    """A moped: a light bicycle frame with pedals, a small engine and a tank."""
    return svg(240, 170, wheel(50, 126, 40) + wheel(196, 126, 40)
               + '<path d="M50 126 L100 124 L150 60 L196 126 M100 124 L84 64 M150 60 L160 30 L178 26" fill="none" stroke="' + INK + '" stroke-width="12"/>'
               '<path d="M50 126 L100 124 L150 60 L196 126 M100 124 L84 64 M150 60 L160 30 L178 26" fill="none" stroke="#3aa0b8" stroke-width="7"/>'
               '<path d="M66 58 H104 Q108 66 100 68 H70 Q62 66 66 58 Z" fill="#2d2a2e"/>'
               '<rect x="90" y="98" width="44" height="30" rx="8" fill="#9aa3ab"/>'
               '<path d="M104 72 Q130 60 146 66 L134 88 Q112 90 104 72 Z" fill="#3aa0b8"/>'
               '<circle cx="104" cy="130" r="10" fill="#c9ced3"/><path d="M104 130 L120 150 M112 150 H128" stroke-width="4"/>'
               '<path d="M20 96 Q40 80 74 92" fill="none" stroke-width="6"/>')


def train(carriages, body, stripe, passengers=0, underground=False):
    """A locomotive (or the driver's car of an underground train) and carriages."""
    n = carriages + 1
    width = 20 + n * 250
    s = ""
    for k in range(n):
        x = 10 + k * 250
        last = k == n - 1
        nose = (f'<path d="M{x} 20 H{x + 200} Q{x + 238} 22 {x + 244} 80 V150 H{x} Z" fill="{body}"/>'
                f'<path d="M{x + 204} 36 Q{x + 228} 40 {x + 232} 84 H{x + 204} Z" fill="#bfe3f5"/>'
                if last else f'<rect x="{x}" y="20" width="240" height="130" rx="{16 if underground else 10}" fill="{body}"/>')
        s += nose + f'<rect x="{x}" y="104" width="{244 if last else 240}" height="14" fill="{stripe}" stroke="none"/>'
        s += windows(x + 16, 40, 40, 48, 4 if not last else 3, 12, passengers if not last else 0, first=k)
        if not last and underground:
            s += f'<rect x="{x + 212}" y="40" width="22" height="100" fill="#9aa3ab"/>'
        s += wheel(x + 50, 156, 16) + wheel(x + 90, 156, 16) + wheel(x + 150, 156, 16) + wheel(x + 190, 156, 16)
        if k:
            s += f'<rect x="{x - 12}" y="110" width="14" height="12" fill="#4d4448"/>'
    return svg(width, 176, s)


def main():
    write_all({
        "transport-bus": bus(),
        "transport-bus-passengers": bus(passengers=4),
        "transport-bus-door-open": bus(door_open=True),
        "transport-coach": coach(),
        "transport-camper": camper(),
        "transport-moped": moped(),
        "transport-train": train(2, "#3d77b8", "#f0b33a"),
        "transport-train-passengers": train(1, "#3d77b8", "#f0b33a", passengers=4),
        "transport-underground": train(2, "#f6f2ec", "#e2574c", underground=True),
    })


if __name__ == "__main__":
    main()
