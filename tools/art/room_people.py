#!/usr/bin/env python3
"""Draws the people of the room scenes who turn towards someone, laugh or hold
something, as SVG files in assets/art/. They share the heads and bodies of the
front-facing people of those scenes, so that both kinds stand side by side.

A head can look to the left or right: the eyes, nose and mouth move towards
that side, the ear on that side is hidden and the hair falls further down the
back. Run it from the repository root: python3 tools/art/room_people.py
"""
import pathlib
import re

INK = "#7a5c50"
EYE = "#2d2a2e"
CHEEK = "#f5a0a0"
MOUTH = "#b8484a"


def num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def head(cx, cy, s, face, shade, hair, look=0, mouth="smile", hairstyle="short",
         eyes="open"):
    """A head with its centre at cx, cy, s times the size of the table heads
    (42 wide half-axis). look: -1 left, 0 front, 1 right. mouth: smile, laugh.
    hairstyle: short, plaits. eyes: open, happy (closed laughing arcs)."""
    def p(x, y):
        return f"{num(cx + x * s)} {num(cy + y * s)}"

    out = ""
    if hairstyle == "plaits":
        for side in (-1, 1):
            out += (f'<path d="M{p(side * 38, -21)} Q{p(side * 60, 0)} {p(side * 56, 29.4)} '
                    f'Q{p(side * 44, 21)} {p(side * 34, 4.2)} Z" fill="{hair}"/>')
    if look == 0:
        for side in (-1, 1):
            out += (f'<ellipse cx="{num(cx + side * 41.16 * s)}" cy="{num(cy + 3.36 * s)}" '
                    f'rx="{num(7.56 * s)}" ry="{num(10.92 * s)}" fill="{shade}"/>')
    out += (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(42 * s)}" ry="{num(45.36 * s)}" '
            f'fill="{face}"/>')
    if look:
        # Turned, the nose stands out of the outline on the side the face turns to.
        out += (f'<path d="M{p(look * 40.5, -4)} Q{p(look * 52, 10)} {p(look * 39, 15)} Z" '
                f'fill="{face}"/><path d="M{p(look * 41.5, -2)} L{p(look * 40, 14)}" '
                f'stroke="{face}" stroke-width="{num(4 * s)}"/>')
    out += (f'<path d="M{p(-41.16, -2.1)} Q{p(-42.84, -48.3)} {p(0, -48.3)} Q{p(42.84, -48.3)} '
            f'{p(41.16, -2.1)} Q{p(33.6, -27.3)} {p(14.7, -29.4)} Q{p(0, -18.9)} {p(-21, -26.04)} '
            f'Q{p(-35.7, -21)} {p(-41.16, -2.1)} Z" fill="{hair}"/>')
    if look:
        # The back of the head: hair down to the neck, and the one ear seen, well inside
        # the outline.
        b = -look
        out += (f'<path d="M{p(b * 41.2, -8)} Q{p(b * 43, 18)} {p(b * 34, 32)} '
                f'Q{p(b * 26, 10)} {p(b * 24, -28)} Z" fill="{hair}"/>'
                f'<ellipse cx="{num(cx + b * 25 * s)}" cy="{num(cy + 4 * s)}" rx="{num(6.5 * s)}" '
                f'ry="{num(10 * s)}" fill="{face}"/>'
                f'<path d="M{p(b * 23, -1)} Q{p(b * 28, 4)} {p(b * 23, 9)}" fill="none" '
                f'stroke="{shade}" stroke-width="{num(2.5 * s)}"/>')
    shift = 17 * look
    gap = 15.12 if look == 0 else 12
    for side in (-1, 1):
        ex = shift + side * gap
        far = look != 0 and side == -look
        rx = 3.78 * (0.8 if far else 1)
        if eyes == "happy":
            out += (f'<path d="M{p(ex - 5, 4)} Q{p(ex, -4)} {p(ex + 5, 4)}" fill="none" '
                    f'stroke="{EYE}" stroke-width="{num(2.6 * s)}"/>')
        else:
            out += (f'<ellipse cx="{num(cx + ex * s)}" cy="{num(cy + 2.1 * s)}" rx="{num(rx * s)}" '
                    f'ry="{num(5.46 * s)}" fill="{EYE}" stroke="none"/>')
        if not (look and side == -look):
            cheek = shift + side * (24.36 if look == 0 else 14)
            out += (f'<ellipse cx="{num(cx + cheek * s)}" cy="{num(cy + 15.96 * s)}" '
                    f'rx="{num(6.3 * s)}" ry="{num(3.36 * s)}" fill="{CHEEK}" stroke="none"/>')
    mx = shift * 1.1
    if mouth == "laugh":
        out += (f'<path d="M{p(mx - 14, 16)} Q{p(mx, 18)} {p(mx + 14, 16)} Q{p(mx + 2, 40)} '
                f'{p(mx - 14, 16)} Z" fill="{MOUTH}" stroke-width="{num(2.5 * s)}"/>'
                f'<path d="M{p(mx - 11, 17.5)} Q{p(mx, 19)} {p(mx + 11, 17.5)} L{p(mx + 9, 22)} '
                f'H{num(cx + (mx - 9) * s)} Z" fill="#ffffff" stroke="none"/>')
    else:
        out += (f'<path d="M{p(mx - 10.5, 18.9)} Q{p(mx, 29.4)} {p(mx + 10.5, 18.9)}" '
                f'fill="none" stroke-width="{num(2.5 * s)}"/>')
    return out


def hand(point, skin, r=13.64):
    return f'<circle cx="{num(point[0])}" cy="{num(point[1])}" r="{r}" fill="{skin}"/>'


def sleeve_arm(points, sleeve, skin, r=13.64, width=22, with_hand=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 6}"/>'
            f'<path d="{d}" fill="none" stroke="{sleeve}" stroke-width="{width}"/>'
            + (hand(points[-1], skin, r) if with_hand else ""))


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n'
            f'<g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round" stroke-width="3">\n'
            f'{body}\n</g></svg>\n')


def at_table(shirt, face, shade, hair, look=0, mouth="smile", hairstyle="short", extra="",
             shoulders=0, eyes="open"):
    """A child or grown-up seated behind a table: head, shoulders and arms resting
    on the table edge (the table hides the rest), as the dining room family."""
    w = shoulders
    body = (sleeve_arm([(62 - w, 150), (40 - w, 210), (70, 250)], shirt, face)
            + sleeve_arm([(158 + w, 150), (180 + w, 210), (150, 250)], shirt, face)
            + f'<path d="M{60 - w} 140 Q110 {124 - w} {160 + w} 140 L{168 + w} 270 H{52 - w} Z" '
              f'fill="{shirt}"/>'
            + '<path d="M90 140 Q110 156 130 140" fill="none"/>'
            + f'<rect x="98" y="104" width="24" height="38" fill="{shade}"/>'
            + head(110, 66, 1, face, shade, hair, look, mouth, hairstyle, eyes) + extra)
    return svg(220, 270, body)


def moustache(cx, cy, look, hair):
    x = cx + 16 * look
    return (f'<path d="M{num(x - 14)} {cy + 16} Q{num(x - 7)} {cy + 10} {num(x)} {cy + 14} '
            f'Q{num(x + 7)} {cy + 10} {num(x + 14)} {cy + 16} Q{num(x)} {cy + 22} '
            f'{num(x - 14)} {cy + 16} Z" fill="{hair}" stroke-width="2"/>')


def boy_seated_looking_right():
    """The kitchen boy at the table, turned to his mother on his left."""
    face, shade = "#e8b48a", "#d0956a"
    body = (sleeve_arm([(62, 150), (44, 210), (70, 246)], "#6ab04c", face)
            + sleeve_arm([(158, 150), (176, 210), (150, 246)], "#6ab04c", face)
            + '<path d="M60 140 Q110 124 160 140 L168 258 H52 Z" fill="#6ab04c"/>'
            + '<path d="M90 140 Q110 156 130 140" fill="none"/>'
            + f'<rect x="98" y="104" width="24" height="38" fill="{shade}"/>'
            + head(110, 62, 1, face, shade, "#e0b040", look=1))
    return svg(220, 260, body)


def girl_on_stool_reaching():
    """The kitchen girl sitting on the stool, stretching up to the top of the
    fridge on her right (the left of the picture). The stool is part of the
    drawing so that she sits on its seat: seat top at y 300, feet on the rung."""
    face, shade, dress, hair = "#b97a52", "#9c6240", "#e85a9a", "#2d2a2e"
    stool = ('<path d="M48 310 L32 436 M128 310 L144 436" stroke-width="14"/>'
             '<path d="M48 310 L32 436 M128 310 L144 436" stroke="#d29a62" stroke-width="9"/>'
             '<path d="M42 386 H134" stroke-width="10"/><path d="M42 386 H134" stroke="#b07845" '
             'stroke-width="6"/><rect x="22" y="296" width="132" height="22" rx="10" fill="#e85a4f"/>')
    # Lower legs hang from the front edge of the seat; the feet rest on the rung.
    legs = ""
    for x0, x1 in ((74, 70), (104, 110)):
        d = f"M{x0} 318 L{x1} 380"
        legs += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="26"/>'
                 f'<path d="{d}" fill="none" stroke="{face}" stroke-width="20"/>')
    shoes = ('<path d="M52 372 H84 Q86 392 76 394 H58 Q48 392 52 372 Z" fill="#5aa0d8"/>'
             '<path d="M96 372 H128 Q134 392 124 394 H106 Q94 392 96 372 Z" fill="#5aa0d8"/>')
    # The skirt spreads over the seat and the knees, which point at the viewer.
    dress_body = (f'<path d="M66 150 Q100 136 134 150 L140 250 Q150 296 144 324 '
                  f'Q90 336 36 324 Q30 296 58 250 Z" fill="{dress}"/>'
                  '<path d="M60 252 H138" stroke="#c0407a" stroke-width="4"/>')
    other_arm = sleeve_arm([(132, 160), (148, 214), (128, 262)], dress, face, r=11.16, width=18)
    reach = sleeve_arm([(70, 160), (36, 104), (10, 44)], dress, face, r=11.16, width=18)
    hair_back = (f'<path d="M62 52 Q40 72 44 100 Q56 92 66 76 Z" fill="{hair}"/>'
                 f'<path d="M138 52 Q160 72 156 100 Q144 92 134 76 Z" fill="{hair}"/>')
    neck = f'<rect x="90" y="110" width="20" height="34" fill="{shade}"/>'
    # She looks up at the fridge door she is reaching for.
    face_up = head(100, 72, 40 / 42, face, shade, hair, look=-1)
    return svg(180, 440, stool + legs + shoes + other_arm + dress_body + reach + neck
               + hair_back + face_up)


def milk_jug():
    """The dining room milk jug (as milk-jug.svg), handle at 108 70."""
    return ('<path d="M84 40 Q116 46 108 80 Q104 100 84 100" fill="none" stroke-width="12"/>'
            '<path d="M84 40 Q116 46 108 80 Q104 100 84 100" fill="none" stroke="#ffffff" '
            'stroke-width="7"/><path d="M8 14 L30 24 H84 L92 124 H26 L30 50 Z" fill="#ffffff"/>'
            '<path d="M30 60 H88" stroke="#5aa0d8" stroke-width="6"/>')


def woman_pouring_jug():
    """The dining room mother, laughing, holding the milk jug by its handle and tipping
    it so that its spout (at about 142 190) pours into a cup in front of her."""
    face, shade, dress, hair = "#f1c6a0", "#e0a77e", "#6ab04c", "#2d2a2e"
    grip = (232, 172)
    jug = (f'<g transform="translate({grip[0]} {grip[1]}) rotate(-40) scale(0.8) '
           f'translate(-108 -70)">{milk_jug()}</g>')
    body = (sleeve_arm([(72, 160), (50, 220), (80, 270)], dress, face)
            + '<path d="M70 150 Q120 134 170 150 L178 300 L190 420 H50 L62 300 Z" '
              f'fill="{dress}"/><path d="M66 300 H174" stroke="#4f8a36" stroke-width="6"/>'
            + '<path d="M100 150 Q120 166 140 150" fill="none"/>'
            + sleeve_arm([(166, 160), (218, 226), grip], dress, face, with_hand=False)
            + jug + hand(grip, face)
            + f'<rect x="108" y="112" width="24" height="40" fill="{shade}"/>'
            + f'<path d="M73.8 63.2 Q67.2 124.8 93.6 129.2 H146.4 Q172.8 124.8 166.2 63.2 Z" '
              f'fill="{hair}"/>'
            + head(120, 72, 44 / 42, face, shade, hair, look=1, mouth="laugh"))
    return svg(260, 420, body)


def seated_legs(trousers, shoes, height=330):
    """A child's lap and legs under a desk or table, sitting on a chair: the seat's
    ends show beside the knees and its metal legs beside the shins. 160 wide, the
    table's edge at the top, the floor at the bottom (the pupils' box is 330 high)."""
    knee = round(height * 0.32)
    seat = knee - 10
    sole = height - 4
    chair = (f'<path d="M10 {seat + 20} V{sole} M150 {seat + 20} V{sole}" stroke-width="14"/>'
             f'<path d="M10 {seat + 20} V{sole} M150 {seat + 20} V{sole}" stroke="#7c8a96" '
             f'stroke-width="9"/><rect x="0" y="{seat}" width="160" height="26" rx="8" '
             f'fill="#d29a62"/>')
    lap = (f'<path d="M22 0 H138 L144 {knee - 2} Q80 {knee + 12} 16 {knee - 2} Z" '
           f'fill="{trousers}"/><ellipse cx="52" cy="{knee}" rx="30" ry="20" fill="{trousers}"/>'
           f'<ellipse cx="108" cy="{knee}" rx="30" ry="20" fill="{trousers}"/>')
    shins = ""
    for x0, x1 in ((54, 52), (106, 108)):
        d = f"M{x0} {knee + 12} L{x1} {sole - 32}"
        shins += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="40"/>'
                  f'<path d="{d}" fill="none" stroke="{trousers}" stroke-width="34"/>')
    top = sole - 34
    feet = (f'<path d="M30 {top} H70 Q76 {top + 30} 60 {sole} H32 Q20 {sole - 2} 30 {top} Z" '
            f'fill="{shoes}"/><path d="M90 {top} H130 Q140 {sole - 2} 128 {sole} H100 '
            f'Q84 {top + 30} 90 {top} Z" fill="{shoes}"/>')
    return svg(160, height, chair + shins + lap + feet)


def pupil_raising_boy():
    """Pupil e, a boy with his hand up, elbow on the desk (as pupil-raising-e)."""
    face, shade, shirt, hair = "#f1c6a0", "#e0a77e", "#3aa39a", "#c8702a"
    body = (f'<path d="M76 186 Q120 172 164 186 L176 290 H64 Z" fill="{shirt}"/>'
            f'<rect x="108" y="146" width="24" height="36" fill="{shade}"/>'
            + head(120, 100, 44 / 42, face, shade, hair)
            + sleeve_arm([(164, 196), (196, 130), (204, 40)], shirt, face, r=15)
            + '<path d="M203 22 V2" fill="none" stroke-width="10"/>'
              f'<path d="M203 22 V2" fill="none" stroke="{face}" stroke-width="6"/>'
            + sleeve_arm([(76, 196), (50, 262), (100, 314)], shirt, face, r=13.6))
    return svg(240, 332, body)


def turned_head(name, look, mouth="smile"):
    """A drawing of assets/art whose front-facing head (the face ellipse, its ears,
    hair cap, eyes, cheeks and mouth, as the people of the rooms are drawn) is
    replaced by the same head turned to one side."""
    text = (pathlib.Path("assets/art") / f"{name}.svg").read_text()
    face = re.search(r'<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)" ry="[\d.]+" '
                     r'fill="(#[0-9a-f]+)"/>', text)
    faces = [m for m in re.finditer(r'<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)" '
                                    r'ry="([\d.]+)" fill="(#[0-9a-f]+)"/>', text)
             if float(m[3]) >= 30 and abs(float(m[4]) / float(m[3]) - 1.08) < 0.01]
    face = faces[0]
    cx, cy, s = float(face[1]), float(face[2]), float(face[3]) / 42
    ears = [m for m in re.finditer(r'<ellipse cx="[\d.]+" cy="([\d.]+)" rx="([\d.]+)" '
                                   r'ry="[\d.]+" fill="(#[0-9a-f]+)"/>', text)
            if abs(float(m[1]) - (cy + 3.36 * s)) < 0.5 and abs(float(m[2]) - 7.56 * s) < 0.1]
    shade = ears[0][3]
    cap = re.search(r'<path d="M[\d.]+ [\d.]+ Q[^"]*Z" fill="(#[0-9a-f]+)"/>', text[face.end():])
    features = re.compile(r'<ellipse [^>]*stroke="none"/>|<path d="M[\d.]+ [\d.]+ Q[\d.]+ '
                          r'[\d.]+ [\d.]+ [\d.]+" fill="none" stroke-width="2.5"/>')
    start, end = ears[0].start(), face.end() + cap.end()
    rest = features.sub("", text[end:])
    new_head = head(cx, cy, s, face[5], shade, cap[1], look, mouth)
    return text[:start] + new_head + rest


ART = {
    "boy-seated-looking-right": boy_seated_looking_right,
    "girl-on-stool-reaching": girl_on_stool_reaching,
    # The dining room family laughing; the boy and his sister look at each other.
    "girl-at-table-laughing-right": lambda: at_table(
        "#f4a8b8", "#f1c6a0", "#e0a77e", "#c8782e", look=1, mouth="laugh", hairstyle="plaits",
        extra='<path d="M86 24 L100 34 L86 44 Z M134 24 L120 34 L134 44 Z" fill="#e85a9a"/>'),
    "boy-at-table-laughing-left": lambda: at_table(
        "#ffd77a", "#b97a52", "#9c6240", "#2d2a2e", look=-1, mouth="laugh"),
    "woman-pouring-jug": woman_pouring_jug,
    # The pupils sit on chairs at their desks; pupil e is a boy.
    "pupil-seated-legs-a": lambda: seated_legs("#3f5f9a", "#c0504d"),
    "pupil-seated-legs-b": lambda: seated_legs("#4a6fa5", "#f2f2f2"),
    "pupil-seated-legs-c": lambda: seated_legs("#6b7b8c", "#7a5c50"),
    "pupil-seated-legs-d": lambda: seated_legs("#4a6fa5", "#e9a23b"),
    "pupil-seated-legs-e": lambda: seated_legs("#4f6d8f", "#5a6fb0"),
    "pupil-raising-e-boy": pupil_raising_boy,
    # The living room girl looks at the cat she plays with.
    "girl-kneeling-looking-right": lambda: turned_head("girl-kneeling", 1),
    # The bedroom boy looks where he points (the scene mirrors him).
    "boy-pointing-looking": lambda: turned_head("boy-pointing", 1),
    # The kitchen mother watches the frying pan she holds.
    "woman-cooking-looking-left": lambda: turned_head("woman-cooking", -1),
    # The kitchen boy sits on a chair at the table.
    "boy-seated-legs": lambda: seated_legs("#3f6fb0", "#e85a4f", height=210),
    "man-at-table-laughing": lambda: at_table(
        "#5aa0d8", "#e8b48a", "#d0956a", "#6b4a32", mouth="laugh", shoulders=10, eyes="happy",
        extra=moustache(110, 66, 0, "#6b4a32")),
}


def main():
    out = pathlib.Path("assets/art")
    for name, draw in ART.items():
        (out / f"{name}.svg").write_text(draw())


if __name__ == "__main__":
    main()
