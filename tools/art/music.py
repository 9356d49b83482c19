#!/usr/bin/env python3
"""Draws the musical instruments that the emoji set lacks, and the players of the
music page's sentence pictures: SVG files in assets/art/.

Run it from the repository root: python3 tools/art/music.py
"""

from drawing import INK, outlined, svg as drawing, write_all
from job_people import SKIN, arm, head, legs, svg as person_svg, torso

WOOD, DARK_WOOD, BRASS, SILVER = "#c9783a", "#8a4a22", "#f2c14e", "#c9ced3"


def svg(width, height, body):
    return drawing(width, height, body, stroke_width=3)


def viola():
    """A viola hanging on the wall by its scroll: a violin's shape, a size larger,
    with its chin rest, so it reads as the violin's bigger sister beside the violin."""
    return svg(116, 240, (
        '<path d="M58 100 C78 100 94 108 94 128 C94 141 89 148 84 151 C75 157 75 173 84 179 C95 185 103 196 103 210 C103 229 83 236 58 236 C33 236 13 229 13 210 C13 196 21 185 32 179 C41 173 41 157 32 151 C27 148 22 141 22 128 C22 108 38 100 58 100 Z" fill="#b8622c"/>'
        '<path d="M45 152 c-8 8 8 26 -2 36 M71 152 c8 8 -8 26 2 36" fill="none" stroke="#3a2a20" stroke-width="3.5"/>'
        '<path d="M52 34 H64 V104 H52 Z" fill="#b8622c"/>'
        '<path d="M53 36 H63 L66 162 H50 Z" fill="#2d2a2e"/>'
        '<path d="M42 176 H74 L70 168 H46 Z" fill="#e8c27a"/>'
        '<path d="M49 194 H67 L63 226 H53 Z" fill="#2d2a2e"/>'
        '<ellipse cx="35" cy="222" rx="13" ry="7" fill="#2d2a2e"/>'
        '<path d="M55 38 L53 194 M57 38 L56.5 194 M59 38 L59.5 194 M61 38 L63 194" stroke="#f6f2ec" stroke-width="1.2"/>'
        '<rect x="51" y="16" width="14" height="22" rx="3" fill="#b8622c"/>'
        '<path d="M42 22 H51 M42 32 H51 M65 22 H74 M65 32 H74" stroke="#2d2a2e" stroke-width="5"/>'
        '<circle cx="58" cy="11" r="8" fill="#b8622c"/><circle cx="58" cy="11" r="3.5" fill="none"/>'))


def cello():
    """A cello standing on its end pin, round-shouldered like a violin, its bow leaning
    against it."""
    return svg(152, 350, (
        '<path d="M68 334 V310 M68 334 L64 346" stroke="#9aa3ab" stroke-width="5"/>'
        '<path d="M68 120 C96 120 118 130 118 156 C118 174 111 184 104 188 C93 196 93 216 104 224 C118 232 128 246 128 266 C128 296 100 312 68 312 C36 312 8 296 8 266 C8 246 18 232 32 224 C43 216 43 196 32 188 C25 184 18 174 18 156 C18 130 40 120 68 120 Z" fill="#8a4a22"/>'
        '<path d="M50 192 c-10 10 10 34 -3 48 M86 192 c10 10 -10 34 3 48" fill="none" stroke="#3a2a20" stroke-width="4"/>'
        '<path d="M61 40 H75 V126 H61 Z" fill="#8a4a22"/>'
        '<path d="M62 42 H74 L78 210 H58 Z" fill="#2d2a2e"/>'
        '<path d="M50 232 H86 L82 222 H54 Z" fill="#e8c27a"/>'
        '<path d="M58 252 H78 L74 290 H62 Z" fill="#2d2a2e"/>'
        '<path d="M64.5 44 L61 252 M67 44 L66 252 M69 44 L70 252 M71.5 44 L75 252" stroke="#f6f2ec" stroke-width="1.4"/>'
        '<rect x="60" y="16" width="16" height="26" rx="3" fill="#8a4a22"/>'
        '<path d="M50 22 H60 M50 34 H60 M76 22 H86 M76 34 H86" stroke="#2d2a2e" stroke-width="5"/>'
        '<circle cx="68" cy="11" r="9" fill="#8a4a22"/><circle cx="68" cy="11" r="4" fill="none"/>'
        '<path d="M141 96 L121 336" stroke="#5a3a22" stroke-width="5"/>'
        '<path d="M135 104 L117 322" stroke="#f6f2ec" stroke-width="2.5"/>'
        '<rect x="112" y="314" width="12" height="18" rx="2" fill="#2d2a2e" transform="rotate(5 118 323)"/>'))


def double_bass():
    """A double bass, taller than the piano: sloping shoulders where the cello's are
    round, a long neck and metal tuning machines on the peg box."""
    return svg(160, 420, (
        '<path d="M80 398 V372 M80 398 L76 414" stroke="#9aa3ab" stroke-width="6"/>'
        '<path d="M72 150 H88 C96 166 112 184 124 202 C132 214 132 230 124 240 C116 252 116 270 128 282 C146 298 154 318 154 336 C154 364 122 378 80 378 C38 378 6 364 6 336 C6 318 14 298 32 282 C44 270 44 252 36 240 C28 230 28 214 36 202 C48 184 64 166 72 150 Z" fill="#5e321a"/>'
        '<path d="M58 246 c-10 12 10 38 -3 52 M102 246 c10 12 -10 38 3 52" fill="none" stroke="#2a1c14" stroke-width="4"/>'
        '<path d="M73 56 H87 V156 H73 Z" fill="#5e321a"/>'
        '<path d="M74 58 H86 L90 262 H70 Z" fill="#2d2a2e"/>'
        '<path d="M60 286 H100 L95 274 H65 Z" fill="#e8c27a"/>'
        '<path d="M70 304 H90 L86 348 H74 Z" fill="#2d2a2e"/>'
        '<path d="M76.5 60 L72 304 M79 60 L78 304 M81 60 L82 304 M83.5 60 L88 304" stroke="#f6f2ec" stroke-width="1.5"/>'
        '<rect x="71" y="18" width="18" height="40" rx="3" fill="#5e321a"/>'
        '<path d="M59 26 H71 M59 48 H71 M89 26 H101 M89 48 H101" stroke="#9aa3ab" stroke-width="5"/>'
        '<circle cx="56" cy="26" r="5" fill="#c9ced3"/><circle cx="56" cy="48" r="5" fill="#c9ced3"/><circle cx="104" cy="26" r="5" fill="#c9ced3"/><circle cx="104" cy="48" r="5" fill="#c9ced3"/>'
        '<circle cx="80" cy="12" r="9" fill="#5e321a"/><circle cx="80" cy="12" r="4" fill="none"/>'))

def piano():
    keys = "".join(f'<rect x="{30 + k * 20}" y="150" width="20" height="44" fill="#ffffff" stroke-width="2"/>' for k in range(12))
    black = "".join(f'<rect x="{44 + k * 20}" y="150" width="12" height="26" fill="#2d2a2e" stroke-width="1.5"/>' for k in range(12) if k % 7 not in (2, 6) and k < 11)
    return svg(300, 300, '<rect x="20" y="20" width="260" height="130" rx="8" fill="#3b2a26"/>'
               '<rect x="40" y="36" width="220" height="80" rx="6" fill="#54403a"/>'
               '<rect x="110" y="44" width="80" height="52" fill="#f6f2ec" stroke-width="2"/><path d="M120 58 H180 M120 70 H180 M120 82 H180" stroke-width="1.5"/>'
               + keys + black + '<rect x="20" y="192" width="260" height="24" fill="#3b2a26"/>'
               '<rect x="30" y="216" width="240" height="70" fill="#3b2a26"/><path d="M40 286 V296 M260 286 V296" stroke-width="8"/>'
               '<rect x="130" y="262" width="14" height="24" fill="' + BRASS + '"/><rect x="156" y="262" width="14" height="24" fill="' + BRASS + '"/>')


def horn():
    """A French horn: three rings of coiled tube, rotary valves with their levers in the
    middle and a wide bell flaring out to the lower right."""
    return svg(240, 224, (
        '<circle cx="92" cy="112" r="72" fill="none" stroke="#7a5c50" stroke-width="20"/>'
        '<circle cx="92" cy="112" r="72" fill="none" stroke="#f2c14e" stroke-width="14"/>'
        '<circle cx="92" cy="112" r="52" fill="none" stroke="#7a5c50" stroke-width="14"/>'
        '<circle cx="92" cy="112" r="52" fill="none" stroke="#e3ae3a" stroke-width="9"/>'
        '<circle cx="92" cy="112" r="34" fill="none" stroke="#7a5c50" stroke-width="11"/>'
        '<circle cx="92" cy="112" r="34" fill="none" stroke="#f2c14e" stroke-width="6"/>'
        '<path d="M100 174 C140 178 168 168 188 120 L226 210 C196 206 152 200 106 192 Z" fill="#f2c14e"/>'
        '<ellipse cx="207" cy="165" rx="16" ry="50" fill="#e3ae3a" transform="rotate(-24 207 165)"/>'
        '<ellipse cx="209" cy="166" rx="9" ry="38" fill="#b88424" transform="rotate(-24 209 166)"/>'
        '<circle cx="76" cy="100" r="10" fill="#c9ced3"/><circle cx="96" cy="96" r="10" fill="#c9ced3"/><circle cx="116" cy="104" r="10" fill="#c9ced3"/>'
        '<path d="M76 100 L60 78 M96 96 L88 72 M116 104 L116 78" stroke="#7a5c50" stroke-width="5"/>'
        '<path d="M28 82 Q16 60 8 40" fill="none" stroke="#7a5c50" stroke-width="9"/>'
        '<path d="M28 82 Q16 60 8 40" fill="none" stroke="#f2c14e" stroke-width="5"/>'
        '<path d="M2 30 L14 30 L9 42 Z" fill="#c9ced3"/>'))

def long_instrument(length, colour, keys_colour, bell=None, width=12, mouth=None):
    """A straight wind instrument lying from bottom left to top right at 35 degrees."""
    body = f'<rect x="10" y="{-width / 2}" width="{length}" height="{width}" rx="{width / 2}" fill="{colour}"/>'
    keys = "".join(f'<circle cx="{x}" cy="0" r="{width * 0.3:.1f}" fill="{keys_colour}" stroke-width="1.5"/>' for x in range(int(length * 0.35), int(length * 0.9), int(length * 0.07)))
    if bell:
        body += f'<path d="M{length + 6} {-width / 2} L{length + 30} {-width * 1.2} V{width * 1.2} L{length + 6} {width / 2} Z" fill="{bell}"/>'
    if mouth:
        body += mouth
    total = length + (34 if bell else 12)
    import math
    a = math.radians(35)
    w = total * math.cos(a) + 30
    h = total * math.sin(a) + 30
    return svg(round(w), round(h), f'<g transform="translate(6 {h - 14:.0f}) rotate(-35)">{body}{keys}</g>')


def flute():
    return long_instrument(300, SILVER, "#9aa3ab", width=12,
                           mouth='<ellipse cx="40" cy="-2" rx="7" ry="4" fill="#3a2a20"/>')


def clarinet():
    return long_instrument(240, "#2d2a2e", SILVER, bell="#2d2a2e", width=16,
                           mouth='<path d="M10 -6 L-8 -3 L-8 3 L10 6 Z" fill="#c9b48a"/>')


def bassoon():
    """A bassoon standing upright: a tall reddish wooden tube and its bent crook."""
    return svg(110, 320, f'<rect x="36" y="30" width="34" height="280" rx="10" fill="{DARK_WOOD}"/>'
               f'<rect x="64" y="100" width="22" height="200" rx="8" fill="{WOOD}"/>'
               f'<rect x="34" y="24" width="38" height="18" rx="4" fill="{SILVER}"/><rect x="34" y="290" width="54" height="22" rx="6" fill="{SILVER}"/>'
               + "".join(f'<circle cx="53" cy="{y}" r="4" fill="{SILVER}" stroke-width="1.5"/>' for y in range(120, 280, 28))
               + f'<path d="M70 140 Q96 130 100 110 L104 60 Q106 40 90 36" fill="none" stroke="{INK}" stroke-width="8"/>'
               f'<path d="M70 140 Q96 130 100 110 L104 60 Q106 40 90 36" fill="none" stroke="{SILVER}" stroke-width="4"/>')


def acoustic_guitar():
    """An acoustic guitar lying from bottom left to top right: round sound hole, long neck."""
    body = ('<path d="M0 0 Q0 -60 60 -56 Q90 -54 100 -36 Q112 -50 140 -46 Q190 -40 190 0 Q190 40 140 46 Q112 50 100 36 Q90 54 60 56 Q0 60 0 0 Z" fill="#e0a058"/>'
            '<circle cx="110" cy="0" r="20" fill="#3a2a20"/><rect x="30" y="-14" width="12" height="28" fill="#5a3a2a"/>'
            '<rect x="186" y="-9" width="150" height="18" fill="#5a3a2a"/><path d="M336 -12 L372 -16 L372 16 L336 12 Z" fill="#5a3a2a"/>'
            + "".join(f'<path d="M36 {d} H340" stroke="#f6f2ec" stroke-width="1"/>' for d in (-6, -2, 2, 6)))
    import math
    a = math.radians(35)
    return svg(round(372 * math.cos(a) + 60), round(372 * math.sin(a) + 100),
               f'<g transform="translate(40 {372 * math.sin(a) + 40:.0f}) rotate(-35)">{body}</g>')


def harmonica():
    holes = "".join(f'<rect x="{22 + k * 18}" y="44" width="10" height="12" fill="#3a2a20" stroke="none"/>' for k in range(10))
    return svg(220, 90, f'<rect x="10" y="20" width="200" height="22" rx="6" fill="{SILVER}"/><rect x="10" y="58" width="200" height="22" rx="6" fill="{SILVER}"/>'
               '<rect x="14" y="40" width="192" height="20" fill="#3b6fb0"/>' + holes
               + '<path d="M30 30 H190 M30 68 H190" stroke="#9aa3ab" stroke-width="2"/>')


def tuba():
    """A tuba standing upright: a wide bell opening upwards, a fat loop of tubing and
    four piston valves in front, the mouthpiece on its thin lead pipe."""
    return svg(204, 240, (
        '<path d="M132 96 V180 Q132 218 92 218 Q50 218 50 180 V130 Q50 108 72 108 H90" fill="none" stroke="#7a5c50" stroke-width="38"/>'
        '<path d="M132 96 V180 Q132 218 92 218 Q50 218 50 180 V130 Q50 108 72 108 H90" fill="none" stroke="#f2c14e" stroke-width="31"/>'
        '<path d="M72 22 C76 40 110 54 114 98 L150 98 C154 54 188 40 192 22 Z" fill="#f2c14e"/>'
        '<ellipse cx="132" cy="21" rx="62" ry="12" fill="#e3ae3a"/><ellipse cx="132" cy="22" rx="48" ry="7" fill="#b88424"/>'
        '<path d="M92 108 H118" stroke="#7a5c50" stroke-width="12"/><path d="M92 108 H118" stroke="#e3ae3a" stroke-width="7"/>'
        '<path d="M110 134 H158 V176 H110 Z" fill="#e3ae3a"/>'
        '<path d="M116 120 V184 M128 120 V184 M140 120 V184 M152 120 V184" stroke="#7a5c50" stroke-width="10"/>'
        '<path d="M116 120 V184 M128 120 V184 M140 120 V184 M152 120 V184" stroke="#c9ced3" stroke-width="6"/>'
        '<ellipse cx="116" cy="116" rx="6" ry="3.5" fill="#f6f2ec"/><ellipse cx="128" cy="116" rx="6" ry="3.5" fill="#f6f2ec"/><ellipse cx="140" cy="116" rx="6" ry="3.5" fill="#f6f2ec"/><ellipse cx="152" cy="116" rx="6" ry="3.5" fill="#f6f2ec"/>'
        '<path d="M110 150 Q84 150 64 88 L30 54" fill="none" stroke="#7a5c50" stroke-width="9"/>'
        '<path d="M110 150 Q84 150 64 88 L30 54" fill="none" stroke="#f2c14e" stroke-width="5"/>'
        '<path d="M18 46 L30 40 L34 56 Z" fill="#c9ced3"/>'))

def keyboard():
    keys = "".join(f'<rect x="{20 + k * 14}" y="56" width="14" height="34" fill="#ffffff" stroke-width="1.5"/>' for k in range(20))
    black = "".join(f'<rect x="{29 + k * 14}" y="56" width="9" height="20" fill="#2d2a2e" stroke-width="1"/>' for k in range(19) if k % 7 not in (2, 6))
    return svg(320, 220, outlined("M60 100 L30 214 M260 100 L290 214 M60 100 L290 214 M260 100 L30 214", "#9aa3ab", 6)
               + '<rect x="10" y="20" width="300" height="80" rx="10" fill="#3b3438"/>'
               '<rect x="30" y="30" width="60" height="16" rx="3" fill="#6fdc8c"/>'
               + "".join(f'<circle cx="{x}" cy="38" r="5" fill="#e2574c" stroke-width="1.5"/>' for x in (120, 140, 160, 180))
               + '<rect x="220" y="28" width="70" height="20" rx="4" fill="#5a5258"/>' + keys + black)


def bagpipes():
    """Bagpipes: a tartan bag, three drones standing up and the chanter hanging down."""
    tartan = "".join(f'<path d="M{x} 90 V230" stroke="#2d6a3a" stroke-width="8"/>' for x in range(50, 200, 30)) + "".join(
        f'<path d="M20 {y} H220" stroke="#2d3a7a" stroke-width="8"/>' for y in range(100, 230, 30))
    bag = "M40 150 Q36 90 110 90 Q190 90 190 150 Q190 220 110 224 Q40 220 40 150 Z"
    drones = "".join(f'<rect x="{x}" y="{y}" width="14" height="{130 - (y - 10)}" rx="4" fill="#3a2a20"/><rect x="{x - 4}" y="{y}" width="22" height="14" rx="4" fill="{SILVER}"/>'
                     for x, y in [(120, 10), (150, 30), (176, 50)])
    return svg(240, 320, drones + f'<clipPath id="bag"><path d="{bag}"/></clipPath><path d="{bag}" fill="#c0343f"/>'
               f'<g clip-path="url(#bag)" stroke="none" opacity="0.7">{tartan}</g><path d="{bag}" fill="none"/>'
               '<path d="M60 110 L24 70" stroke="#3a2a20" stroke-width="10"/>'
               '<rect x="92" y="220" width="18" height="90" rx="5" fill="#3a2a20"/>'
               + "".join(f'<circle cx="101" cy="{y}" r="3" fill="#f6f2ec" stroke="none"/>' for y in range(240, 300, 14)))


def tambourine():
    jingles = "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="6" fill="{SILVER}"/>' for x, y in [(30, 80), (60, 130), (120, 150), (180, 130), (210, 80)])
    return svg(240, 170, '<ellipse cx="120" cy="80" rx="110" ry="70" fill="#c9783a"/>'
               '<ellipse cx="120" cy="74" rx="96" ry="58" fill="#fbeed8"/>'
               '<path d="M70 60 Q120 30 170 60" fill="none" stroke="#e2574c" stroke-width="6"/>' + jingles)


def violinist():
    """A man playing the violin: the violin on his shoulder under his chin, his left
    hand on its neck, the bow across the strings."""
    skin = SKIN["light"][0]
    violin = ('<g transform="translate(176 228) rotate(84) scale(1.3)">'
              '<path d="M0 -40 Q-30 -40 -30 -18 Q-30 -4 -20 0 Q-34 6 -34 24 Q-34 48 0 48 Q34 48 34 24 Q34 6 20 0 Q30 -4 30 -18 Q30 -40 0 -40 Z" fill="#c9783a"/>'
              '<rect x="-5" y="-120" width="10" height="130" fill="#2d2a2e"/><circle cx="0" cy="-126" r="9" fill="#c9783a"/>'
              '<path d="M-12 -10 q-4 10 0 20 M12 -10 q4 10 0 20" fill="none" stroke="#3a2a20" stroke-width="3"/></g>')
    body = (legs("#3b4a66", "#2d2a2e") + torso("#2d2a2e") + '<path d="M100 196 L120 230 L140 196" fill="#ffffff"/>'
            + head("light", "#8a5a2a", "short")
            + arm([(168, 210), (250, 290), (318, 246)], "#2d2a2e", skin) + violin
            + arm([(72, 210), (56, 300), (120, 300)], "#2d2a2e", skin)
            + '<path d="M120 300 L290 160" stroke="#5a3a2a" stroke-width="5"/>')
    return person_svg(370, body)


def drummer():
    """A drummer sitting behind a drum kit, sticks raised."""
    skin = SKIN["dark"][0]
    body = (head("dark", "#2d2a2e", "curly") + torso("#e2574c")
            + arm([(70, 210), (40, 300), (80, 340)], "#e2574c", skin)
            + arm([(170, 210), (200, 300), (160, 340)], "#e2574c", skin)
            + '<path d="M84 340 L40 280 M156 340 L200 276" stroke="#c9a46a" stroke-width="8"/>'
            '<path d="M-10 300 H90 M150 290 H260" stroke="' + INK + '" stroke-width="6"/>'
            '<ellipse cx="20" cy="300" rx="60" ry="10" fill="' + BRASS + '"/><ellipse cx="220" cy="290" rx="56" ry="10" fill="' + BRASS + '"/>'
            '<path d="M20 300 V600 M220 290 V600" stroke="' + INK + '" stroke-width="6"/>'
            '<ellipse cx="120" cy="470" rx="110" ry="110" fill="#3b6fb0"/><ellipse cx="120" cy="470" rx="84" ry="84" fill="#f6f2ec"/>'
            '<rect x="20" y="360" width="80" height="60" rx="8" fill="#3b6fb0"/><ellipse cx="60" cy="360" rx="40" ry="10" fill="#f6f2ec"/>'
            '<rect x="150" y="360" width="80" height="60" rx="8" fill="#3b6fb0"/><ellipse cx="190" cy="360" rx="40" ry="10" fill="#f6f2ec"/>')
    # The left cymbal reaches past the figure: the drawing is widened and shifted to hold it.
    return person_svg(324, f'<g transform="translate(44 0)">{body}</g>')


def conductor():
    """A conductor in tails with his baton raised."""
    skin = SKIN["light"][0]
    body = (legs("#2d2a2e", "#2d2a2e") + '<path d="M72 330 L60 470 L90 470 L100 340 Z M168 330 L180 470 L150 470 L140 340 Z" fill="#2d2a2e"/>'
            + torso("#2d2a2e") + '<path d="M100 196 L120 260 L140 196" fill="#ffffff"/><path d="M110 204 L120 214 L130 204 L130 222 L120 214 L110 222 Z" fill="#2d2a2e" stroke-width="1.5"/>'
            + head("light", "#c9ced3", "bald")
            + arm([(72, 210), (40, 270), (60, 330)], "#2d2a2e", skin)
            + arm([(168, 210), (210, 150), (230, 80)], "#2d2a2e", skin)
            + '<path d="M232 78 L270 10" stroke="#ffffff" stroke-width="9"/><path d="M232 78 L270 10" stroke="#f6f2ec" stroke-width="5"/>')
    return person_svg(280, body)


def music_stand():
    notes = "".join(f'<path d="M40 {y} H200" stroke-width="1.5"/>' for y in range(40, 66, 6)) + "".join(
        f'<path d="M40 {y} H200" stroke-width="1.5"/>' for y in range(90, 116, 6))
    heads = "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="4" fill="#2d2a2e" stroke="none"/><path d="M{x + 5} {y} V{y - 22}" stroke-width="2"/>' for x, y in
                    [(70, 58), (96, 52), (122, 46), (150, 54), (176, 60), (70, 106), (100, 100), (130, 110), (160, 96)])
    return svg(240, 320, outlined("M120 150 V290 M120 290 L60 316 M120 290 L180 316 M120 290 V316", "#3b3438", 6)
               + '<path d="M20 140 H220 L230 150 H10 Z" fill="#3b3438"/><rect x="20" y="10" width="200" height="134" rx="4" fill="#3b3438"/>'
               '<rect x="32" y="20" width="176" height="118" fill="#ffffff"/>' + notes + heads)


def main():
    write_all({
        "music-piano": piano(),
        "music-horn": horn(),
        "music-flute": flute(),
        "music-clarinet": clarinet(),
        "music-bassoon": bassoon(),
        "music-guitar": acoustic_guitar(),
        "music-harmonica": harmonica(),
        "music-viola": viola(),
        "music-cello": cello(),
        "music-double-bass": double_bass(),
        "music-tuba": tuba(),
        "music-keyboard": keyboard(),
        "music-bagpipes": bagpipes(),
        "music-tambourine": tambourine(),
        "music-violinist": violinist(),
        "music-drummer": drummer(),
        "music-conductor": conductor(),
        "music-stand": music_stand(),
    })


if __name__ == "__main__":
    main()
