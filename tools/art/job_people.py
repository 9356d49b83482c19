#!/usr/bin/env python3
"""Draws the working people of the job pages as SVG files in assets/art/.

One body (front view, feet at y 600, 620 units tall) with poses given as arm
paths, dressed per job; the props are drawn in the same picture so that hands
hold them. Run it from the repository root: python3 tools/art/job_people.py
"""
import pathlib

INK = "#7a5c50"
SKIN = {"light": ("#f1c6a0", "#e0a77e"), "medium": ("#d9a066", "#c68a52"),
        "tan": ("#c68a5e", "#b07548"), "dark": ("#8d5a3b", "#7a4a30")}


def arm(points, sleeve, skin, bare_from=None):
    """An arm through the points (shoulder, elbow, hand); the sleeve ends at
    point index bare_from (None: long sleeve)."""
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    s = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="28"/>'
         f'<path d="{d}" fill="none" stroke="{sleeve}" stroke-width="22"/>')
    if bare_from is not None:
        bare = points[bare_from - 1:]
        mx = (bare[0][0] + bare[1][0]) / 2
        my = (bare[0][1] + bare[1][1]) / 2
        db = f"M{mx} {my} " + " ".join(f"L{x} {y}" for x, y in bare[1:])
        s += f'<path d="{db}" fill="none" stroke="{skin}" stroke-width="22"/>'
    hx, hy = points[-1]
    s += f'<circle cx="{hx}" cy="{hy}" r="14" fill="{skin}"/>'
    return s


def legs(trousers, shoes):
    return (f'<path d="M76 330 H118 V586 H82 Z" fill="{trousers}"/>'
            f'<path d="M122 330 H164 L158 586 H122 Z" fill="{trousers}"/>'
            f'<path d="M120 352 V580" stroke-width="2"/>'
            f'<path d="M72 580 H120 Q122 604 110 606 H76 Q66 604 72 580 Z" fill="{shoes}"/>'
            f'<path d="M120 580 H168 Q174 604 164 606 H130 Q118 604 120 580 Z" fill="{shoes}"/>')


def torso(shirt):
    return (f'<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L168 340 H72 '
            f'L70 256 L54 250 Z" fill="{shirt}"/>')


def head(skin, hair, style, mouth="smile"):
    face, shade = SKIN[skin]
    s = f'<rect x="107" y="146" width="26" height="46" fill="{shade}"/>'
    if style == "long":
        s += f'<path d="M64 100 Q60 36 120 36 Q180 36 176 100 L182 186 Q150 196 120 190 Q90 196 58 186 Z" fill="{hair}"/>'
    s += (f'<ellipse cx="72" cy="108" rx="9" ry="13" fill="{shade}"/>'
          f'<ellipse cx="168" cy="108" rx="9" ry="13" fill="{shade}"/>'
          f'<ellipse cx="120" cy="104" rx="48" ry="56" fill="{face}"/>')
    if style in ("short", "long"):
        s += f'<path d="M72 98 Q68 42 120 40 Q172 42 168 98 Q160 66 138 62 Q120 74 90 66 Q78 76 72 98 Z" fill="{hair}"/>'
    elif style == "bald":
        s += (f'<path d="M72 112 Q66 80 78 68 Q84 84 86 104 Z" fill="{hair}"/>'
              f'<path d="M168 112 Q174 80 162 68 Q156 84 154 104 Z" fill="{hair}"/>')
    elif style == "curly":
        s += "".join(f'<circle cx="{x}" cy="{y}" r="15" fill="{hair}"/>' for x, y in
                     [(78, 84), (86, 62), (104, 48), (124, 44), (144, 50), (160, 64), (166, 86)])
    elif style == "bun":
        s += (f'<circle cx="120" cy="34" r="20" fill="{hair}"/>'
              f'<path d="M72 98 Q68 42 120 40 Q172 42 168 98 Q150 64 120 62 Q90 64 72 98 Z" fill="{hair}"/>')
    s += ('<path d="M96 92 Q104 87 112 92 M128 92 Q136 87 144 92" fill="none" stroke="#5b3e2a" stroke-width="3.5"/>'
          '<ellipse cx="104" cy="104" rx="4.5" ry="6" fill="#3a2a20" stroke="none"/>'
          '<ellipse cx="136" cy="104" rx="4.5" ry="6" fill="#3a2a20" stroke="none"/>'
          '<path d="M120 108 Q116 120 122 122" fill="none" stroke-width="2.5"/>'
          '<ellipse cx="94" cy="122" rx="7" ry="4" fill="#f5a0a0" stroke="none"/>'
          '<ellipse cx="146" cy="122" rx="7" ry="4" fill="#f5a0a0" stroke="none"/>')
    if mouth == "smile":
        s += '<path d="M108 130 Q120 142 132 130" fill="none" stroke-width="2.5"/>'
    elif mouth == "open":
        s += '<path d="M108 130 Q120 146 132 130 Z" fill="#c0504d" stroke-width="2.5"/>'
    return s


def svg(width, body, height=620):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n'
            f'<g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round" stroke-width="3">\n'
            f'{body}\n</g></svg>\n')


def at(dx, body, dy=0):
    return f'<g transform="translate({dx} {dy})">{body}</g>'


SHIRT = "M68 196 Q120 176 172 196 L186 250 L170 256 L168 340 H72 L70 256 L54 250 Z"


def striped(ident, base, stripe):
    rows = "".join(f'<path d="M40 {y} H200" stroke="{stripe}" stroke-width="9"/>' for y in range(214, 340, 22))
    return (f'<clipPath id="{ident}"><path d="{SHIRT}"/></clipPath><path d="{SHIRT}" fill="{base}"/>'
            f'<g clip-path="url(#{ident})" stroke="none">{rows}</g><path d="{SHIRT}" fill="none"/>')


def wheel(cx, cy, r):
    out = ""
    for c, s in [(1, 0), (0.7071, 0.7071), (0, 1), (-0.7071, 0.7071), (-1, 0), (-0.7071, -0.7071), (0, -1), (0.7071, -0.7071)]:
        x, y = cx + (r + 24) * c, cy + (r + 24) * s
        out += (f'<path d="M{cx} {cy} L{x:.1f} {y:.1f}" stroke="{INK}" stroke-width="14"/>'
                f'<path d="M{cx} {cy} L{x:.1f} {y:.1f}" stroke="#b0763c" stroke-width="8"/>'
                f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="#b0763c"/>')
    return (out + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="22"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#b0763c" stroke-width="16"/>'
            f'<circle cx="{cx}" cy="{cy}" r="22" fill="#d99a52"/><circle cx="{cx}" cy="{cy}" r="8" fill="#8a5a30"/>')


def sailor():
    """A sailor in a striped shirt and cap at a ship's wheel."""
    skin = SKIN["light"][0]
    cap = ('<path d="M66 74 Q70 30 120 28 Q170 30 174 74 Q120 58 66 74 Z" fill="#ffffff"/>'
           '<path d="M68 74 Q120 60 172 74 L170 90 Q120 78 70 90 Z" fill="#2f4f8a"/>'
           '<circle cx="120" cy="27" r="7" fill="#c0504d"/>')
    collar = '<path d="M94 188 L120 222 L146 188 Z" fill="#2f4f8a"/><path d="M112 206 L120 234 L128 206 Z" fill="#c0504d"/>'
    body = (legs("#2f4f8a", "#3a2a20") + striped("sailorShirt", "#ffffff", "#2f4f8a") + collar
            + head("light", "#d8a64a", "short") + cap
            + '<path d="M104 400 H136 L148 606 H92 Z" fill="#a8733f"/>' + wheel(120, 352, 88)
            + arm([(70, 214), (40, 262), (58, 284)], "#ffffff", skin, bare_from=2)
            + arm([(170, 214), (200, 262), (182, 284)], "#ffffff", skin, bare_from=2))
    return svg(240, body)


def fisher():
    """A fisher in yellow oilskins and sou'wester holding a rod with a fish on the line."""
    skin = SKIN["medium"][0]
    oil, oil_dark = "#f2c230", "#d9a520"
    hat = ('<path d="M56 92 Q60 30 120 28 Q180 30 184 92 Q200 104 206 118 Q160 96 120 96 Q80 96 34 112 Q40 100 56 92 Z" fill="' + oil + '"/>'
           '<path d="M70 90 Q120 78 170 90" fill="none"/>')
    coat = (f'<path d="M62 196 Q120 176 178 196 L190 250 L176 256 L184 400 H56 L64 256 L50 250 Z" fill="{oil}"/>'
            '<path d="M120 192 V398" /><circle cx="108" cy="240" r="4" fill="#7a5c50"/><circle cx="108" cy="290" r="4" fill="#7a5c50"/>'
            '<circle cx="108" cy="340" r="4" fill="#7a5c50"/><path d="M100 188 L120 206 L140 188" fill="' + oil_dark + '"/>')
    boots = ('<path d="M80 470 H118 V586 H82 Z" fill="#3f7a4a"/><path d="M122 470 H160 L158 586 H122 Z" fill="#3f7a4a"/>'
             '<path d="M72 580 H120 Q122 604 110 606 H76 Q66 604 72 580 Z" fill="#2f5a38"/>'
             '<path d="M120 580 H168 Q174 604 164 606 H130 Q118 604 120 580 Z" fill="#2f5a38"/>')
    trousers = ('<path d="M76 380 H118 V480 H80 Z" fill="' + oil + '"/><path d="M122 380 H164 L162 480 H122 Z" fill="' + oil + '"/>')
    rod = ('<path d="M150 330 L390 40" stroke="' + INK + '" stroke-width="12"/><path d="M150 330 L390 40" stroke="#6b4a32" stroke-width="6"/>'
           '<circle cx="170" cy="306" r="12" fill="#c9c9c9"/>'
           '<path d="M390 40 Q396 180 384 300" fill="none" stroke="#5b5b5b" stroke-width="2"/>')
    fish = ('<g transform="translate(384 300) rotate(80)">'
            '<path d="M0 0 Q40 -30 90 0 Q40 30 0 0 Z" fill="#6aa8d8"/><path d="M86 0 L116 -22 L112 0 L116 22 Z" fill="#4d8cc0"/>'
            '<circle cx="22" cy="-4" r="5" fill="#ffffff"/><circle cx="22" cy="-4" r="2.5" fill="#2d2a2e" stroke="none"/>'
            '<path d="M46 -14 Q56 0 46 14" fill="none"/></g>')
    body = (trousers + boots + coat + head("medium", "#8a8a8a", "short") + hat + rod
            + arm([(70, 214), (70, 290), (140, 340)], oil, skin)
            + arm([(170, 214), (196, 270), (172, 306)], oil, skin) + fish)
    return svg(430, body)


def carpenter():
    """A carpenter in blue overalls sawing a plank on a trestle."""
    skin = SKIN["light"][0]
    shirt = torso("#c0504d") + '<path d="M70 230 H170 M70 280 H170 M100 196 V340 M140 196 V340" stroke="#a03c3a" stroke-width="3"/>'
    overalls = ('<path d="M80 236 H160 L166 350 H74 Z" fill="#4d79b8"/><path d="M80 236 L74 196 M160 236 L166 196" stroke="#4d79b8" stroke-width="10"/>'
                '<rect x="100" y="254" width="40" height="30" fill="#5f8cc8"/><circle cx="84" cy="240" r="4" fill="#f2c230"/><circle cx="156" cy="240" r="4" fill="#f2c230"/>'
                '<path d="M132 246 L150 236" stroke="#f2c230" stroke-width="6"/>')
    pencil = '<path d="M160 66 L196 40" stroke="' + INK + '" stroke-width="10"/><path d="M160 66 L196 40" stroke="#f2c230" stroke-width="6"/>'
    trestle = ('<path d="M270 390 L246 600 M270 390 L294 600 M380 390 L356 600 M380 390 L404 600" stroke="' + INK + '" stroke-width="16"/>'
               '<path d="M270 390 L246 600 M270 390 L294 600 M380 390 L356 600 M380 390 L404 600" stroke="#b0763c" stroke-width="10"/>')
    plank = ('<path d="M150 368 H440 V398 H150 Z" fill="#e3b27a"/><path d="M170 380 Q220 374 260 382 M320 386 Q370 378 420 384" fill="none" stroke="#c08a50" stroke-width="2"/>'
             '<path d="M236 398 L232 420 M240 398 L246 414" stroke="#e3b27a" stroke-width="4"/>')
    saw = ('<path d="M214 372 L190 250 L236 236 L252 366 Z" fill="#cfd6dc"/>'
           '<path d="M214 372 L252 366" stroke="' + INK + '" stroke-width="3" stroke-dasharray="5 3"/>'
           '<path d="M184 214 H246 L244 250 H186 Z" fill="#c0504d"/><rect x="200" y="222" width="30" height="16" rx="6" fill="#e8dccc"/>')
    dust = '<circle cx="228" cy="430" r="4" fill="#e3b27a"/><circle cx="240" cy="450" r="3" fill="#e3b27a"/><circle cx="222" cy="462" r="3" fill="#e3b27a"/>'
    body = (legs("#4d79b8", "#6b4a32") + shirt + overalls + head("light", "#b8622e", "short") + pencil
            + trestle + plank + dust + saw
            + arm([(70, 214), (96, 300), (170, 360)], "#c0504d", skin)
            + arm([(170, 214), (200, 250), (214, 232)], "#c0504d", skin))
    return svg(450, body)


def priest():
    """A priest in a black cassock with a white collar, holding a book with a cross."""
    skin = SKIN["tan"][0]
    cassock = ('<path d="M62 196 Q120 176 178 196 L190 250 L176 256 L196 592 H44 L64 256 L50 250 Z" fill="#34303a"/>'
               + "".join(f'<circle cx="120" cy="{y}" r="3.5" fill="#8a8090" stroke="none"/>' for y in range(214, 590, 26))
               + '<path d="M98 184 Q120 196 142 184 L142 200 Q120 210 98 200 Z" fill="#34303a"/>'
               '<rect x="112" y="188" width="16" height="14" rx="2" fill="#ffffff"/>')
    shoes = ('<path d="M70 588 H118 Q120 604 108 606 H76 Q64 604 70 588 Z" fill="#222026"/>'
             '<path d="M122 588 H170 Q176 604 164 606 H132 Q120 604 122 588 Z" fill="#222026"/>')
    book = ('<path d="M88 266 L152 258 L158 330 L94 338 Z" fill="#6b2f3a"/><path d="M152 258 L158 262 L164 334 L158 330" fill="#e8dccc"/>'
            '<path d="M122 276 V318 M108 290 H136" stroke="#e8c24a" stroke-width="6"/>')
    body = (shoes + cassock + head("tan", "#5b5b5b", "bald") + book
            + arm([(70, 214), (70, 290), (96, 330)], "#34303a", skin)
            + arm([(170, 214), (176, 286), (152, 300)], "#34303a", skin))
    return svg(240, body)


def hairdresser():
    """A hairdresser cutting the hair of a customer in a chair."""
    skin = SKIN["dark"][0]
    tunic = torso("#3fa39a") + '<path d="M84 250 H156 L162 340 H78 Z" fill="#2d2a2e"/><rect x="96" y="270" width="22" height="24" fill="#3f3a40"/><path d="M104 270 V256 M110 270 V258" stroke="#cfd6dc" stroke-width="4"/>'
    # customer in front, to the right: chair, cape, head
    chair = ('<path d="M250 430 H410 V470 H250 Z" fill="#c0504d"/><path d="M330 470 V560" stroke="' + INK + '" stroke-width="18"/><path d="M330 470 V560" stroke="#9aa4ac" stroke-width="12"/>'
             '<path d="M280 590 Q330 560 380 590 Z" fill="#9aa4ac"/><path d="M392 300 H420 V460 H392 Z" fill="#c0504d"/>')
    cape = '<path d="M330 250 Q290 252 270 290 L246 460 H414 L390 290 Q370 252 330 250 Z" fill="#e8eef4"/><path d="M300 330 L296 440 M360 330 L366 440" fill="none" stroke="#c7d3de" stroke-width="3"/>'
    cust = at(210, head("light", "#6b4a32", "short", mouth="smile"), 90)
    snips = '<path d="M292 130 L300 142 M316 122 L318 136 M280 150 L290 156" stroke="#6b4a32" stroke-width="4"/>'
    scissors = ('<path d="M244 112 L298 84 M244 112 L300 100" stroke="' + INK + '" stroke-width="8"/><path d="M244 112 L298 84 M244 112 L300 100" stroke="#cfd6dc" stroke-width="4"/>'
                '<circle cx="232" cy="104" r="10" fill="none" stroke="#c0504d" stroke-width="6"/><circle cx="234" cy="124" r="10" fill="none" stroke="#c0504d" stroke-width="6"/>')
    comb = '<rect x="346" y="126" width="50" height="14" rx="3" fill="#2d2a2e" transform="rotate(-30 370 133)"/>'
    body = (legs("#2d2a2e", "#2d2a2e") + tunic + head("dark", "#2d2a2e", "curly")
            + chair + cape + cust + snips
            + arm([(170, 214), (214, 190), (236, 118)], "#3fa39a", skin, bare_from=2)
            + scissors
            + arm([(70, 214), (56, 300), (96, 330)], "#3fa39a", skin, bare_from=2))
    return svg(430, body)


def postman():
    """A postman in a blue uniform and cap with a bag of letters, holding out a letter."""
    skin = SKIN["light"][0]
    jacket = torso("#3d5f9e") + '<path d="M100 190 L120 214 L140 190" fill="#f2c230"/><path d="M120 214 V340"/>'
    cap = ('<path d="M70 66 Q72 24 120 22 Q168 24 170 66 Z" fill="#3d5f9e"/><path d="M70 64 H170 V76 H70 Z" fill="#f2c230"/>'
           '<path d="M70 74 Q120 78 178 84 Q150 92 70 84 Z" fill="#2d2a2e"/>')
    strap = '<path d="M156 196 L84 330" stroke="' + INK + '" stroke-width="14"/><path d="M156 196 L84 330" stroke="#a8733f" stroke-width="9"/>'
    bag = ('<path d="M30 312 H104 Q110 370 96 392 H38 Q24 370 30 312 Z" fill="#f2c230"/><path d="M30 312 H104 L98 344 H36 Z" fill="#e0aa1c"/>'
           '<rect x="42" y="292" width="40" height="26" fill="#ffffff" transform="rotate(-8 62 305)"/><rect x="56" y="288" width="36" height="24" fill="#dff0fa" transform="rotate(6 74 300)"/>')
    letter = ('<g transform="rotate(-10 236 206)"><rect x="206" y="186" width="64" height="42" fill="#ffffff"/>'
              '<path d="M206 186 L238 210 L270 186" fill="none"/><rect x="252" y="192" width="12" height="12" fill="#c0504d" stroke-width="2"/></g>')
    body = (legs("#2f4f8a", "#2d2a2e") + jacket + head("light", "#6b4a32", "short") + cap + strap + bag
            + arm([(70, 214), (60, 290), (70, 330)], "#3d5f9e", skin)
            + arm([(170, 214), (210, 240), (236, 216)], "#3d5f9e", skin) + letter)
    return svg(290, body)


def flight_attendant():
    """A flight attendant in a uniform with a neck scarf and cap, pushing a drinks trolley."""
    skin = SKIN["medium"][0]
    jacket = (torso("#2f4f8a") + '<path d="M96 190 L120 230 L144 190" fill="#ffffff"/>'
              '<path d="M104 194 Q120 212 136 194 L146 214 L132 206 Q120 222 108 206 L94 214 Z" fill="#c0504d"/>'
              '<circle cx="120" cy="270" r="4" fill="#e8c24a"/><circle cx="120" cy="306" r="4" fill="#e8c24a"/>')
    skirt = '<path d="M72 336 H168 L178 452 H62 Z" fill="#2f4f8a"/>'
    legs_ = ('<path d="M96 450 V584 M144 450 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 450 V584 M144 450 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#2d2a2e"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#2d2a2e"/>')
    hat = '<path d="M84 52 Q86 30 120 28 Q154 30 156 52 Z" fill="#2f4f8a" transform="rotate(-8 120 44)"/><path d="M86 50 H154" stroke="#e8c24a" stroke-width="5" transform="rotate(-8 120 44)"/>'
    trolley = ('<rect x="200" y="330" width="170" height="240" rx="10" fill="#cfd6dc"/><path d="M214 390 H356 M214 450 H356 M214 510 H356" stroke-width="3"/>'
               '<rect x="278" y="350" width="14" height="24" rx="3" fill="#9aa4ac"/>'
               '<circle cx="226" cy="586" r="14" fill="#5b5b5b"/><circle cx="344" cy="586" r="14" fill="#5b5b5b"/>'
               '<path d="M214 300 H236 V330 H214 Z" fill="#ffffff"/><path d="M246 294 H268 V330 H246 Z" fill="#f2a230"/>'
               '<path d="M284 276 H300 L304 330 H280 Z" fill="#6aa8d8"/><path d="M316 300 H338 V330 H316 Z" fill="#ffffff"/><path d="M336 306 Q348 312 336 322" fill="none"/>')
    body = (legs_ + skirt + jacket + head("medium", "#3a2a20", "bun", mouth="open") + hat + trolley
            + arm([(70, 214), (62, 290), (84, 336)], "#2f4f8a", skin)
            + arm([(170, 214), (184, 290), (210, 340)], "#2f4f8a", skin))
    return svg(380, body)


def photographer():
    """A photographer taking a picture, the camera held up before his face."""
    skin = SKIN["light"][0]
    vest = (torso("#6aa8d8") + '<path d="M70 200 L100 194 L108 340 H72 Z M170 200 L140 194 L132 340 H168 Z" fill="#b89a5e"/>'
            '<rect x="78" y="266" width="24" height="20" fill="#a88a4e"/><rect x="138" y="266" width="24" height="20" fill="#a88a4e"/>')
    camera = ('<rect x="150" y="50" width="30" height="20" rx="3" fill="#5b5b5b"/>'
              '<rect x="58" y="66" width="124" height="78" rx="12" fill="#3a3a40"/><rect x="66" y="74" width="22" height="12" rx="3" fill="#9aa4ac"/>'
              '<circle cx="120" cy="106" r="32" fill="#9aa4ac"/><circle cx="120" cy="106" r="20" fill="#3f6f9f"/><circle cx="112" cy="98" r="6" fill="#dff0fa" stroke="none"/>')
    flash = '<path d="M200 20 L210 40 L232 38 L216 52 L226 72 L206 62 L192 76 L194 54 L176 44 L198 40 Z" fill="#f9e27a"/>'
    strap = '<path d="M70 110 Q70 200 120 214 Q170 200 170 110" fill="none" stroke="#2d2a2e" stroke-width="5"/>'
    body = (legs("#6b5a4a", "#3a2a20") + vest + head("light", "#6b4a32", "curly") + strap + camera + flash
            + arm([(70, 214), (30, 176), (56, 112)], "#6aa8d8", skin)
            + arm([(170, 214), (210, 176), (184, 112)], "#6aa8d8", skin))
    return svg(240, body)


def shop_assistant():
    """A shop assistant behind the counter at the till."""
    skin = SKIN["light"][0]
    top = torso("#e85a4f") + '<path d="M84 236 H156 L162 340 H78 Z" fill="#ffffff"/><rect x="94" y="210" width="30" height="16" rx="3" fill="#f9e27a"/>'
    till = ('<path d="M250 250 H360 L368 324 H244 Z" fill="#cfd6dc"/><rect x="272" y="200" width="64" height="40" rx="6" fill="#3a3a40"/>'
            '<path d="M284 222 H324" stroke="#7ad17a" stroke-width="6"/><path d="M300 240 V250" stroke-width="8"/>'
            + "".join(f'<rect x="{262 + 22 * i}" y="{266 + 18 * j}" width="14" height="10" rx="2" fill="#ffffff" stroke-width="2"/>' for i in range(4) for j in range(2))
            + '')
    counter = ('<rect x="0" y="324" width="380" height="26" rx="6" fill="#c9a06a"/><rect x="10" y="350" width="360" height="256" fill="#b0763c"/>'
               '<path d="M130 370 V590 M250 370 V590" stroke-width="3"/>')
    goods = ('<rect x="10" y="270" width="44" height="54" rx="6" fill="#7ad17a"/><path d="M18 270 V256 H46 V270" fill="none"/>'
             '<circle cx="78" cy="306" r="18" fill="#f2a230"/><circle cx="96" cy="310" r="14" fill="#e85a4f"/>')
    body = (top + head("light", "#c9a06a", "long") + till + goods
            + arm([(70, 214), (62, 290), (96, 316)], "#e85a4f", skin, bare_from=2)
            + arm([(170, 214), (214, 270), (270, 262)], "#e85a4f", skin, bare_from=2) + counter)
    return svg(380, body)


def dressmaker():
    """A dressmaker with a tape measure round her neck sewing a dress on a dress form."""
    skin = SKIN["tan"][0]
    top = torso("#8a6cc0")
    skirt = '<path d="M72 330 H168 L182 470 H58 Z" fill="#3f3a40"/>'
    legs_ = ('<path d="M96 466 V584 M144 466 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 466 V584 M144 466 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#6b4a32"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#6b4a32"/>')
    tape = ('<path d="M92 190 Q120 214 148 190 L140 300 H132 L134 206 Q120 214 106 206 L100 290 H92 Z" fill="#f2c230"/>'
            + "".join(f'<path d="M{93 + (y - 200) * 0.0} {y} H{100}" stroke-width="2"/>' for y in range(220, 290, 14)))
    form = ('<path d="M340 480 V584" stroke="' + INK + '" stroke-width="14"/><path d="M340 480 V584" stroke="#8a5a30" stroke-width="8"/>'
            '<path d="M300 600 L340 580 L380 600" fill="none" stroke="#8a5a30" stroke-width="8"/>'
            '<path d="M322 150 H358 V170 H322 Z" fill="#8a5a30"/>'
            '<path d="M300 176 Q340 160 380 176 L378 230 Q372 260 366 282 L400 480 H280 L314 282 Q308 260 302 230 Z" fill="#f29ab8"/>'
            '<path d="M314 282 H366" stroke-width="3"/><path d="M300 176 Q340 200 380 176" fill="none"/>'
            '<path d="M290 470 Q340 440 392 470" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="8 8"/>'
            '<circle cx="330" cy="220" r="5" fill="#e85a4f"/><circle cx="352" cy="240" r="5" fill="#e85a4f"/>')
    needle = ('<path d="M266 260 L300 236" stroke="' + INK + '" stroke-width="6"/><path d="M266 260 L300 236" stroke="#cfd6dc" stroke-width="3"/>'
              '<path d="M300 236 Q330 280 318 300" fill="none" stroke="#e85a4f" stroke-width="3"/>')
    cushion = '<ellipse cx="66" cy="322" rx="22" ry="14" fill="#e85a4f"/><path d="M58 310 V300 M70 308 V296 M78 314 V304" stroke-width="3"/>'
    body = (legs_ + skirt + top + head("tan", "#3a2a20", "bun") + tape + form
            + arm([(70, 214), (52, 290), (70, 334)], "#8a6cc0", skin) + cushion
            + arm([(170, 214), (214, 250), (262, 262)], "#8a6cc0", skin) + needle)
    return svg(410, body)


def model():
    """A model posing on a catwalk, a hand on her hip, in a long red gown."""
    skin = SKIN["light"][0]
    gown = ('<path d="M78 196 Q120 182 162 196 L158 330 Q196 460 204 596 H36 Q44 460 82 330 Z" fill="#d8343f"/>'
            '<path d="M120 340 Q110 470 86 596" fill="none" stroke="#b02a34" stroke-width="3"/>'
            '<path d="M82 330 Q120 340 158 330" fill="none"/>')
    necklace = '<path d="M100 196 Q120 214 140 196" fill="none" stroke="#f9e27a" stroke-width="5"/>'
    glasses = ('<rect x="90" y="92" width="28" height="20" rx="8" fill="#2d2a2e"/><rect x="122" y="92" width="28" height="20" rx="8" fill="#2d2a2e"/>'
               '<path d="M118 100 H122" stroke-width="3"/>')
    body = (head("light", "#f2d16b", "long", mouth="smile") + glasses + gown + necklace
            + arm([(78, 206), (36, 270), (84, 322)], skin, skin)
            + arm([(162, 206), (204, 150), (172, 70)], skin, skin))
    return svg(240, body)


def driver():
    """A driver in a cap at the wheel of a car, seen from the side."""
    skin = SKIN["tan"][0]
    person = ('<g transform="translate(234 48) scale(0.72)">' + torso("#ffffff")
              + '<path d="M108 190 L120 214 L132 190 Z" fill="#2f4f8a"/>' + head("tan", "#2d2a2e", "short")
              + '<path d="M68 70 Q72 28 120 26 Q168 28 172 70 Z" fill="#2d2a2e"/><path d="M68 70 H172 V80 H68 Z" fill="#e8c24a"/>'
              '<path d="M66 80 Q40 84 34 96 Q60 96 72 88 Z" fill="#2d2a2e"/></g>')
    car = ('<path d="M20 300 Q18 200 70 190 L150 180 Q190 60 260 52 H360 Q420 58 450 180 L490 190 Q512 210 508 300 Z" fill="#3f8fd0"/>'
           '<path d="M268 178 V300 M160 260 H180 M300 250 H320" stroke-width="3"/>')
    window = '<path d="M172 180 Q206 80 262 72 H350 Q396 78 428 180 Z" fill="#dff0fa"/>'
    frame = '<path d="M170 178 Q204 104 262 98 H350 Q394 104 420 178 Z" fill="none" stroke="' + INK + '" stroke-width="10"/><path d="M240 76 V180" stroke-width="8"/>'
    wheel = '<path d="M392 150 L400 186" stroke="' + INK + '" stroke-width="12"/><ellipse cx="390" cy="146" rx="9" ry="28" fill="none" stroke="#2d2a2e" stroke-width="10"/>'
    hands = f'<circle cx="386" cy="124" r="11" fill="{skin}"/>'
    arm_ = (f'<path d="M356 200 L376 168 L386 126" fill="none" stroke="{INK}" stroke-width="22"/>'
            f'<path d="M356 200 L376 168 L386 126" fill="none" stroke="#ffffff" stroke-width="16"/>')
    wheels = "".join(f'<circle cx="{cx}" cy="300" r="46" fill="#3a3a40"/><circle cx="{cx}" cy="300" r="20" fill="#cfd6dc"/>' for cx in (110, 410))
    lights = '<path d="M490 214 Q506 220 506 240 H486 Z" fill="#f9e27a"/><path d="M22 214 H40 V244 H20 Z" fill="#e85a4f"/>'
    clip = '<clipPath id="driverWindow"><path d="M170 178 Q204 104 262 98 H350 Q394 104 420 178 Z"/></clipPath>'
    body = (clip + car + window + f'<g clip-path="url(#driverWindow)">{person}{arm_}{wheel}{hands}</g>' + frame + wheels + lights)
    return svg(520, body, height=350)


def cleaner():
    """A cleaner in work overalls mopping the floor next to a bucket."""
    skin = SKIN["dark"][0]
    overall = torso("#5f9e8a") + '<path d="M120 190 V340" /><rect x="128" y="230" width="26" height="22" fill="#4f8a76"/>'
    cap = ('<path d="M72 74 Q74 30 120 28 Q166 30 168 74 Z" fill="#5f9e8a"/><path d="M164 70 Q196 70 204 82 Q180 86 166 80 Z" fill="#4f8a76"/>')
    mop = (f'<path d="M150 210 L310 560" stroke="{INK}" stroke-width="14"/><path d="M150 210 L310 560" stroke="#d9a066" stroke-width="8"/>'
           '<path d="M270 556 H336 L344 600 H260 Z" fill="#e8eef4"/>'
           '<path d="M270 570 L264 600 M286 570 L284 602 M302 570 L304 602 M318 570 L324 602" stroke-width="3"/>')
    bucket = ('<path d="M330 470 H420 L410 600 H340 Z" fill="#3f8fd0"/><ellipse cx="375" cy="470" rx="45" ry="10" fill="#8cc4ea"/>'
              '<path d="M334 470 Q375 420 416 470" fill="none" stroke-width="4"/>')
    puddle = '<ellipse cx="290" cy="604" rx="110" ry="14" fill="#bfe0f4" stroke="none"/>'
    body = (puddle + legs("#5f9e8a", "#3a2a20") + overall + head("dark", "#2d2a2e", "short") + cap + bucket + mop
            + arm([(70, 214), (110, 330), (232, 388)], "#5f9e8a", skin)
            + arm([(170, 214), (204, 250), (191, 298)], "#5f9e8a", skin))
    return svg(430, body)


def musician():
    """A musician playing the guitar."""
    skin = SKIN["light"][0]
    guitar = (f'<path d="M112 276 L20 150" stroke="{INK}" stroke-width="22"/><path d="M112 276 L20 150" stroke="#8a5a30" stroke-width="16"/>'
              '<rect x="4" y="124" width="26" height="36" rx="6" fill="#6b4a32" transform="rotate(-36 17 142)"/>'
              '<circle cx="124" cy="290" r="40" fill="#e3a25a"/><circle cx="160" cy="336" r="52" fill="#e3a25a"/>'
              '<path d="M96 258 Q124 300 190 356" fill="none" stroke="#e3a25a" stroke-width="30"/>'
              '<circle cx="136" cy="306" r="14" fill="#5b3e2a"/><rect x="158" y="340" width="30" height="10" rx="3" fill="#5b3e2a" transform="rotate(36 173 345)"/>'
              '<path d="M30 156 L176 352 M36 152 L182 348" stroke="#f4efe6" stroke-width="1.5"/>')
    notes = ('<path d="M200 40 V90 M230 30 V80 M200 40 L230 30" stroke-width="5"/><ellipse cx="192" cy="92" rx="10" ry="8" fill="#2d2a2e"/>'
             '<ellipse cx="222" cy="82" rx="10" ry="8" fill="#2d2a2e"/>')
    body = (legs("#3a3a40", "#2d2a2e") + torso("#2f8f7f") + head("light", "#3a2a20", "curly", mouth="open") + guitar
            + arm([(70, 214), (36, 230), (50, 186)], "#2f8f7f", skin)
            + arm([(170, 214), (206, 280), (156, 322)], "#2f8f7f", skin) + notes)
    return svg(250, body)


def house_painter(wall=True):
    """A house painter in white overalls rolling yellow paint onto a wall (drawn
    with a piece of wall, or without for a picture that draws the house)."""
    skin = SKIN["medium"][0]
    wall_art = ('<rect x="250" y="20" width="180" height="586" fill="#f4efe6"/>'
            '<path d="M250 20 H330 V420 Q300 440 290 420 Q270 440 250 420 Z" fill="#f9d65a" stroke="none"/>'
            '<rect x="250" y="20" width="180" height="586" fill="none"/>')
    overall = (torso("#ffffff") + '<path d="M84 236 H156 L162 340 H78 Z" fill="#f4efe6"/><path d="M84 236 L76 196 M156 236 L164 196" stroke-width="6"/>'
               '<circle cx="98" cy="300" r="7" fill="#f9d65a" stroke="none"/><circle cx="140" cy="266" r="5" fill="#f9d65a" stroke="none"/>')
    cap = ('<path d="M70 72 Q72 30 120 28 Q168 30 170 72 Z" fill="#ffffff"/><path d="M166 68 Q198 68 208 80 Q182 84 168 78 Z" fill="#f4efe6"/>'
           '<circle cx="100" cy="50" r="5" fill="#f9d65a" stroke="none"/>')
    roller = (f'<path d="M150 330 L232 150 H262" fill="none" stroke="{INK}" stroke-width="12"/><path d="M150 330 L232 150 H262" fill="none" stroke="#9aa4ac" stroke-width="6"/>'
              '<rect x="258" y="96" width="34" height="110" rx="12" fill="#f9d65a"/>')
    bucket = ('<path d="M300 500 H390 L382 600 H308 Z" fill="#cfd6dc"/><ellipse cx="345" cy="500" rx="45" ry="10" fill="#f9d65a"/>'
              '<path d="M310 540 L300 506 M304 520 Q296 530 304 540" fill="none" stroke="#f9d65a" stroke-width="8"/>')
    body = ((wall_art if wall else '') + legs("#ffffff", "#6b4a32") + '<circle cx="100" cy="420" r="8" fill="#f9d65a" stroke="none"/><circle cx="146" cy="500" r="6" fill="#f9d65a" stroke="none"/>'
            + overall + head("medium", "#3a2a20", "short") + cap + bucket + roller
            + arm([(70, 214), (96, 300), (158, 318)], "#ffffff", skin, bare_from=2)
            + arm([(170, 214), (206, 220), (202, 266)], "#ffffff", skin, bare_from=2))
    return svg(440, body)


def washerwoman():
    """A washerwoman in a head scarf scrubbing a shirt on a washboard in a tub."""
    skin = SKIN["tan"][0]
    top = torso("#6aa8d8") + '<path d="M84 236 H156 L162 340 H78 Z" fill="#f4efe6"/>'
    scarf = ('<path d="M64 96 Q62 36 120 34 Q178 36 176 96 Q150 60 120 62 Q90 60 64 96 Z" fill="#e85a4f"/>'
             + "".join(f'<circle cx="{cx}" cy="{cy}" r="4" fill="#ffffff" stroke="none"/>' for cx, cy in [(96, 52), (120, 44), (144, 52), (108, 70), (134, 70)]))
    board = ('<rect x="104" y="236" width="100" height="160" rx="10" fill="#c9a06a"/>'
             + "".join(f'<path d="M116 {y} H192" stroke-width="3"/>' for y in range(262, 360, 14)))
    shirt = '<path d="M120 300 L146 290 L176 300 L188 330 L174 334 L172 370 H124 L122 334 L108 330 Z" fill="#f29ab8"/>'
    tub = ('<path d="M20 380 H300 L280 600 H40 Z" fill="#b0763c"/><path d="M24 420 H296 M30 520 H290" stroke="' + INK + '" stroke-width="10"/>'
           '<path d="M24 420 H296 M30 520 H290" stroke="#9aa4ac" stroke-width="5"/>'
           '<ellipse cx="160" cy="380" rx="140" ry="16" fill="#bfe0f4"/>')
    foam = "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff"/>' for cx, cy, r in
                   [(50, 372, 16), (80, 364, 14), (230, 366, 16), (262, 372, 14), (200, 354, 12), (280, 354, 12), (40, 348, 10)])
    body = (top + head("tan", "#3a2a20", "short") + scarf + board + shirt
            + arm([(70, 214), (80, 300), (128, 320)], "#6aa8d8", skin, bare_from=2)
            + arm([(170, 214), (204, 280), (168, 320)], "#6aa8d8", skin, bare_from=2) + tub + foam)
    return svg(320, body)


def florist():
    """A florist in a green apron holding a bouquet, buckets of flowers beside her."""
    skin = SKIN["light"][0]
    top = torso("#f4efe6") + '<path d="M84 226 H156 L170 470 H70 Z" fill="#5aa469"/><path d="M84 226 L80 196 M156 226 L160 196" stroke-width="6"/><rect x="104" y="300" width="32" height="26" fill="#4a8a58"/>'
    skirt = '<path d="M72 336 H168 L174 470 H66 Z" fill="#3f3a40"/>'
    legs_ = ('<path d="M96 470 V584 M144 470 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 470 V584 M144 470 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#c0504d"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#c0504d"/>')
    def flower(cx, cy, c):
        return (f'<circle cx="{cx}" cy="{cy}" r="16" fill="{c}"/><circle cx="{cx}" cy="{cy}" r="6" fill="#f9e27a"/>')
    bouquet = ('<path d="M146 300 L196 170 H276 Z" fill="#f4efe6" transform="rotate(-20 170 300)"/>'
               + flower(186, 150, "#e85a4f") + flower(214, 130, "#f29ab8") + flower(240, 150, "#e85a4f")
               + flower(200, 178, "#f9d65a") + flower(228, 176, "#8a6cc0")
               + '<path d="M150 274 L196 230 L206 258 Z" fill="#e8dccc"/>')
    bucket = ('<path d="M290 470 H380 L372 600 H298 Z" fill="#6aa8d8"/>'
              '<path d="M310 470 L300 390 M330 470 L334 370 M352 470 L368 392" stroke="#5aa469" stroke-width="6"/>'
              + flower(300, 388, "#f29ab8") + flower(334, 364, "#e85a4f") + flower(368, 388, "#f9d65a")
              + '<path d="M300 470 H372" />')
    body = (legs_ + skirt + top + head("light", "#f2d16b", "long") + bucket
            + arm([(70, 214), (64, 300), (88, 336)], "#f4efe6", skin, bare_from=2)
            + arm([(170, 214), (196, 270), (166, 296)], "#f4efe6", skin, bare_from=2) + bouquet)
    return svg(390, body)


def shoemaker():
    """A shoemaker in a leather apron hammering a shoe on a last at his bench."""
    skin = SKIN["light"][0]
    apron = torso("#e8dccc") + '<path d="M80 230 H160 L170 470 H70 Z" fill="#9a6a40"/><path d="M80 230 L76 196 M160 230 L164 196" stroke-width="6"/>'
    moustache = '<path d="M104 124 Q112 116 120 122 Q128 116 136 124 Q128 130 120 126 Q112 130 104 124 Z" fill="#8a8a8a"/>'
    glasses = '<circle cx="104" cy="104" r="11" fill="none" stroke-width="3"/><circle cx="136" cy="104" r="11" fill="none" stroke-width="3"/><path d="M115 104 H125" stroke-width="3"/>'
    bench = ('<rect x="210" y="380" width="220" height="26" rx="6" fill="#b0763c"/><path d="M226 406 V600 M414 406 V600" stroke="' + INK + '" stroke-width="16"/>'
             '<path d="M226 406 V600 M414 406 V600" stroke="#8a5a30" stroke-width="10"/>'
             '<path d="M300 380 V300" stroke="' + INK + '" stroke-width="14"/><path d="M300 380 V300" stroke="#5b5b5b" stroke-width="8"/>')
    shoe = ('<path d="M240 300 Q236 256 262 250 L300 262 Q340 250 360 262 Q380 270 380 300 Z" fill="#8a4a2a"/>'
            '<path d="M236 300 H384 V312 H236 Z" fill="#3a2a20"/><path d="M262 252 Q270 236 290 240 L300 262" fill="#6b3a20"/>'
            '<rect x="380" y="360" width="40" height="20" rx="4" fill="#c9a06a"/><circle cx="260" cy="370" r="5" fill="#9aa4ac"/><circle cx="276" cy="374" r="4" fill="#9aa4ac"/>')
    hammer = (f'<path d="M222 130 L212 210" stroke="{INK}" stroke-width="12"/><path d="M222 130 L212 210" stroke="#b0763c" stroke-width="6"/>'
              '<rect x="198" y="112" width="52" height="22" rx="4" fill="#5b5b5b" transform="rotate(8 224 123)"/>'
              '<path d="M262 214 Q274 206 282 214 M258 200 Q272 188 288 198" fill="none" stroke-width="3"/>')
    body = (legs("#3a3a40", "#3a2a20") + apron + head("light", "#8a8a8a", "bald") + moustache + glasses
            + bench + shoe
            + arm([(70, 214), (110, 300), (236, 290)], "#e8dccc", skin, bare_from=2)
            + arm([(170, 214), (206, 240), (214, 200)], "#e8dccc", skin, bare_from=2) + hammer)
    return svg(440, body)


def architect():
    """An architect, a bearded man, drawing the plan of a house on a drawing board."""
    skin = SKIN["light"][0]
    jacket = torso("#3a3a40") + '<path d="M100 190 L120 260 L140 190 Z" fill="#ffffff"/>'
    trousers = legs("#3a3a40", "#2d2a2e")
    board = (f'<path d="M330 330 L290 600 M330 330 L370 600" stroke="{INK}" stroke-width="14"/><path d="M330 330 L290 600 M330 330 L370 600" stroke="#8a5a30" stroke-width="8"/>'
             '<path d="M220 120 L440 90 L450 330 L230 350 Z" fill="#c9a06a"/>'
             '<path d="M236 134 L428 108 L436 314 L246 334 Z" fill="#3f6f9f"/>'
             '<path d="M290 290 V220 L340 180 L390 214 V284 Z M330 286 V250 H350 V284 M300 240 H320 V258 H300 Z" fill="none" stroke="#ffffff" stroke-width="4"/>'
             '<path d="M260 310 H420" stroke="#ffffff" stroke-width="2" stroke-dasharray="6 6"/>'
             '<path d="M236 336 L446 312" stroke-width="6"/>')
    pencil = f'<path d="M262 196 L292 160" stroke="{INK}" stroke-width="10"/><path d="M262 196 L292 160" stroke="#f2c230" stroke-width="6"/>'
    ruler = '<path d="M380 160 L430 150 L420 210 Z" fill="#bfe0f4" fill-opacity="0.8"/>'
    beard = ('<path d="M80 118 Q82 160 120 164 Q158 160 160 118 Q150 142 120 142 Q90 142 80 118 Z" '
             'fill="#6b4a32"/><path d="M108 134 Q120 128 132 134" fill="none" stroke="#6b4a32" '
             'stroke-width="6"/>')
    body = (trousers + jacket + head("light", "#6b4a32", "short") + beard + board + ruler
            + arm([(70, 214), (66, 300), (92, 338)], "#3a3a40", skin)
            + arm([(170, 214), (214, 240), (258, 202)], "#3a3a40", skin) + pencil)
    return svg(460, body)


def journalist():
    """A journalist with a press card and a notebook, holding out a microphone."""
    skin = SKIN["light"][0]
    jacket = (torso("#c9a06a") + '<path d="M100 190 L120 250 L140 190 Z" fill="#6aa8d8"/>'
              '<path d="M100 194 L118 250 M140 194 L122 250" stroke-width="3"/>')
    card = ('<path d="M104 196 L116 250 M136 196 L124 250" stroke="#e85a4f" stroke-width="4"/>'
            '<rect x="106" y="250" width="30" height="40" rx="3" fill="#ffffff"/><rect x="110" y="256" width="22" height="10" fill="#e85a4f" stroke="none"/>'
            '<path d="M112 274 H130 M112 282 H126" stroke-width="2"/>')
    mic = (f'<path d="M212 200 L236 150" stroke="{INK}" stroke-width="16"/><path d="M212 200 L236 150" stroke="#3a3a40" stroke-width="10"/>'
           '<circle cx="242" cy="136" r="18" fill="#9aa4ac"/><path d="M230 130 H254 M232 142 H252" stroke-width="2"/>'
           '<rect x="214" y="168" width="22" height="14" rx="3" fill="#e85a4f" transform="rotate(25 225 175)"/>')
    notebook = ('<rect x="36" y="276" width="54" height="66" rx="4" fill="#ffffff" transform="rotate(-10 63 309)"/>'
                '<path d="M44 296 H80 M44 308 H76 M46 320 H80" stroke-width="2" transform="rotate(-10 63 309)"/>'
                '<path d="M36 276 H90" stroke="#e85a4f" stroke-width="6" transform="rotate(-10 63 309)"/>')
    body = (legs("#3a3a40", "#6b4a32") + jacket + head("light", "#d9d9d9", "short") + card
            + arm([(70, 214), (50, 290), (60, 330)], "#c9a06a", skin) + notebook
            + arm([(170, 214), (206, 250), (218, 198)], "#c9a06a", skin) + mic)
    return svg(270, body)


def police_officer_body(skin):
    """A police officer's legs, blue uniform, head and cap (arms left to the caller)."""
    uniform = (torso("#2f4f8a") + '<path d="M100 190 L120 214 L140 190" fill="#bfe0f4"/><path d="M120 214 V340"/>'
               '<path d="M140 236 L150 226 L160 236 L156 250 H144 Z" fill="#f2c230"/><rect x="70" y="318" width="100" height="16" fill="#2d2a2e"/>')
    cap = ('<path d="M66 70 Q70 22 120 20 Q170 22 174 70 Z" fill="#2f4f8a"/><path d="M68 68 H172 V80 H68 Z" fill="#ffffff"/>'
           '<path d="M68 80 Q120 84 176 92 Q150 100 68 90 Z" fill="#2d2a2e"/><path d="M112 34 L120 26 L128 34 L126 48 H114 Z" fill="#f2c230"/>')
    return legs("#2f4f8a", "#2d2a2e") + uniform + head(skin, "#3a2a20", "short") + cap


def police_officer():
    """A police officer holding up a hand to say stop, a whistle on a cord in the other."""
    skin = SKIN["tan"][0]
    whistle = '<path d="M70 330 Q84 270 98 212" fill="none" stroke="#e8c24a" stroke-width="3"/><rect x="62" y="330" width="30" height="16" rx="6" fill="#cfd6dc"/>'
    palm = (f'<path d="M210 66 V40 M220 62 V34 M230 62 V36 M240 66 V44" stroke="{INK}" stroke-width="11"/>'
            f'<path d="M210 66 V40 M220 62 V34 M230 62 V36 M240 66 V44" stroke="{skin}" stroke-width="6"/>'
            f'<circle cx="226" cy="76" r="17" fill="{skin}"/>')
    body = (police_officer_body("tan")
            + arm([(70, 214), (52, 290), (66, 326)], "#2f4f8a", skin) + whistle
            + arm([(170, 214), (220, 160), (226, 86)], "#2f4f8a", skin) + palm)
    return svg(260, body)


def police_arrest():
    """A police officer leading away a masked robber in handcuffs."""
    skin = SKIN["medium"][0]
    rskin = SKIN["light"][0]
    officer = (police_officer_body("medium")
               + arm([(70, 214), (54, 290), (66, 330)], "#2f4f8a", skin))
    mask = ('<path d="M72 90 H168 V116 H72 Z" fill="#2d2a2e"/><ellipse cx="104" cy="104" rx="10" ry="8" fill="#f4efe6" stroke="none"/>'
            '<ellipse cx="136" cy="104" rx="10" ry="8" fill="#f4efe6" stroke="none"/>'
            '<circle cx="104" cy="104" r="4" fill="#3a2a20" stroke="none"/><circle cx="136" cy="104" r="4" fill="#3a2a20" stroke="none"/>')
    beanie = '<path d="M70 84 Q70 30 120 28 Q170 30 170 84 Z" fill="#3a3a40"/><path d="M68 78 H172 V92 H68 Z" fill="#2d2a2e"/>'
    cuffs = ('<circle cx="110" cy="328" r="12" fill="none" stroke="#9aa4ac" stroke-width="6"/><circle cx="132" cy="328" r="12" fill="none" stroke="#9aa4ac" stroke-width="6"/>')
    robber = (legs("#3a3a40", "#2d2a2e") + striped("robberShirt", "#ffffff", "#3a3a40")
              + head("light", "#6b4a32", "short", mouth="none") + '<path d="M108 136 Q120 128 132 136" fill="none" stroke-width="2.5"/>'
              + beanie + mask
              + arm([(70, 214), (70, 290), (110, 330)], "#ffffff", rskin)
              + arm([(170, 214), (170, 290), (132, 330)], "#ffffff", rskin) + cuffs)
    body = (at(270, robber) + officer
            + arm([(170, 214), (220, 250), (336, 250)], "#2f4f8a", skin))
    return svg(520, body)


def butcher():
    """A butcher in a white coat and striped apron cutting meat on a block, sausages above."""
    skin = SKIN["light"][0]
    coat = ('<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L172 420 H68 L70 256 L54 250 Z" fill="#ffffff"/>')
    stripes = "".join(f'<path d="M{x} 220 V470" stroke="#3f6f9f" stroke-width="7"/>' for x in range(88, 160, 16))
    apron = ('<clipPath id="butcherApron"><path d="M82 226 H158 L168 470 H72 Z"/></clipPath>'
             '<path d="M82 226 H158 L168 470 H72 Z" fill="#ffffff"/>'
             f'<g clip-path="url(#butcherApron)" stroke="none">{stripes}</g><path d="M82 226 H158 L168 470 H72 Z" fill="none"/>')
    cap = '<path d="M74 72 Q76 40 120 38 Q164 40 166 72 Z" fill="#ffffff"/><path d="M74 72 H166" stroke-width="4"/>'
    block = ('<rect x="230" y="380" width="200" height="60" rx="8" fill="#c9a06a"/><path d="M240 440 H420 V606 H240 Z" fill="#a8733f"/>'
             '<path d="M240 470 H420" stroke-width="3"/>')
    meat = ('<path d="M266 384 Q256 340 300 332 Q350 324 372 350 Q392 380 356 390 Z" fill="#e0605a"/>'
            '<path d="M284 364 Q310 350 340 360" fill="none" stroke="#ffffff" stroke-width="5"/>')
    cleaver = (f'<path d="M216 196 L206 240" stroke="{INK}" stroke-width="14"/><path d="M216 196 L206 240" stroke="#6b4a32" stroke-width="8"/>'
               '<path d="M214 150 L276 146 L272 196 L212 200 Z" fill="#cfd6dc"/>')
    rail = (f'<path d="M250 40 H440" stroke="{INK}" stroke-width="10"/><path d="M250 40 H440" stroke="#9aa4ac" stroke-width="5"/>'
            + "".join(f'<path d="M{x} 40 V56" stroke-width="3"/><rect x="{x - 12}" y="56" width="24" height="90" rx="12" fill="#b04a3a"/>'
                      f'<rect x="{x - 12}" y="146" width="24" height="70" rx="12" fill="#c05a48"/>' for x in (280, 330, 380, 420)))
    body = (legs("#3a3a40", "#2d2a2e") + coat + apron + head("light", "#b8622e", "short") + cap + rail + block + meat
            + arm([(70, 214), (110, 320), (262, 372)], "#ffffff", skin)
            + arm([(170, 214), (206, 260), (210, 220)], "#ffffff", skin) + cleaver)
    return svg(450, body)


def server(woman):
    """A waiter (or waitress) carrying a tray of drinks (of coffee and cake)."""
    skin = SKIN["tan" if woman else "light"][0]
    if woman:
        clothes = ('<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L180 460 H60 L70 256 L54 250 Z" fill="#2d2a2e"/>'
                   '<path d="M84 300 H156 L166 450 H74 Z" fill="#ffffff"/><path d="M84 300 H156" stroke-width="5"/>'
                   '<path d="M100 190 L120 214 L140 190" fill="#ffffff"/>')
        lower = ('<path d="M96 458 V584 M144 458 V584" stroke="' + INK + '" stroke-width="28"/>'
                 '<path d="M96 458 V584 M144 458 V584" stroke="' + skin + '" stroke-width="22"/>'
                 '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#2d2a2e"/>'
                 '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#2d2a2e"/>')
        hair = head("tan", "#6b3a20", "bun") + '<path d="M80 56 Q120 36 160 56" fill="none" stroke="#ffffff" stroke-width="8"/>'
        load = ('<path d="M206 168 H236 L232 132 H210 Z" fill="#ffffff"/><path d="M234 140 Q246 146 234 156" fill="none"/>'
                '<path d="M202 168 H240" stroke-width="4"/>'
                '<path d="M250 168 L256 138 L292 130 L294 168 Z" fill="#f9e2b0"/><path d="M256 138 L292 130 L290 144 L256 150 Z" fill="#f29ab8"/>'
                '<circle cx="276" cy="124" r="8" fill="#e85a4f"/>')
    else:
        clothes = (torso("#ffffff") + '<path d="M78 206 L100 196 L120 300 L140 196 L162 206 L164 340 H76 Z" fill="#2d2a2e"/>'
                   '<path d="M106 196 L120 202 L134 196 L134 210 L120 204 L106 210 Z" fill="#2d2a2e"/>'
                   '<circle cx="120" cy="270" r="3" fill="#9aa4ac"/>')
        lower = legs("#2d2a2e", "#2d2a2e")
        hair = head("light", "#6b4a32", "short")
        load = ('<path d="M212 168 L206 120 Q218 104 230 120 L224 168 Z" fill="#3f7a4a"/><path d="M214 104 H222 V92 H214 Z" fill="#f2c230"/>'
                '<path d="M246 124 Q246 146 258 148 Q270 146 270 124 Z" fill="#d8343f"/><path d="M258 148 V164 M250 168 H266" stroke-width="3"/>'
                '<path d="M278 132 H298 L296 168 H280 Z" fill="#dff0fa"/>')
    tray = '<ellipse cx="250" cy="172" rx="62" ry="10" fill="#cfd6dc"/>'
    towel = '<path d="M48 290 L78 288 L84 360 L70 352 L56 364 Z" fill="#ffffff"/>'
    body = (lower + clothes + hair + load + tray
            + arm([(70, 214), (52, 290), (80, 320)], "#2d2a2e" if woman else "#ffffff", skin) + ('' if woman else towel)
            + arm([(170, 214), (210, 250), (240, 186)], "#2d2a2e" if woman else "#ffffff", skin))
    return svg(320, body)


def baker():
    """A baker in white pushing a loaf into a brick oven on a long wooden peel."""
    skin = SKIN["light"][0]
    clothes = torso("#ffffff") + '<path d="M84 236 H156 L166 470 H74 Z" fill="#f4efe6"/><path d="M84 236 L78 196 M156 236 L162 196" stroke-width="6"/>'
    hat = '<path d="M70 76 Q60 20 100 26 Q120 4 140 26 Q180 20 170 76 Z" fill="#ffffff"/><path d="M70 76 H170" stroke-width="4"/><path d="M100 30 V70 M140 30 V70" stroke-width="2"/>'
    oven = ('<path d="M270 606 V260 Q270 150 380 150 Q490 150 490 260 V606 Z" fill="#c0604a"/>'
            + "".join(f'<path d="M270 {y} H490" stroke="#a04a38" stroke-width="3"/>' for y in range(300, 600, 40))
            + '<path d="M300 470 V380 Q300 320 380 320 Q460 320 460 380 V470 Z" fill="#3a2a20"/>'
            '<path d="M320 470 Q340 420 360 460 Q380 400 400 460 Q420 424 440 470 Z" fill="#f2a230"/>'
            '<path d="M270 470 H490" stroke-width="6"/>')
    peel = (f'<path d="M150 336 L330 426" stroke="{INK}" stroke-width="14"/><path d="M150 336 L330 426" stroke="#c9a06a" stroke-width="8"/>'
            '<path d="M320 420 L400 440 L396 458 L316 438 Z" fill="#c9a06a"/>'
            '<path d="M326 430 Q340 400 370 404 Q396 410 392 438 Z" fill="#d99a52"/><path d="M340 418 L348 426 M356 412 L364 420 M372 412 L380 420" stroke-width="3"/>')
    body = (legs("#f4efe6", "#6b4a32") + clothes + head("light", "#d8a64a", "short") + hat + oven + peel
            + arm([(70, 214), (100, 300), (170, 346)], "#ffffff", skin, bare_from=2)
            + arm([(170, 214), (220, 300), (240, 380)], "#ffffff", skin, bare_from=2))
    return svg(500, body)


def electrician():
    """An electrician at an open fuse box with a screwdriver, holding a light bulb."""
    skin = SKIN["tan"][0]
    overall = (torso("#f2a230") + '<path d="M84 236 H156 L166 350 H74 Z" fill="#3f6f9f"/><path d="M84 236 L78 196 M156 236 L162 196" stroke="#3f6f9f" stroke-width="10"/>'
               '<rect x="70" y="330" width="100" height="20" fill="#6b4a32"/><rect x="80" y="346" width="14" height="30" fill="#e85a4f"/><rect x="146" y="346" width="12" height="26" fill="#f2c230"/>')
    helmet = '<path d="M66 86 Q64 26 120 24 Q176 26 174 86 Z" fill="#f2c230"/><path d="M58 86 H182 V96 H58 Z" fill="#f2c230"/><path d="M120 26 V84" stroke-width="3"/>'
    box = ('<rect x="250" y="120" width="170" height="230" rx="8" fill="#cfd6dc"/><rect x="266" y="140" width="138" height="190" rx="4" fill="#e8eef4"/>'
           + "".join(f'<rect x="{278 + 30 * i}" y="{y}" width="18" height="34" rx="3" fill="#ffffff"/><rect x="{281 + 30 * i}" y="{y + 4}" width="12" height="12" fill="#3a3a40" stroke="none"/>' for i in range(4) for y in (160, 220))
           + '<path d="M335 24 L375 94 H295 Z" fill="#f2c230"/><path d="M338 44 L322 66 H338 L328 86 L352 60 H336 L344 44 Z" fill="#2d2a2e" stroke="none"/>'
           '<path d="M335 94 V120" stroke-width="4"/>'
           '<path d="M420 300 Q460 320 440 400 Q420 480 460 606" fill="none" stroke="#2d2a2e" stroke-width="6"/>')
    driver = (f'<path d="M236 236 L276 226" stroke="{INK}" stroke-width="8"/><path d="M236 236 L276 226" stroke="#9aa4ac" stroke-width="4"/>'
              '<rect x="212" y="230" width="30" height="16" rx="6" fill="#e85a4f" transform="rotate(-14 227 238)"/>')
    bulb = ('<circle cx="44" cy="240" r="30" fill="#f9e27a" stroke="none" opacity="0.6"/><path d="M30 246 Q20 214 44 208 Q68 214 58 246 Z" fill="#f9e27a"/>'
            '<rect x="34" y="246" width="20" height="18" fill="#9aa4ac"/>')
    body = (legs("#3f6f9f", "#3a2a20") + overall + head("tan", "#2d2a2e", "short") + helmet + box
            + arm([(70, 214), (40, 280), (44, 270)], "#f2a230", skin, bare_from=2) + bulb
            + arm([(170, 214), (200, 270), (228, 240)], "#f2a230", skin, bare_from=2) + driver)
    return svg(470, body)


def plumber():
    """A plumber in a cap and overalls tightening the pipe under a dripping basin."""
    skin = SKIN["dark"][0]
    overall = (torso("#e85a4f") + '<path d="M84 236 H156 L166 350 H74 Z" fill="#3f6f9f"/><path d="M84 236 L78 196 M156 236 L162 196" stroke="#3f6f9f" stroke-width="10"/>'
               '<circle cx="86" cy="240" r="4" fill="#f2c230"/><circle cx="154" cy="240" r="4" fill="#f2c230"/>')
    cap = '<path d="M70 74 Q72 30 120 28 Q168 30 170 74 Z" fill="#e85a4f"/><path d="M166 70 Q198 70 206 82 Q182 86 168 80 Z" fill="#c04a40"/>'
    wall = '<rect x="260" y="0" width="200" height="606" fill="#dff0fa" stroke="none"/><path d="M260 200 H460 M260 400 H460 M360 0 V606" stroke="#c7d3de" stroke-width="3"/>'
    basin = ('<path d="M280 220 H450 Q450 300 365 300 Q280 300 280 220 Z" fill="#ffffff"/><path d="M280 220 H450" stroke-width="6"/>'
             '<path d="M356 170 V200 H384" fill="none" stroke="#9aa4ac" stroke-width="12"/><path d="M346 170 H366" stroke="#9aa4ac" stroke-width="10"/>')
    pipe = (f'<path d="M365 300 V380 Q365 420 400 420 Q430 420 430 390 V380 H460" fill="none" stroke="{INK}" stroke-width="26"/>'
            '<path d="M365 300 V380 Q365 420 400 420 Q430 420 430 390 V380 H460" fill="none" stroke="#cfd6dc" stroke-width="20"/>')
    drops = ''.join(f'<path d="M{x} {y} Q{x - 8} {y + 14} {x} {y + 18} Q{x + 8} {y + 14} {x} {y}" fill="#6aa8d8"/>' for x, y in ((392, 438), (400, 480), (388, 520)))
    wrench = (f'<path d="M248 364 L352 372" stroke="{INK}" stroke-width="16"/><path d="M248 364 L352 372" stroke="#e85a4f" stroke-width="10"/>'
              '<path d="M346 350 H378 V372 H366 V394 H346 Z" fill="#9aa4ac"/>')
    body = (wall + legs("#3f6f9f", "#3a2a20") + overall + head("dark", "#2d2a2e", "short") + cap + pipe + basin + drops
            + arm([(70, 214), (90, 300), (150, 340)], "#e85a4f", skin, bare_from=2)
            + arm([(170, 214), (212, 300), (256, 364)], "#e85a4f", skin, bare_from=2) + wrench)
    return svg(470, body)


def soldier():
    """A soldier in a camouflage uniform and helmet, saluting."""
    skin = SKIN["medium"][0]
    blotches = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{c}"/>' for cx, cy, rx, ry, c in
                       [(90, 220, 16, 10, "#4f5a36"), (146, 250, 18, 11, "#8a9a5e"), (100, 300, 20, 12, "#8a9a5e"),
                        (150, 320, 14, 9, "#4f5a36"), (96, 390, 14, 20, "#4f5a36"), (144, 440, 14, 22, "#8a9a5e"),
                        (100, 500, 12, 18, "#8a9a5e"), (144, 540, 12, 18, "#4f5a36"), (124, 270, 12, 8, "#4f5a36")])
    shape = ('M68 196 Q120 176 172 196 L186 250 L170 256 L168 340 H72 L70 256 L54 250 Z '
             'M76 330 H118 V586 H82 Z M122 330 H164 L158 586 H122 Z')
    uniform = (f'<clipPath id="camo"><path d="{shape}"/></clipPath><path d="{shape}" fill="#6b7a4a"/>'
               f'<g clip-path="url(#camo)" stroke="none">{blotches}</g><path d="{shape}" fill="none"/>'
               '<path d="M120 196 V340 M120 352 V560" stroke-width="2"/><rect x="70" y="326" width="100" height="14" fill="#4f5a36"/>'
               '<path d="M88 200 L92 330 M152 200 L148 330" stroke="#4f5a36" stroke-width="8"/>')
    boots = ('<path d="M76 540 H118 V586 H82 Z M122 540 H164 L158 586 H122 Z" fill="#2d2a2e"/>'
             '<path d="M72 580 H120 Q122 604 110 606 H76 Q66 604 72 580 Z" fill="#2d2a2e"/>'
             '<path d="M120 580 H168 Q174 604 164 606 H130 Q118 604 120 580 Z" fill="#2d2a2e"/>')
    helmet = ('<path d="M62 92 Q60 22 120 20 Q180 22 178 92 Q150 80 120 80 Q90 80 62 92 Z" fill="#6b7a4a"/>'
              '<path d="M74 60 Q120 40 166 60 M70 78 Q120 60 170 78" fill="none" stroke="#4f5a36" stroke-width="3"/>')
    body = (uniform + boots + head("medium", "#3a2a20", "short") + helmet
            + arm([(70, 214), (60, 290), (74, 334)], "#6b7a4a", skin)
            + arm([(170, 214), (214, 150), (172, 90)], "#6b7a4a", skin)
            + '<path d="M160 84 L184 76" stroke="' + skin + '" stroke-width="8"/>')
    return svg(240, body)


def librarian():
    """A librarian with glasses putting a book back on the shelf, more books in her arm."""
    skin = SKIN["light"][0]
    cardigan = torso("#8a6cc0") + '<path d="M100 190 L120 250 L140 190" fill="#f4efe6"/><path d="M120 250 V340"/>'
    skirt = '<path d="M72 336 H168 L176 470 H64 Z" fill="#3f6f9f"/>'
    legs_ = ('<path d="M96 466 V584 M144 466 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 466 V584 M144 466 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#6b4a32"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#6b4a32"/>')
    glasses = ('<circle cx="104" cy="104" r="13" fill="#ffffff" fill-opacity="0.3" stroke-width="4"/><circle cx="136" cy="104" r="13" fill="#ffffff" fill-opacity="0.3" stroke-width="4"/>'
               '<path d="M117 104 H123" stroke-width="4"/>')
    colours = ["#e85a4f", "#3f8fd0", "#5aa469", "#f2c230", "#8a6cc0", "#f2a230"]
    books = ""
    for k, y in enumerate((60, 200, 340, 480)):
        x = 262
        for j in range(6 if y != 200 else 5):
            w = 18 + (j * 7 + k * 3) % 10
            h = 90 + (j * 13 + k * 5) % 30
            books += f'<rect x="{x}" y="{y + 120 - h}" width="{w}" height="{h}" fill="{colours[(j + k) % 6]}" stroke-width="2.5"/>'
            x += w + 2
    shelf = ('<rect x="250" y="40" width="180" height="566" fill="#b0763c"/>'
             + "".join(f'<rect x="258" y="{y}" width="164" height="132" fill="#8a5a30"/>' for y in (52, 192, 332, 472))
             + books)
    put = '<rect x="376" y="190" width="22" height="104" fill="#e85a4f" transform="rotate(-14 387 242)"/>'
    stack = ('<rect x="30" y="296" width="80" height="20" fill="#3f8fd0"/><rect x="26" y="316" width="86" height="18" fill="#5aa469"/>'
             '<rect x="32" y="334" width="78" height="20" fill="#f2c230"/>')
    body = (shelf + legs_ + skirt + cardigan + head("light", "#8a4a2a", "bun") + glasses + put
            + arm([(70, 214), (48, 290), (50, 340)], "#8a6cc0", skin) + stack
            + '<circle cx="106" cy="330" r="14" fill="' + skin + '"/>'
            + arm([(170, 214), (230, 200), (370, 250)], "#8a6cc0", skin))
    return svg(440, body)


def miner():
    """A miner with a lamp on his helmet swinging a pick at a rock face with coal."""
    skin = SKIN["light"][0]
    clothes = (torso("#3a3a40") + '<path d="M56 240 L184 240" stroke="#f2c230" stroke-width="8"/>'
               '<path d="M78 300 H162" stroke="#f2c230" stroke-width="8"/>')
    lower = legs("#3a3a40", "#2d2a2e") + '<path d="M78 500 H116 M124 500 H162" stroke="#f2c230" stroke-width="8"/>'
    helmet = ('<path d="M64 88 Q62 24 120 22 Q178 24 176 88 Z" fill="#f4efe6"/><path d="M56 86 H184 V98 H56 Z" fill="#f4efe6"/>'
              '<rect x="104" y="44" width="32" height="26" rx="6" fill="#f9e27a"/>'
              '<path d="M136 50 L300 10 V110 Z" fill="#f9e27a" stroke="none" opacity="0.45"/>')
    smudge = '<ellipse cx="148" cy="128" rx="8" ry="4" fill="#6b6b6b" stroke="none" opacity="0.5"/>'
    rock = ('<path d="M300 0 H470 V606 H330 Q300 520 320 440 Q290 360 316 280 Q288 200 310 120 Q290 60 300 0 Z" fill="#9a8a7a"/>'
            '<path d="M340 200 L370 180 L390 210 L360 230 Z M380 380 L410 360 L430 396 L396 410 Z M350 500 L374 486 L392 512 L366 524 Z" fill="#2d2a2e"/>'
            '<path d="M400 120 L420 110 L430 130 L410 140 Z" fill="#6aa8d8"/>')
    pick = (f'<path d="M170 300 L290 180" stroke="{INK}" stroke-width="14"/><path d="M170 300 L290 180" stroke="#b0763c" stroke-width="8"/>'
            '<path d="M250 130 Q300 150 326 220 Q292 180 240 158 Z" fill="#9aa4ac"/>')
    chips = '<path d="M316 250 L300 240 M320 270 L300 276 M326 232 L316 216" stroke-width="4"/>'
    body = (rock + lower + clothes + head("light", "#6b4a32", "short") + smudge + helmet + pick + chips
            + arm([(70, 214), (120, 300), (196, 276)], "#3a3a40", skin)
            + arm([(170, 214), (220, 260), (236, 236)], "#3a3a40", skin))
    return svg(470, body)


def bricklayer():
    """A bricklayer laying a brick on a wall he is building, trowel in hand."""
    skin = SKIN["medium"][0]
    shirt = torso("#f2a230") + '<path d="M66 232 H174 M70 280 H170" stroke="#f4efe6" stroke-width="8"/>'
    helmet = '<path d="M66 86 Q64 26 120 24 Q176 26 174 86 Z" fill="#f4efe6"/><path d="M58 86 H182 V96 H58 Z" fill="#f4efe6"/>'
    rows = ""
    for r, y in enumerate(range(580, 300, -40)):
        off = 0 if r % 2 == 0 else 30
        x = 250 - off
        while x < 450:
            x0, x1 = max(x, 250), min(x + 60, 450)
            rows += f'<rect x="{x0}" y="{y - 36}" width="{x1 - x0}" height="36" fill="#d0644a" stroke-width="2.5"/>'
            x += 62
    wall = f'<rect x="248" y="306" width="204" height="300" fill="#e8dccc"/>{rows}'
    brick = '<rect x="272" y="268" width="62" height="36" fill="#d0644a"/>'
    trowel = (f'<path d="M196 330 L216 310" stroke="{INK}" stroke-width="10"/><path d="M196 330 L216 310" stroke="#8a5a30" stroke-width="5"/>'
              '<path d="M212 300 L252 292 L230 326 Z" fill="#9aa4ac"/><path d="M216 304 Q232 290 246 298" fill="#cfc6b8"/>')
    bucket = '<path d="M380 250 H440 L434 300 H386 Z" fill="#5b5b5b"/><ellipse cx="410" cy="250" rx="30" ry="7" fill="#cfc6b8"/>'
    body = (wall + legs("#3f6f9f", "#6b4a32") + shirt + head("medium", "#3a2a20", "short") + helmet + bucket + brick
            + arm([(170, 214), (240, 240), (286, 276)], "#f2a230", skin, bare_from=2)
            + arm([(70, 214), (110, 310), (194, 334)], "#f2a230", skin, bare_from=2) + trowel)
    return svg(460, body)


def gardener():
    """A gardener in a green apron and sun hat watering flowers with a can."""
    skin = SKIN["dark"][0]
    clothes = torso("#f2c230") + '<path d="M84 236 H156 L166 420 H74 Z" fill="#5aa469"/><path d="M84 236 L78 196 M156 236 L162 196" stroke="#5aa469" stroke-width="10"/>'
    hat = '<path d="M60 82 Q50 88 40 96 Q120 80 200 96 Q190 88 180 82 Q176 30 120 28 Q64 30 60 82 Z" fill="#e3c07a"/><path d="M64 74 Q120 62 176 74" fill="none" stroke="#5aa469" stroke-width="8"/>'
    can = ('<path d="M200 300 H270 L264 370 H206 Z" fill="#3f8fd0"/><path d="M208 300 Q236 260 262 300" fill="none" stroke-width="8"/>'
           '<path d="M266 320 L330 290 L334 300 L270 340 Z" fill="#3f8fd0"/><ellipse cx="334" cy="294" rx="8" ry="14" fill="#3f8fd0" transform="rotate(-30 334 294)"/>')
    water = "".join(f'<path d="M{x} {y} Q{x - 11} {y + 18} {x} {y + 26} Q{x + 11} {y + 18} {x} {y}" fill="#8cc4ea" stroke-width="2"/>' for x, y in ((348, 318), (374, 352), (340, 372), (368, 410)))
    bed = ('<path d="M290 560 Q360 530 440 560 V606 H290 Z" fill="#8a5a30"/>'
           + "".join(f'<path d="M{x} 560 V{t}" stroke="#5aa469" stroke-width="6"/><circle cx="{x}" cy="{t}" r="16" fill="{c}"/><circle cx="{x}" cy="{t}" r="6" fill="#f9e27a"/>'
                     for x, t, c in ((316, 470, "#e85a4f"), (360, 450, "#f29ab8"), (404, 474, "#8a6cc0")))
           + '<path d="M330 520 Q316 506 310 520 Q318 530 330 520 M390 520 Q404 504 412 518 Q402 530 390 520" fill="#5aa469"/>')
    body = (legs("#6b5a4a", "#3a2a20") + clothes + head("dark", "#2d2a2e", "short") + hat + bed
            + arm([(70, 214), (110, 300), (206, 302)], "#f2c230", skin, bare_from=2)
            + can + water
            + arm([(170, 214), (200, 270), (236, 278)], "#f2c230", skin, bare_from=2))
    return svg(450, body)


def surgeon():
    """A surgeon in green scrubs, cap and mask holding up gloved hands."""
    skin = SKIN["dark"][0]
    scrubs = torso("#5fb3a0") + '<path d="M100 190 L120 222 L140 190" fill="#4f9a88"/>'
    cap = '<path d="M68 90 Q62 26 120 24 Q178 26 172 90 Q120 76 68 90 Z" fill="#5fb3a0"/><path d="M80 60 H92 M104 46 H116 M130 54 H142 M150 70 H160" stroke="#4f9a88" stroke-width="4"/>'
    mask = ('<path d="M80 112 Q120 104 160 112 Q160 158 120 160 Q80 158 80 112 Z" fill="#bfe0f4"/>'
            '<path d="M90 126 H150 M92 140 H148" stroke="#8cb0c8" stroke-width="2.5"/><path d="M80 116 L70 108 M160 116 L170 108" stroke-width="2.5"/>')
    gloves = ''.join(f'<path d="M{x - 12} {y + 10} V{y - 14} M{x - 4} {y + 4} V{y - 22} M{x + 4} {y + 4} V{y - 22} M{x + 12} {y + 10} V{y - 14}" stroke="{INK}" stroke-width="9"/>'
                     f'<path d="M{x - 12} {y + 10} V{y - 14} M{x - 4} {y + 4} V{y - 22} M{x + 4} {y + 4} V{y - 22} M{x + 12} {y + 10} V{y - 14}" stroke="#8cc4ea" stroke-width="5"/>'
                     f'<circle cx="{x}" cy="{y + 10}" r="15" fill="#8cc4ea"/>' for x, y in ((46, 170), (194, 170)))
    body = (legs("#5fb3a0", "#f4efe6") + scrubs + head("dark", "#2d2a2e", "short", mouth="none") + mask + cap
            + arm([(70, 214), (36, 260), (46, 188)], "#5fb3a0", skin)
            + arm([(170, 214), (204, 260), (194, 188)], "#5fb3a0", skin) + gloves)
    return svg(240, body)


def lecturer():
    """A lecturer at a lectern with a microphone, pointing at a chart on a screen."""
    skin = SKIN["medium"][0]
    jacket = torso("#c0504d") + '<path d="M100 190 L120 240 L140 190" fill="#f4efe6"/>'
    glasses = ('<rect x="90" y="94" width="28" height="20" rx="6" fill="#ffffff" fill-opacity="0.3" stroke-width="4"/>'
               '<rect x="122" y="94" width="28" height="20" rx="6" fill="#ffffff" fill-opacity="0.3" stroke-width="4"/><path d="M118 102 H122" stroke-width="4"/>')
    screen = ('<rect x="250" y="30" width="200" height="250" fill="#ffffff"/><path d="M250 30 H450" stroke-width="10"/>'
              '<path d="M350 280 V330" stroke-width="6"/>'
              '<rect x="280" y="190" width="30" height="60" fill="#3f8fd0"/><rect x="324" y="150" width="30" height="100" fill="#e85a4f"/>'
              '<rect x="368" y="100" width="30" height="150" fill="#5aa469"/><path d="M272 250 H420" stroke-width="3"/>'
              '<path d="M276 80 H340 M276 100 H326" stroke="#9aa4ac" stroke-width="6"/>')
    lectern = ('<path d="M30 330 H210 L190 606 H50 Z" fill="#b0763c"/><path d="M20 318 H220 L212 338 H28 Z" fill="#c9a06a"/>'
               '<path d="M100 380 L120 360 L140 380 L120 400 Z" fill="#e8c24a"/>'
               '<rect x="60" y="302" width="70" height="16" fill="#ffffff" transform="rotate(-4 95 310)"/>'
               f'<path d="M170 318 Q170 270 140 252" fill="none" stroke="{INK}" stroke-width="8"/><path d="M170 318 Q170 270 140 252" fill="none" stroke="#3a3a40" stroke-width="4"/>'
               '<rect x="128" y="238" width="20" height="26" rx="8" fill="#3a3a40" transform="rotate(-40 138 251)"/>')
    pointer = f'<path d="M232 176 L330 150" stroke="{INK}" stroke-width="8"/><path d="M232 176 L330 150" stroke="#d9a066" stroke-width="4"/>'
    body = (screen + torso("#c0504d") + jacket + head("medium", "#2d2a2e", "long") + glasses
            + arm([(70, 214), (60, 280), (90, 312)], "#c0504d", skin)
            + arm([(170, 214), (204, 180), (232, 176)], "#c0504d", skin) + pointer + lectern)
    return svg(460, body)


def dentist():
    """A dentist in a white coat looking into the open mouth of a patient in the chair."""
    skin = SKIN["light"][0]
    coat = ('<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L174 440 H66 L70 256 L54 250 Z" fill="#ffffff"/>'
            '<path d="M100 190 L120 240 L140 190" fill="#8cc4ea"/><path d="M120 240 V440"/>')
    mask = '<path d="M88 150 Q120 142 152 150 Q150 170 120 172 Q90 170 88 150 Z" fill="#bfe0f4"/><path d="M88 150 L74 112 M152 150 L166 112" stroke-width="2"/>'
    chair = ('<path d="M250 440 H440 V476 H250 Z" fill="#8cc4ea"/><path d="M340 476 V566" stroke="' + INK + '" stroke-width="18"/><path d="M340 476 V566" stroke="#cfd6dc" stroke-width="12"/>'
             '<path d="M290 596 Q340 566 390 596 Z" fill="#cfd6dc"/><path d="M410 230 H446 V450 H410 Z" fill="#8cc4ea"/><rect x="252" y="390" width="60" height="20" rx="8" fill="#6aa8d8"/>')
    bib = '<path d="M340 250 Q300 252 280 290 L262 446 H420 L400 290 Q380 252 340 250 Z" fill="#f4efe6"/><path d="M300 270 Q340 300 380 270 L376 330 H304 Z" fill="#8cc4ea"/>'
    patient = at(220, head("light", "#d8a64a", "long", mouth="open"), 100)
    lamp = (f'<path d="M460 0 V40 Q460 60 420 60 H380" fill="none" stroke="{INK}" stroke-width="12"/><path d="M460 0 V40 Q460 60 420 60 H380" fill="none" stroke="#cfd6dc" stroke-width="6"/>'
            '<path d="M340 50 H400 L390 84 H350 Z" fill="#cfd6dc"/><path d="M352 84 L330 150 M388 84 L410 150" stroke="#f9e27a" stroke-width="6" opacity="0.8"/>')
    mirror = (f'<path d="M236 248 L320 230" stroke="{INK}" stroke-width="8"/><path d="M236 248 L320 230" stroke="#cfd6dc" stroke-width="4"/>'
              '<circle cx="326" cy="228" r="8" fill="#dff0fa"/>')
    body = (legs("#f4efe6", "#f4efe6") + coat + head("light", "#6b4a32", "short") + mask
            + chair + bib + patient + lamp
            + arm([(170, 214), (206, 270), (236, 250)], "#ffffff", skin) + mirror
            + arm([(70, 214), (58, 300), (84, 336)], "#ffffff", skin))
    return svg(470, body)


def coat_person(skin_name, hair, style, colour="#ffffff"):
    """A woman in a long coat with a stethoscope, legs and arms left to the caller."""
    skin = SKIN[skin_name][0]
    coat = (f'<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L176 450 H64 L70 256 L54 250 Z" fill="{colour}"/>'
            '<path d="M100 190 L120 236 L140 190" fill="#8a6cc0"/><path d="M120 236 V450"/>')
    lower = ('<path d="M96 448 V584 M144 448 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 448 V584 M144 448 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#3a3a40"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#3a3a40"/>')
    return lower + coat + head(skin_name, hair, style), skin


def vet():
    """A vet listening with a stethoscope to a dog on the examination table (the dog is
    placed by the scene on the table top, y 380, x 250 to 450)."""
    person, skin = coat_person("medium", "#3a2a20", "bun", "#dff0e8")
    table = ('<rect x="240" y="380" width="220" height="24" rx="6" fill="#cfd6dc"/>'
             '<path d="M260 404 V600 M440 404 V600" stroke="' + INK + '" stroke-width="14"/><path d="M260 404 V600 M440 404 V600" stroke="#9aa4ac" stroke-width="8"/>')
    steth = ('<path d="M104 150 Q96 190 110 210 M136 150 Q144 190 130 210" fill="none" stroke="#3a3a40" stroke-width="4"/>'
             '<path d="M120 214 Q160 300 250 320" fill="none" stroke="#3a3a40" stroke-width="4"/>'
             '<circle cx="258" cy="322" r="10" fill="#cfd6dc"/>')
    body = (table + person + steth
            + arm([(70, 214), (58, 300), (84, 336)], "#dff0e8", skin)
            + arm([(170, 214), (206, 290), (248, 318)], "#dff0e8", skin))
    return svg(470, body)


def eye_doctor():
    """An eye doctor pointing at the letters of an eye chart."""
    person, skin = coat_person("light", "#2d2a2e", "long")
    rows = [("E", 58, 100), ("F P", 40, 160), ("T O Z", 30, 208), ("L P E D", 22, 246), ("P E C F D", 16, 276)]
    letters = "".join(f'<text x="350" y="{y}" font-family="DejaVu Sans" font-weight="bold" font-size="{size}" text-anchor="middle" fill="#2d2a2e" stroke="none">{t}</text>'
                      for t, size, y in rows)
    chart = ('<rect x="270" y="20" width="160" height="290" rx="6" fill="#ffffff"/>' + letters
             + '<path d="M290 290 H410" stroke="#e85a4f" stroke-width="4"/>')
    pointer = f'<path d="M232 200 L330 150" stroke="{INK}" stroke-width="8"/><path d="M232 200 L330 150" stroke="#d9a066" stroke-width="4"/>'
    glasses = ('<circle cx="104" cy="104" r="13" fill="#ffffff" fill-opacity="0.3" stroke-width="4"/><circle cx="136" cy="104" r="13" fill="#ffffff" fill-opacity="0.3" stroke-width="4"/>'
               '<path d="M117 104 H123" stroke-width="4"/>')
    body = (chart + person + glasses
            + arm([(70, 214), (58, 300), (84, 336)], "#ffffff", skin)
            + arm([(170, 214), (206, 230), (232, 200)], "#ffffff", skin) + pointer)
    return svg(450, body)


def sick_bed():
    """A child sitting up in bed under a blanket, red-cheeked, a thermometer in the mouth
    (x 250 to 480 of the picture)."""
    kid = ('<g transform="translate(300 200) scale(0.62)">' + torso("#f29ab8") + head("light", "#b8622e", "short", mouth="none")
           + '<path d="M120 128 L166 146" stroke="' + INK + '" stroke-width="7"/><path d="M120 128 L166 146" stroke="#ffffff" stroke-width="3.5"/>'
           '<circle cx="166" cy="146" r="4" fill="#e85a4f" stroke-width="2"/>'
           '<ellipse cx="94" cy="122" rx="10" ry="6" fill="#f07070" stroke="none"/><ellipse cx="146" cy="122" rx="10" ry="6" fill="#f07070" stroke="none"/></g>')
    bed = ('<path d="M456 250 H480 V606 H456 Z" fill="#b0763c"/><path d="M250 420 H460 V470 H250 Z" fill="#ffffff"/>'
           '<path d="M252 470 V606" stroke="' + INK + '" stroke-width="16"/><path d="M252 470 V606" stroke="#b0763c" stroke-width="10"/>'
           '<rect x="400" y="300" width="56" height="100" rx="20" fill="#ffffff"/>')
    blanket = '<path d="M244 380 Q300 364 400 372 Q450 376 456 400 L458 476 H244 Z" fill="#8cc4ea"/><path d="M244 396 Q340 384 456 410" fill="none" stroke="#ffffff" stroke-width="8"/>'
    return bed + kid + blanket


def doctor():
    """A doctor in a white coat listening with a stethoscope to a sick child in bed."""
    skin = SKIN["light"][0]
    coat = ('<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L176 450 H64 L70 256 L54 250 Z" fill="#ffffff"/>'
            '<path d="M100 190 L120 236 L140 190" fill="#6aa8d8"/><path d="M120 236 V450"/>')
    steth = ('<path d="M104 150 Q96 190 110 210 M136 150 Q144 190 130 210" fill="none" stroke="#3a3a40" stroke-width="4"/>'
             '<path d="M120 214 Q200 300 330 290" fill="none" stroke="#3a3a40" stroke-width="4"/>'
             '<circle cx="336" cy="290" r="10" fill="#cfd6dc"/>')
    body = (sick_bed() + legs("#3a3a40", "#2d2a2e") + coat + head("light", "#8a8a8a", "short") + steth
            + arm([(70, 214), (58, 300), (84, 336)], "#ffffff", skin)
            + arm([(170, 214), (230, 300), (326, 296)], "#ffffff", skin))
    return svg(490, body)


def nurse():
    """A nurse in a blue uniform bringing medicine and water to a sick child in bed."""
    skin = SKIN["tan"][0]
    dress = ('<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L178 460 H62 L70 256 L54 250 Z" fill="#6aa8d8"/>'
             '<path d="M100 190 L120 214 L140 190" fill="#ffffff"/><path d="M68 330 H172" stroke="#ffffff" stroke-width="10"/>'
             '<rect x="136" y="230" width="24" height="14" fill="#ffffff" stroke-width="2"/>')
    lower = ('<path d="M96 458 V584 M144 458 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 458 V584 M144 458 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#ffffff"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#ffffff"/>')
    cap = '<path d="M84 40 H156 L150 62 H90 Z" fill="#ffffff"/><path d="M114 44 H126 M120 38 V50" stroke="#e85a4f" stroke-width="5"/>'
    tray = ('<ellipse cx="240" cy="264" rx="54" ry="9" fill="#cfd6dc"/><path d="M206 262 H228 L226 222 H208 Z" fill="#dff0fa"/>'
            '<circle cx="246" cy="256" r="7" fill="#e85a4f"/><circle cx="262" cy="256" r="7" fill="#f2c230"/>')
    body = (sick_bed() + lower + dress + head("tan", "#2d2a2e", "bun") + cap + tray
            + arm([(70, 214), (58, 300), (84, 336)], "#6aa8d8", skin, bare_from=2)
            + arm([(170, 214), (206, 290), (236, 278)], "#6aa8d8", skin, bare_from=2))
    return svg(490, body)


def car_side(colour):
    """A small car seen from the side, its front at the right (x 20 to 508, y 52 to 346)."""
    return (f'<path d="M20 300 Q18 200 70 190 L150 180 Q190 60 260 52 H360 Q420 58 450 180 L490 190 Q512 210 508 300 Z" fill="{colour}"/>'
            '<path d="M172 180 Q206 80 262 72 H350 Q396 78 428 180 Z" fill="#dff0fa"/><path d="M300 76 V180 M300 180 V300" stroke-width="8"/>'
            '<path d="M160 230 H180 M320 230 H340" stroke-width="6"/>'
            + "".join(f'<circle cx="{cx}" cy="300" r="46" fill="#3a3a40"/><circle cx="{cx}" cy="300" r="20" fill="#cfd6dc"/>' for cx in (110, 410))
            + '<path d="M490 214 Q506 220 506 240 H486 Z" fill="#f9e27a"/><path d="M22 214 H40 V244 H20 Z" fill="#e85a4f"/>')


def mechanic():
    """A mechanic in overalls repairing the engine of a car with its bonnet up."""
    skin = SKIN["light"][0]
    overall = torso("#3f6f9f") + '<path d="M120 190 V340"/><rect x="130" y="236" width="26" height="22" fill="#2f5a88"/><path d="M140 240 V256" stroke="#e85a4f" stroke-width="5"/>'
    cap = ('<path d="M70 74 Q72 30 120 28 Q168 30 170 74 Z" fill="#3f6f9f"/><path d="M166 70 Q198 70 206 82 Q182 86 168 80 Z" fill="#2f5a88"/>')
    rag = '<path d="M156 330 L172 334 L170 372 L160 366 L152 374 Z" fill="#e85a4f"/>'
    car = f'<g transform="translate(700 290) scale(-0.9 0.9)">{car_side("#e85a4f")}</g>'
    engine = '<path d="M246 462 H300 V482 H246 Z" fill="#3a3a40"/><rect x="258" y="448" width="26" height="16" fill="#9aa4ac"/>'
    bonnet = '<path d="M300 462 L320 456 L262 360 L242 368 Z" fill="#e85a4f"/><path d="M296 452 L258 380" stroke="#c0443c" stroke-width="3"/>'
    wrench = (f'<path d="M238 446 L270 458" stroke="{INK}" stroke-width="10"/><path d="M238 446 L270 458" stroke="#9aa4ac" stroke-width="6"/>'
              '<circle cx="272" cy="458" r="8" fill="#9aa4ac"/>')
    body = (legs("#3f6f9f", "#2d2a2e") + overall + head("light", "#d8a64a", "short") + cap + rag
            + car + engine + bonnet
            + arm([(70, 214), (60, 300), (80, 336)], "#3f6f9f", skin)
            + arm([(170, 214), (206, 330), (238, 444)], "#3f6f9f", skin) + wrench)
    return svg(690, body)


def secretary():
    """A secretary at her office desk typing at a computer, the telephone beside her."""
    skin = SKIN["dark"][0]
    blouse = torso("#f4efe6") + '<path d="M100 190 L120 214 L140 190" fill="#e85a4f"/>'
    monitor = ('<rect x="230" y="190" width="140" height="100" rx="8" fill="#3a3a40"/><rect x="242" y="200" width="116" height="78" fill="#8cc4ea"/>'
               '<path d="M256 222 H330 M256 238 H316 M256 254 H336" stroke="#ffffff" stroke-width="5"/>'
               '<path d="M300 290 V310 M276 312 H324" stroke-width="8"/>')
    keyboard = '<path d="M150 314 H270 L276 326 H146 Z" fill="#cfd6dc"/>'
    phone = ('<path d="M14 300 H74 L80 326 H8 Z" fill="#e85a4f"/><path d="M10 290 Q44 270 78 290 L74 300 H14 Z" fill="#e85a4f"/>'
             '<circle cx="44" cy="312" r="6" fill="#ffffff"/>')
    desk = ('<rect x="0" y="324" width="400" height="24" rx="6" fill="#c9a06a"/><path d="M10 348 H390 V606 H10 Z" fill="#b0763c"/>'
            '<path d="M240 360 V600 M250 420 H380 M250 500 H380" stroke-width="3"/><path d="M300 400 H330 M300 480 H330" stroke-width="6"/>')
    papers = '<rect x="330" y="300" width="56" height="24" fill="#ffffff" transform="rotate(-6 358 312)"/><rect x="334" y="292" width="56" height="24" fill="#ffffff"/>'
    body = (blouse + head("dark", "#2d2a2e", "long") + monitor + keyboard + phone + papers
            + arm([(70, 214), (96, 290), (166, 314)], "#f4efe6", skin)
            + arm([(170, 214), (200, 290), (222, 316)], "#f4efe6", skin) + desk)
    return svg(400, body)


def astronaut():
    """An astronaut in a white space suit with a round glass helmet, waving."""
    suit, glove = "#f4f4f0", "#cfd6dc"
    pack = '<rect x="44" y="186" width="152" height="150" rx="22" fill="#cfd6dc"/>'
    body_suit = (torso(suit) + '<rect x="94" y="226" width="52" height="36" rx="6" fill="#9aa4ac"/>'
                 '<circle cx="107" cy="244" r="5" fill="#e85a4f"/><circle cx="120" cy="244" r="5" fill="#f2c230"/><circle cx="133" cy="244" r="5" fill="#6aa8d8"/>'
                 '<path d="M72 318 H168" stroke="#e85a4f" stroke-width="10"/>'
                 '<rect x="140" y="280" width="22" height="14" fill="#6aa8d8" stroke-width="2"/>')
    knees = '<path d="M80 460 H116 M124 460 H160" stroke="#cfd6dc" stroke-width="14"/>'
    collar = '<ellipse cx="120" cy="188" rx="60" ry="16" fill="#cfd6dc"/>'
    helmet = (f'<circle cx="120" cy="108" r="82" fill="none" stroke="{INK}" stroke-width="24"/>'
              '<circle cx="120" cy="108" r="82" fill="#bfe0f4" fill-opacity="0.3" stroke="#ffffff" stroke-width="16"/>'
              '<path d="M66 84 Q76 50 110 40" fill="none" stroke="#ffffff" stroke-width="9" stroke-opacity="0.9"/>'
              '<rect x="108" y="18" width="24" height="12" rx="4" fill="#cfd6dc"/>')
    body = (pack + legs(suit, "#9aa4ac") + knees + body_suit + collar + head("light", "#b8622e", "short") + helmet
            + arm([(70, 214), (28, 168), (22, 108)], suit, glove)
            + arm([(170, 214), (198, 290), (184, 330)], suit, glove))
    return svg(240, body)


def scientist():
    """A scientist in a lab coat, trousers and goggles holding up a bubbling flask."""
    person, skin = coat_person("light", "#8a8a8a", "curly")
    goggles = ('<path d="M74 80 H166" stroke="#3a3a40" stroke-width="6"/>'
               '<rect x="86" y="66" width="30" height="24" rx="10" fill="#bfe0f4"/><rect x="124" y="66" width="30" height="24" rx="10" fill="#bfe0f4"/>')
    pocket = '<rect x="134" y="262" width="26" height="22" fill="#ffffff"/><path d="M140 262 V246 M150 262 V250" stroke="#e85a4f" stroke-width="4"/>'
    flask = ('<path d="M208 150 V104 H234 V150 L266 214 Q270 226 258 226 H184 Q172 226 176 214 Z" fill="#ffffff"/>'
             '<path d="M192 182 H250 L264 212 Q266 220 258 220 H184 Q176 220 178 212 Z" fill="#7bd389" stroke="none"/>'
             '<path d="M208 150 V104 H234 V150 L266 214 Q270 226 258 226 H184 Q172 226 176 214 Z" fill="none"/>'
             '<rect x="202" y="96" width="38" height="10" rx="4" fill="#ffffff"/>'
             '<circle cx="212" cy="198" r="6" fill="#ffffff" stroke-width="2"/><circle cx="232" cy="206" r="4" fill="#ffffff" stroke-width="2"/>'
             '<circle cx="222" cy="76" r="7" fill="#7bd389" stroke-width="2"/><circle cx="238" cy="56" r="9" fill="#7bd389" stroke-width="2"/><circle cx="214" cy="36" r="6" fill="#7bd389" stroke-width="2"/>')
    trousers = (f'<path d="M96 452 V584 M144 452 V584" stroke="{INK}" stroke-width="32"/>'
                '<path d="M96 453 V584 M144 453 V584" stroke="#3a4a6a" stroke-width="26"/>'
                '<path d="M74 580 H116 Q120 602 106 604 H80 Q68 602 74 580 Z" fill="#2d2a2e"/>'
                '<path d="M124 580 H166 Q172 602 160 604 H134 Q122 602 124 580 Z" fill="#2d2a2e"/>')
    body = (person + trousers + goggles + pocket
            + arm([(70, 214), (58, 300), (84, 336)], "#ffffff", skin)
            + arm([(170, 214), (216, 260), (214, 214)], "#ffffff", skin) + flask)
    return svg(280, body)


def farmer():
    """A farmer in dungarees and a straw hat holding a pitchfork."""
    skin = SKIN["medium"][0]
    shirt = torso("#c0504d") + '<path d="M70 230 H170 M70 270 H170 M70 310 H170 M96 196 V340 M144 196 V340" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6"/>'
    dungarees = ('<path d="M82 240 H158 L166 350 H74 Z" fill="#4d79b8"/><path d="M84 240 L76 196 M156 240 L164 196" stroke="#4d79b8" stroke-width="10"/>'
                 '<rect x="102" y="256" width="36" height="28" fill="#5f8cc8"/><circle cx="86" cy="244" r="4" fill="#f2c230"/><circle cx="154" cy="244" r="4" fill="#f2c230"/>')
    hat = ('<ellipse cx="120" cy="72" rx="92" ry="18" fill="#f2d27a"/>'
           '<path d="M78 72 Q78 22 120 20 Q162 22 162 72 Z" fill="#f2d27a"/><path d="M80 60 H160" stroke="#c0504d" stroke-width="9"/>')
    straw = '<path d="M52 440 L36 420 M56 436 L58 412 M62 440 L78 424" stroke="#d9b44a" stroke-width="5"/>'
    fork = (f'<path d="M208 600 V70" stroke="{INK}" stroke-width="14"/><path d="M208 600 V70" stroke="#b0763c" stroke-width="8"/>'
            f'<path d="M184 20 V70 Q184 82 208 82 Q232 82 232 70 V20 M208 20 V82" fill="none" stroke="{INK}" stroke-width="10"/>'
            '<path d="M184 20 V70 Q184 82 208 82 Q232 82 232 70 V20 M208 20 V82" fill="none" stroke="#9aa4ac" stroke-width="5"/>')
    body = (legs("#4d79b8", "#6b4a32") + shirt + dungarees + head("medium", "#6b4a32", "short") + hat + fork
            + arm([(70, 214), (56, 300), (74, 336)], "#c0504d", skin, bare_from=2)
            + arm([(170, 214), (196, 270), (208, 230)], "#c0504d", skin, bare_from=2)
            + f'<circle cx="208" cy="330" r="14" fill="{skin}"/>')
    return svg(250, body)


def welder():
    """A welder with the mask down welding two steel pieces, sparks flying."""
    skin = SKIN["medium"][0]
    overall = torso("#5b6b4a") + '<path d="M120 190 V340"/><rect x="130" y="236" width="26" height="22" fill="#4a5a3a"/>'
    apron = '<path d="M82 230 H158 L166 470 H74 Z" fill="#8a5a30"/><path d="M82 230 L90 196 M158 230 L150 196" stroke="#8a5a30" stroke-width="8"/>'
    mask = ('<path d="M68 60 Q70 34 120 32 Q170 34 172 60 L170 150 Q120 176 70 150 Z" fill="#3a3a40"/>'
            '<rect x="90" y="90" width="60" height="24" rx="4" fill="#2a6a8a"/><path d="M96 96 L110 96" stroke="#bfe0f4" stroke-width="4"/>'
            '<path d="M68 96 Q56 96 58 110" fill="none" stroke="#3a3a40" stroke-width="8"/>')
    table = ('<rect x="200" y="400" width="200" height="22" rx="4" fill="#9aa4ac"/>'
             f'<path d="M216 422 V600 M384 422 V600" stroke="{INK}" stroke-width="14"/><path d="M216 422 V600 M384 422 V600" stroke="#7a8490" stroke-width="8"/>'
             '<rect x="240" y="374" width="80" height="26" fill="#b8c0c8"/><rect x="320" y="374" width="60" height="26" fill="#b8c0c8"/>')
    torch = (f'<path d="M214 330 L306 366" stroke="{INK}" stroke-width="14"/><path d="M214 330 L306 366" stroke="#e8c24a" stroke-width="8"/>'
)
    sparks = ('<circle cx="316" cy="372" r="14" fill="#fff6a0" stroke="#f2c230" stroke-width="4"/>'
              + "".join(f'<path d="M316 372 L{x} {y}" stroke="#f29a30" stroke-width="5"/>' for x, y in
                        [(356, 318), (370, 346), (348, 300), (290, 312), (380, 366), (262, 330), (330, 290)])
              + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#f2c230" stroke="none"/>' for x, y in
                        [(364, 300), (388, 330), (276, 300), (396, 356), (342, 280)]))
    gloves = "#b0763c"
    hose = '<path d="M186 330 Q200 470 250 600" fill="none" stroke="#3a3a40" stroke-width="6"/>'
    body = (table + hose + legs("#5b6b4a", "#3a2a20") + overall + apron + head("medium", "#2d2a2e", "short") + mask
            + arm([(70, 214), (100, 300), (180, 360)], "#5b6b4a", gloves)
            + arm([(170, 214), (196, 290), (214, 330)], "#5b6b4a", gloves) + torch + sparks)
    return svg(410, body)


def singer():
    """A singer in a sparkly dress singing into a microphone, one arm spread wide."""
    skin = SKIN["medium"][0]
    dress = ('<path d="M70 196 Q120 178 170 196 L184 250 L168 256 L196 470 H44 L72 256 L56 250 Z" fill="#8a4cc0"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#f2e27a" stroke="none"/>' for x, y in
                       [(96, 240), (140, 250), (116, 300), (84, 360), (150, 350), (110, 420), (170, 440), (66, 440)]))
    lower = ('<path d="M100 466 V584 M140 466 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M100 466 V584 M140 466 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M82 580 H116 Q120 600 108 602 H84 Q74 600 82 580 Z" fill="#c0504d"/>'
             '<path d="M124 580 H158 Q164 600 154 602 H130 Q120 600 124 580 Z" fill="#c0504d"/>')
    mic = (f'<path d="M150 190 L138 150" stroke="{INK}" stroke-width="14"/><path d="M150 190 L138 150" stroke="#3a3a40" stroke-width="8"/>'
           '<circle cx="134" cy="138" r="14" fill="#9aa4ac"/><path d="M124 132 L144 144 M128 126 L140 148" stroke="#7a8490" stroke-width="2"/>')
    notes = ('<path d="M200 60 V24 L224 18 V52" fill="none" stroke="#8a4cc0" stroke-width="5"/><circle cx="194" cy="60" r="8" fill="#8a4cc0" stroke="none"/>'
             '<circle cx="218" cy="54" r="8" fill="#8a4cc0" stroke="none"/>')
    body = (lower + dress + head("medium", "#2d2a2e", "long", mouth="open")
            + arm([(70, 214), (34, 180), (14, 140)], "#8a4cc0", skin, bare_from=2)
            + arm([(170, 214), (180, 250), (154, 196)], "#8a4cc0", skin, bare_from=2) + mic + notes)
    return svg(240, body)


def artist():
    """A painter with a beret and a palette painting a picture on an easel."""
    skin = SKIN["light"][0]
    smock = torso("#6aa8d8") + '<path d="M70 300 H170" stroke="#5a94c4" stroke-width="4"/><circle cx="100" cy="270" r="6" fill="#e85a4f" stroke="none"/><circle cx="146" cy="310" r="5" fill="#f2c230" stroke="none"/>'
    beret = '<path d="M66 70 Q70 30 124 30 Q178 32 176 66 Q150 50 66 70 Z" fill="#c0504d"/><path d="M122 30 V18" stroke-width="6"/>'
    scarf = '<path d="M98 186 Q120 200 142 186 L146 200 Q120 214 94 200 Z" fill="#f2c230"/><path d="M132 204 L140 250 L126 248 Z" fill="#f2c230"/>'
    easel = (f'<path d="M300 120 L250 600 M300 120 L350 600 M300 120 L306 600" stroke="{INK}" stroke-width="16"/>'
             '<path d="M300 120 L250 600 M300 120 L350 600 M300 120 L306 600" stroke="#b0763c" stroke-width="10"/>'
             '<rect x="232" y="410" width="140" height="14" fill="#b0763c"/>')
    canvas = ('<rect x="216" y="150" width="168" height="260" fill="#ffffff"/>'
              '<path d="M216 350 Q270 320 300 340 T384 330 V410 H216 Z" fill="#7bd389" stroke="none"/>'
              '<circle cx="330" cy="210" r="26" fill="#f2c230" stroke="none"/>'
              '<path d="M262 340 V268" stroke="#8a5a30" stroke-width="8"/><circle cx="262" cy="262" r="24" fill="#3f9a5a" stroke="none"/>'
              '<rect x="216" y="150" width="168" height="260" fill="none"/>')
    palette = ('<path d="M14 300 Q10 262 56 260 Q100 258 104 290 Q106 312 84 306 Q70 302 72 318 Q74 338 46 336 Q16 334 14 300 Z" fill="#e3b27a"/>'
               '<circle cx="36" cy="290" r="7" fill="#e85a4f" stroke="none"/><circle cx="56" cy="278" r="7" fill="#f2c230" stroke="none"/>'
               '<circle cx="80" cy="280" r="7" fill="#6aa8d8" stroke="none"/><circle cx="36" cy="314" r="7" fill="#7bd389" stroke="none"/>')
    brush = (f'<path d="M200 270 L232 240" stroke="{INK}" stroke-width="9"/><path d="M200 270 L232 240" stroke="#c0504d" stroke-width="5"/>'
             '<path d="M232 240 L244 228" stroke="#3a2a20" stroke-width="7"/>')
    body = (easel + canvas + legs("#3a3a40", "#6b4a32") + smock + scarf + head("light", "#6b4a32", "short") + beret
            + arm([(70, 214), (50, 280), (60, 300)], "#6aa8d8", skin) + palette
            + arm([(170, 214), (190, 300), (200, 270)], "#6aa8d8", skin) + brush)
    return svg(400, body)


def cook():
    """A cook in a white jacket and a tall chef's hat stirring a steaming pot on the stove."""
    skin = SKIN["medium"][0]
    jacket = (torso("#ffffff") + '<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L176 400 H64 L70 256 L54 250 Z" fill="#ffffff"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#9aa4ac"/>' for x in (104, 136) for y in (232, 272, 312)))
    apron = '<path d="M80 330 H160 L170 470 H70 Z" fill="#f4f4f0"/>'
    scarf = '<path d="M96 188 Q120 204 144 188 L140 206 Q120 216 100 206 Z" fill="#e85a4f"/>'
    toque = ('<rect x="80" y="48" width="80" height="26" fill="#ffffff"/>'
             '<path d="M80 50 Q52 30 70 8 Q80 -10 104 0 Q120 -18 140 0 Q164 -10 172 10 Q188 32 160 50 Z" fill="#ffffff"/>')
    stove = ('<rect x="220" y="420" width="220" height="186" fill="#cfd6dc"/><rect x="240" y="470" width="180" height="110" rx="8" fill="#3a3a40"/>'
             '<rect x="214" y="408" width="232" height="16" fill="#9aa4ac"/><path d="M270 450 H300 M330 450 H360" stroke-width="6"/>')
    pot = ('<path d="M250 320 H410 V396 Q410 408 398 408 H262 Q250 408 250 396 Z" fill="#9aa4ac"/>'
           '<rect x="244" y="312" width="172" height="14" rx="6" fill="#b8c0c8"/><path d="M250 344 H232 M410 344 H428" stroke-width="10"/>'
           '<path d="M290 296 Q276 270 292 250 Q306 230 292 210 M340 296 Q326 266 342 244 Q356 222 342 200 M384 296 Q372 270 386 252" fill="none" stroke="#cfd6dc" stroke-width="8"/>')
    spoon = (f'<path d="M210 250 L312 330" stroke="{INK}" stroke-width="12"/><path d="M210 250 L312 330" stroke="#b0763c" stroke-width="6"/>')
    body = (legs("#3a3a40", "#2d2a2e") + jacket + apron + scarf + head("medium", "#2d2a2e", "short") + toque
            + stove + spoon + pot
            + arm([(70, 214), (56, 300), (78, 336)], "#ffffff", skin)
            + arm([(170, 214), (190, 280), (214, 254)], "#ffffff", skin))
    return svg(450, body)


def teacher():
    """A teacher pointing with a stick at sums and letters on the blackboard."""
    skin = SKIN["light"][0]
    chalk = 'fill="none" stroke="#ffffff" stroke-width="6"'
    board = ('<rect x="200" y="60" width="240" height="220" rx="6" fill="#b0763c"/><rect x="212" y="72" width="216" height="196" fill="#2f5a48"/>'
             # 1 + 2 = 3 drawn with strokes
             f'<path d="M236 100 L244 94 V134" {chalk}/><path d="M262 114 H282 M272 104 V124" {chalk}/>'
             f'<path d="M296 102 Q306 92 314 102 Q316 112 296 134 H318" {chalk}/><path d="M330 110 H348 M330 120 H348" {chalk}/>'
             f'<path d="M362 100 Q378 92 380 104 Q380 112 370 114 Q384 118 380 128 Q374 138 360 132" {chalk}/>'
             # A B C
             f'<path d="M236 210 L250 166 L264 210 M242 194 H258" {chalk}/><path d="M282 210 V168 Q306 168 302 186 Q300 190 282 190 Q310 190 306 204 Q302 212 282 210" {chalk}/>'
             f'<path d="M352 172 Q330 164 328 190 Q330 214 352 206" {chalk}/>'
             '<rect x="380" y="268" width="40" height="10" fill="#ffffff"/>'
             f'<path d="M200 280 L180 600 M440 280 L460 600" stroke="{INK}" stroke-width="14"/><path d="M200 280 L180 600 M440 280 L460 600" stroke="#b0763c" stroke-width="8"/>')
    dress = ('<path d="M68 196 Q120 176 172 196 L186 250 L170 256 L180 470 H60 L70 256 L54 250 Z" fill="#e85a4f"/>'
             '<path d="M100 190 L120 214 L140 190" fill="#ffffff"/>')
    lower = ('<path d="M96 466 V584 M144 466 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 466 V584 M144 466 V584" stroke="' + skin + '" stroke-width="22"/>'
             '<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="#3a3a40"/>'
             '<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="#3a3a40"/>')
    glasses = '<circle cx="104" cy="104" r="13" fill="none" stroke="#3a3a40" stroke-width="4"/><circle cx="136" cy="104" r="13" fill="none" stroke="#3a3a40" stroke-width="4"/><path d="M117 104 H123" stroke="#3a3a40" stroke-width="4"/>'
    pointer = f'<path d="M186 178 L282 118" stroke="{INK}" stroke-width="9"/><path d="M186 178 L282 118" stroke="#d9a066" stroke-width="5"/>'
    book = '<path d="M40 300 L96 292 L100 346 L44 354 Z" fill="#6aa8d8"/><path d="M48 310 L90 304" stroke="#ffffff" stroke-width="3"/>'
    body = (board + lower + dress + head("light", "#b8622e", "bun") + glasses
            + arm([(70, 214), (48, 290), (70, 320)], "#e85a4f", skin) + book
            + pointer + arm([(170, 214), (200, 230), (186, 180)], "#e85a4f", skin))
    return svg(470, body)


def dancer():
    """A ballet dancer in a pink tutu on tiptoe, arms raised in a circle over her head."""
    skin = SKIN["light"][0]
    tights = "#f8d8e0"
    lower = ('<path d="M104 380 L112 560 M136 380 L128 560" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M104 380 L112 560 M136 380 L128 560" stroke="' + tights + '" stroke-width="22"/>'
             '<path d="M102 552 H122 L118 604 H106 Z" fill="#f29ab8"/><path d="M118 552 H138 L134 604 H122 Z" fill="#f29ab8"/>'
             '<path d="M104 566 L120 580 M136 566 L120 580" stroke="#f29ab8" stroke-width="3"/>')
    leotard = '<path d="M76 196 Q120 180 164 196 L168 250 L160 340 H80 L72 250 Z" fill="#f29ab8"/><path d="M96 196 Q120 210 144 196" fill="none"/>'
    tutu = ('<path d="M24 352 Q120 290 216 352 Q200 372 180 366 Q164 386 140 374 Q120 392 100 374 Q76 386 60 366 Q40 372 24 352 Z" fill="#fbc8da"/>'
            '<path d="M40 350 Q120 316 200 350" fill="none" stroke="#f29ab8" stroke-width="4"/>')
    body = (lower + leotard + tutu + head("light", "#b8622e", "bun")
            + '<circle cx="134" cy="24" r="6" fill="#f29ab8"/>'
            + arm([(82, 212), (40, 110), (100, 20)], skin, skin)
            + arm([(158, 212), (200, 110), (140, 20)], skin, skin))
    return svg(240, body)


def firefighter():
    """A firefighter in a helmet and a jacket with bright stripes spraying water from a hose."""
    skin = SKIN["medium"][0]
    coat = (f'<path d="M62 196 Q120 176 178 196 L190 250 L176 256 L180 400 H60 L64 256 L50 250 Z" fill="#2f3f5a"/>'
            '<path d="M62 330 H178 M62 360 H180" stroke="#f2e27a" stroke-width="10"/><path d="M120 192 V400" stroke-width="4"/>')
    helmet = ('<path d="M64 84 Q64 26 120 24 Q176 26 176 84 Z" fill="#e85a4f"/><path d="M40 86 Q120 70 200 86 L196 98 Q120 84 44 98 Z" fill="#c0443c"/>'
              '<path d="M120 28 V80" stroke="#c0443c" stroke-width="8"/><path d="M108 44 H132 L128 66 H112 Z" fill="#f2c230"/>')
    hose = (f'<path d="M-10 540 Q40 470 90 430 Q150 380 190 300" fill="none" stroke="{INK}" stroke-width="24"/>'
            '<path d="M-10 540 Q40 470 90 430 Q150 380 190 300" fill="none" stroke="#c0504d" stroke-width="16"/>')
    nozzle = '<path d="M182 300 L214 238 L232 248 L202 308 Z" fill="#9aa4ac"/>'
    water = (f'<path d="M224 238 Q250 120 300 40" fill="none" stroke="{INK}" stroke-width="30"/>'
             '<path d="M224 238 Q250 120 300 40" fill="none" stroke="#6aa8d8" stroke-width="24"/>'
             '<path d="M224 238 Q250 120 300 40" fill="none" stroke="#bfe0f4" stroke-width="8" stroke-dasharray="18 12"/>'
             '<circle cx="292" cy="76" r="6" fill="#8cc4ea" stroke="none"/><circle cx="276" cy="50" r="5" fill="#8cc4ea" stroke="none"/><circle cx="306" cy="60" r="5" fill="#8cc4ea" stroke="none"/>')
    body = (legs("#2f3f5a", "#2d2a2e") + '<path d="M76 540 H118 M122 540 H164" stroke="#f2e27a" stroke-width="10"/>' + coat
            + head("medium", "#3a2a20", "short") + helmet + hose + nozzle + water
            + arm([(70, 214), (100, 300), (150, 350)], "#2f3f5a", "#3a3a40")
            + arm([(170, 214), (206, 260), (200, 296)], "#2f3f5a", "#3a3a40"))
    # The hose comes in from the left edge and the spray leaves at the right: the drawing is
    # widened and shifted so that both stay inside it.
    return svg(345, f'<g transform="translate(25 0)">{body}</g>')


def technician():
    """A technician in overalls and a cap carrying a red tool case, a screwdriver in hand."""
    skin = SKIN["dark"][0]
    overall = (torso("#4d8a7a") + '<path d="M120 190 V340"/><rect x="130" y="236" width="26" height="22" fill="#3f7566"/>'
               '<path d="M136 236 V222 M146 236 V226" stroke="#f2c230" stroke-width="4"/>'
               '<rect x="70" y="318" width="100" height="16" fill="#2d2a2e"/><rect x="110" y="318" width="20" height="16" fill="#cfd6dc"/>')
    cap = ('<path d="M70 74 Q72 30 120 28 Q168 30 170 74 Z" fill="#f29a30"/><path d="M70 70 Q40 70 32 82 Q56 86 72 80 Z" fill="#d9822a"/>')
    case = ('<rect x="150" y="380" width="110" height="80" rx="8" fill="#e85a4f"/><path d="M150 404 H260" stroke-width="3"/>'
            '<path d="M186 380 V364 H224 V380" fill="none" stroke-width="8"/><rect x="196" y="396" width="18" height="14" fill="#cfd6dc"/>')
    screwdriver = (f'<path d="M52 270 L50 226" stroke="{INK}" stroke-width="9"/><path d="M52 270 L50 226" stroke="#cfd6dc" stroke-width="4"/>'
                   '<rect x="42" y="270" width="20" height="34" rx="6" fill="#f2c230"/>')
    body = (legs("#4d8a7a", "#3a2a20") + overall + head("dark", "#2d2a2e", "short") + cap + screwdriver
            + arm([(70, 214), (40, 270), (52, 300)], "#4d8a7a", skin)
            + arm([(170, 214), (196, 300), (204, 364)], "#4d8a7a", skin) + case)
    return svg(270, body)


def detective():
    """A detective in a long coat and a hat looking through a big magnifying glass."""
    skin = SKIN["light"][0]
    coat = ('<path d="M62 196 Q120 176 178 196 L190 250 L176 256 L188 500 H52 L64 256 L50 250 Z" fill="#c9a06a"/>'
            '<path d="M96 192 L120 250 L144 192" fill="#b08850"/><path d="M120 250 V500"/>'
            '<path d="M62 330 H178" stroke="#8a6a40" stroke-width="12"/><rect x="112" y="324" width="16" height="12" fill="#e8c24a" stroke-width="2"/>'
            '<circle cx="108" cy="280" r="4" fill="#7a5c50"/><circle cx="108" cy="380" r="4" fill="#7a5c50"/>')
    lower = ('<path d="M96 496 V584 M144 496 V584" stroke="' + INK + '" stroke-width="28"/>'
             '<path d="M96 496 V584 M144 496 V584" stroke="#5b5b5b" stroke-width="22"/>'
             '<path d="M72 580 H120 Q122 604 110 606 H76 Q66 604 72 580 Z" fill="#3a2a20"/>'
             '<path d="M120 580 H168 Q174 604 164 606 H130 Q118 604 120 580 Z" fill="#3a2a20"/>')
    hat = ('<path d="M40 76 Q120 56 200 76 Q206 88 190 88 Q120 76 50 88 Q34 88 40 76 Z" fill="#6b4a32"/>'
           '<path d="M74 74 Q72 26 120 24 Q168 26 166 74 Q120 64 74 74 Z" fill="#6b4a32"/><path d="M76 64 Q120 54 164 64 L166 74 Q120 64 74 74 Z" fill="#3a2a20"/>')
    glass = (f'<path d="M190 248 L220 180" stroke="{INK}" stroke-width="16"/><path d="M190 248 L220 180" stroke="#6b4a32" stroke-width="10"/>'
             '<circle cx="234" cy="146" r="40" fill="#dff0fa" fill-opacity="0.6" stroke="#3a3a40" stroke-width="10"/>'
             '<path d="M212 134 Q218 118 234 114" fill="none" stroke="#ffffff" stroke-width="5"/>')
    body = (lower + coat + head("light", "#3a2a20", "short") + hat
            + arm([(70, 214), (56, 300), (80, 340)], "#c9a06a", skin)
            + arm([(170, 214), (206, 280), (194, 244)], "#c9a06a", skin) + glass)
    return svg(290, body)


def pilot():
    """A pilot in a dark uniform with golden stripes and a peaked cap, saluting cheerfully."""
    skin = SKIN["tan"][0]
    jacket = (torso("#2d3a5a") + '<path d="M100 190 L120 240 L140 190" fill="#ffffff"/><path d="M114 204 L120 240 L126 204 L120 198 Z" fill="#2d2a2e"/>'
              '<path d="M120 240 V340"/><circle cx="110" cy="270" r="4" fill="#e8c24a"/><circle cx="110" cy="310" r="4" fill="#e8c24a"/>'
              '<path d="M136 230 Q148 222 160 230 M136 230 Q148 238 160 230" fill="#e8c24a" stroke="#e8c24a" stroke-width="3"/>'
              '<path d="M66 206 L92 206 M148 206 L174 206" stroke="#e8c24a" stroke-width="6"/>')
    cap = ('<path d="M64 70 Q70 24 120 22 Q170 24 176 70 Z" fill="#2d3a5a"/><path d="M64 68 H176 V80 H64 Z" fill="#ffffff"/>'
           '<path d="M66 80 Q120 86 178 80 Q160 98 120 96 Q80 98 66 80 Z" fill="#2d2a2e"/>'
           '<path d="M96 46 Q120 52 144 46 L140 54 Q120 58 100 54 Z" fill="#e8c24a"/><circle cx="120" cy="46" r="7" fill="#e8c24a"/>')
    cuffs = '<path d="M34 306 L58 300 M36 318 L60 312" stroke="#e8c24a" stroke-width="5"/>'
    bag = '<rect x="16" y="330" width="80" height="64" rx="8" fill="#3a2a20"/><path d="M40 330 V318 H72 V330" fill="none" stroke-width="6"/>'
    body = (legs("#2d3a5a", "#2d2a2e") + jacket + head("tan", "#2d2a2e", "short") + cap
            + arm([(70, 214), (46, 280), (56, 328)], "#2d3a5a", skin) + cuffs + bag
            + arm([(170, 214), (196, 150), (170, 90)], "#2d3a5a", skin))
    return svg(240, body)


DRAWINGS = {
    "job-sailor-wheel": sailor,
    "job-fisher-rod": fisher,
    "job-carpenter-sawing": carpenter,
    "job-priest-cassock": priest,
    "job-hairdresser-cutting": hairdresser,
    "job-postman-letter": postman,
    "job-flight-attendant-trolley": flight_attendant,
    "job-photographer-camera": photographer,
    "job-shop-assistant-till": shop_assistant,
    "job-dressmaker-sewing": dressmaker,
    "job-model-posing": model,
    "job-driver-car": driver,
    "job-cleaner-mopping": cleaner,
    "job-musician-guitar": musician,
    "job-painter-roller": house_painter,
    "job-painter-roller-alone": lambda: house_painter(wall=False),
    "job-washerwoman-tub": washerwoman,
    "job-florist-bouquet": florist,
    "job-shoemaker-hammer": shoemaker,
    "job-architect-plan": architect,
    "job-journalist-microphone": journalist,
    "job-police-arrest": police_arrest,
    "job-police-officer-stop": police_officer,
    "job-butcher-cleaver": butcher,
    "job-waiter-tray": lambda: server(woman=False),
    "job-waitress-tray": lambda: server(woman=True),
    "job-baker-oven": baker,
    "job-electrician-fusebox": electrician,
    "job-plumber-wrench": plumber,
    "job-soldier-saluting": soldier,
    "job-librarian-shelf": librarian,
    "job-miner-pick": miner,
    "job-bricklayer-wall": bricklayer,
    "job-gardener-watering": gardener,
    "job-surgeon-scrubs": surgeon,
    "job-lecturer-lectern": lecturer,
    "job-dentist-patient": dentist,
    "job-vet-table": vet,
    "job-eye-doctor-chart": eye_doctor,
    "job-doctor-bedside": doctor,
    "job-nurse-bedside": nurse,
    "job-mechanic-car": mechanic,
    "job-secretary-desk": secretary,
    "job-astronaut-suit": astronaut,
    "job-scientist-flask": scientist,
    "job-farmer-pitchfork": farmer,
    "job-welder-torch": welder,
    "job-singer-microphone": singer,
    "job-artist-easel": artist,
    "job-cook-pot": cook,
    "job-teacher-board": teacher,
    "job-dancer-tutu": dancer,
    "job-firefighter-hose": firefighter,
    "job-technician-toolcase": technician,
    "job-detective-magnifier": detective,
    "job-pilot-uniform": pilot,
}

def write_drawings(drawings):
    """Writes each drawing to assets/art/NAME.svg."""
    out = pathlib.Path("assets/art")
    for name, draw in drawings.items():
        (out / f"{name}.svg").write_text(draw())
        print(out / f"{name}.svg")


if __name__ == "__main__":
    write_drawings(DRAWINGS)
