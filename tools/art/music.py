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


def string_family(height, body_fill, scroll=True, spike=0):
    """A violin-family instrument standing upright: waisted body, f-holes, neck,
    scroll and strings; height is the body's length, spike the end pin below it."""
    w = height * 0.6
    cx = w / 2 + 10
    top = height * 0.55
    b = top + height
    shape = (f"M{cx} {top} Q{cx - w * 0.42} {top} {cx - w * 0.42} {top + height * 0.22} "
             f"Q{cx - w * 0.42} {top + height * 0.4} {cx - w * 0.3} {top + height * 0.46} "
             f"Q{cx - w * 0.5} {top + height * 0.56} {cx - w * 0.5} {top + height * 0.76} "
             f"Q{cx - w * 0.5} {b} {cx} {b} Q{cx + w * 0.5} {b} {cx + w * 0.5} {top + height * 0.76} "
             f"Q{cx + w * 0.5} {top + height * 0.56} {cx + w * 0.3} {top + height * 0.46} "
             f"Q{cx + w * 0.42} {top + height * 0.4} {cx + w * 0.42} {top + height * 0.22} "
             f"Q{cx + w * 0.42} {top} {cx} {top} Z")
    s = f'<path d="{shape}" fill="{body_fill}"/>'
    s += (f'<path d="M{cx - w * 0.2} {top + height * 0.4} q-10 {height * 0.1} 0 {height * 0.2} '
          f'M{cx + w * 0.2} {top + height * 0.4} q10 {height * 0.1} 0 {height * 0.2}" fill="none" stroke="#3a2a20" stroke-width="4"/>')
    s += f'<rect x="{cx - w * 0.08}" y="{height * 0.06}" width="{w * 0.16}" height="{top + height * 0.55 - height * 0.06}" rx="4" fill="#2d2a2e"/>'
    s += f'<rect x="{cx - w * 0.16}" y="{top + height * 0.7}" width="{w * 0.32}" height="{height * 0.18}" rx="6" fill="#2d2a2e"/>'
    s += f'<path d="M{cx - w * 0.15} {top + height * 0.6} H{cx + w * 0.15}" stroke-width="5"/>'
    s += "".join(f'<path d="M{cx + d * w * 0.03} {height * 0.08} V{top + height * 0.86}" stroke="#f6f2ec" stroke-width="1.5"/>' for d in (-1.5, -0.5, 0.5, 1.5))
    if scroll:
        s += f'<circle cx="{cx}" cy="{height * 0.05}" r="{w * 0.09}" fill="{body_fill}"/>'
    if spike:
        s += f'<path d="M{cx} {b} V{b + spike}" stroke-width="6"/>'
    return svg(w + 20, b + spike + 4, s)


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
    """A French horn: a coiled brass tube with a wide bell."""
    return svg(240, 240, f'<circle cx="100" cy="100" r="70" fill="none" stroke="{INK}" stroke-width="22"/>'
               f'<circle cx="100" cy="100" r="70" fill="none" stroke="{BRASS}" stroke-width="16"/>'
               f'<circle cx="100" cy="100" r="44" fill="none" stroke="{INK}" stroke-width="16"/>'
               f'<circle cx="100" cy="100" r="44" fill="none" stroke="{BRASS}" stroke-width="10"/>'
               f'<path d="M150 150 Q190 150 200 190 L214 196 Q180 120 130 130 Z" fill="{BRASS}"/>'
               f'<ellipse cx="204" cy="180" rx="14" ry="30" fill="#d9a53a" transform="rotate(-30 204 180)"/>'
               f'<rect x="84" y="86" width="36" height="28" rx="4" fill="{SILVER}"/><path d="M92 86 V76 M102 86 V76 M112 86 V76" stroke-width="5"/>'
               f'<path d="M56 100 L20 60" stroke="{INK}" stroke-width="9"/><path d="M56 100 L20 60" stroke="{SILVER}" stroke-width="5"/>')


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
    """A tuba standing upright: an oval coil of tubing and a big bell opening upwards."""
    return svg(200, 260, f'<path d="M70 250 Q20 240 24 170 Q28 110 70 100 L80 60 Q60 20 62 8 H150 Q152 20 128 60 L122 110 Q150 140 140 200 Q130 250 70 250 Z" fill="{BRASS}"/>'
               f'<ellipse cx="106" cy="10" rx="46" ry="8" fill="#d9a53a"/>'
               f'<path d="M50 180 Q60 140 96 140 Q124 150 118 190 Q108 224 74 220 Q50 214 50 180 Z" fill="#e3ae3a"/>'
               f'<rect x="128" y="130" width="40" height="44" rx="6" fill="{SILVER}"/><path d="M138 130 V118 M148 130 V118 M158 130 V118" stroke-width="6"/>'
               f'<path d="M150 180 Q190 180 190 150" fill="none" stroke="{INK}" stroke-width="9"/><path d="M150 180 Q190 180 190 150" fill="none" stroke="{SILVER}" stroke-width="5"/>')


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
    return person_svg(300, f'<g transform="translate(30 0)">{body}</g>')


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
        "music-viola": string_family(150, "#a8552a"),
        "music-cello": string_family(220, "#8a4a22", spike=40),
        "music-double-bass": string_family(300, "#6b3a1e", spike=40),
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
