#!/usr/bin/env python3
"""Writes assets/scenes/Road.json: the forty road signs in German shapes and colours, each on
its post, with click regions, mark frames and the sentence frames.

Every sign is drawn in its own frame, 1000 units across, centred on 0 0. Run it from the
repository root: python3 tools/art/road_signs.py
"""
import json
import pathlib

RED, BLUE, YELLOW, GREEN = "#d52b1e", "#1f5fae", "#f4c20d", "#2e8b3a"
BLACK, WHITE, GREY = "#1d1d1b", "#ffffff", "#8a8d91"
EDGE = "#5a4a42"


def triangle(pictogram, down=False):
    """A warning triangle (or, turned over, the give-way sign)."""
    pts = "0 -470 500 400 -500 400" if not down else "0 450 500 -420 -500 -420"
    inner = "0 -300 345 300 -345 300" if not down else "0 290 345 -320 -345 -320"
    return (f"<polygon points='{pts}' fill='{RED}' stroke='{EDGE}' stroke-width='14' "
            f"stroke-linejoin='round'/><polygon points='{inner}' fill='{WHITE}'/>"
            f"<g transform='translate(0 70) scale(0.55)'>{pictogram}</g>")


def ring(pictogram, disc=WHITE):
    """A prohibition sign: red ring round a white (or blue) disc."""
    return (f"<circle r='490' fill='{RED}' stroke='{EDGE}' stroke-width='14'/>"
            f"<circle r='370' fill='{disc}'/>{pictogram}")


def blue_disc(pictogram):
    return (f"<circle r='490' fill='{BLUE}' stroke='{EDGE}' stroke-width='14'/>"
            f"<circle r='450' fill='none' stroke='{WHITE}' stroke-width='26'/>{pictogram}")


def square(pictogram, colour=BLUE, w=880, h=880):
    return (f"<rect x='{-w/2}' y='{-h/2}' width='{w}' height='{h}' rx='70' fill='{colour}' "
            f"stroke='{EDGE}' stroke-width='14'/><rect x='{-w/2+30}' y='{-h/2+30}' "
            f"width='{w-60}' height='{h-60}' rx='50' fill='none' stroke='{WHITE}' "
            f"stroke-width='22'/>{pictogram}")


def text(t, size, colour=BLACK, y=0, weight="bold"):
    # Centred on y: the baseline lies about a third of the size below the middle of capitals.
    return (f"<text x='0' y='{y + round(size * 0.36)}' font-family='Liberation Sans' "
            f"font-weight='{weight}' font-size='{size}' fill='{colour}' "
            f"text-anchor='middle'>{t}</text>")


def arrow(d, colour=WHITE, width=90):
    """A thick arrow shaft along path d, with a head drawn separately."""
    return (f"<path d='{d}' fill='none' stroke='{colour}' stroke-width='{width}' "
            f"stroke-linejoin='round'/>")


def head(x, y, angle, colour=WHITE, size=130):
    return (f"<polygon points='0 {-size} {size} {size*0.4} {-size} {size*0.4}' fill='{colour}' "
            f"transform='translate({x} {y}) rotate({angle})'/>")


def car(colour, x=0, y=0, s=1.0):
    return (f"<g transform='translate({x} {y}) scale({s})'>"
            f"<path d='M-150 40 L-150 -40 L-90 -60 L-60 -130 L80 -130 L110 -60 L150 -40 L150 40 Z' "
            f"fill='{colour}'/><circle cx='-85' cy='50' r='42' fill='{BLACK}'/>"
            f"<circle cx='85' cy='50' r='42' fill='{BLACK}'/>"
            f"<path d='M-40 -115 L-60 -65 L90 -65 L70 -115 Z' fill='{WHITE}'/></g>")


def person(x, y, s=1.0, stride=1.0, colour=BLACK):
    """A walking figure, head at the top, feet at y+260*s."""
    return (f"<g transform='translate({x} {y}) scale({s})' stroke='{colour}' "
            f"stroke-width='46' stroke-linecap='round' fill='none'>"
            f"<circle cx='0' cy='-200' r='48' fill='{colour}' stroke='none'/>"
            f"<path d='M0 -140 L0 40 M0 40 L{-70*stride} 250 M0 40 L{60*stride} 160 L{90*stride} 250 "
            f"M0 -110 L{-80*stride} 0 M0 -110 L{70*stride} -20'/></g>")


def bicycle(colour=BLACK):
    return (f"<g stroke='{colour}' stroke-width='34' fill='none' stroke-linejoin='round'>"
            f"<circle cx='-170' cy='90' r='120'/><circle cx='170' cy='90' r='120'/>"
            f"<path d='M-170 90 L-60 -90 L120 -90 L170 90 M-60 -90 L0 90 L120 -90 M-90 -130 "
            f"L-20 -130 M120 -90 L100 -160 L160 -170'/></g>")


def slash(colour=RED, width=70):
    return f"<line x1='-262' y1='-262' x2='262' y2='262' stroke='{colour}' stroke-width='{width}'/>"


def deer():
    return (f"<path d='M-300 160 L-250 40 Q-260 -60 -120 -80 L160 -90 Q230 -100 250 -190 "
            f"L300 -170 L280 -60 L200 -20 L220 60 L280 180 L230 190 L150 60 L-60 60 L-150 190 "
            f"L-200 180 L-140 60 Z' fill='{BLACK}'/><path d='M260 -180 L230 -300 M250 -240 L180 -290 "
            f"M270 -190 L330 -310 M300 -250 L360 -270' stroke='{BLACK}' stroke-width='28' "
            f"stroke-linecap='round'/>")


SIGNS = {
    0: blue_disc(arrow("M60 300 L60 0 Q60 -130 -100 -130 L-170 -130") + head(-200, -130, -90)),
    1: blue_disc(arrow("M0 320 L0 -120") + head(0, -200, 0)),
    2: blue_disc(arrow("M-60 300 L-60 0 Q-60 -130 100 -130 L170 -130") + head(200, -130, 90)),
    3: (f"<circle r='490' fill='{RED}' stroke='{EDGE}' stroke-width='14'/>"
        f"<rect x='-330' y='-85' width='660' height='170' fill='{WHITE}'/>"),
    4: ring(text("50", 420)),
    5: (f"<circle r='490' fill='{WHITE}' stroke='{EDGE}' stroke-width='14'/>"
        + text("50", 420, GREY) + "".join(
            f"<line x1='{-330+d}' y1='{330+d}' x2='{330+d}' y2='{-330+d}' stroke='{BLACK}' "
            f"stroke-width='22'/>" for d in (-80, -27, 27, 80))),
    6: (f"<circle r='490' fill='{YELLOW}' stroke='{GREEN}' stroke-width='70'/>"
        + text("H", 560, GREEN)),
    7: square(f"<rect x='-300' y='-300' width='600' height='600' fill='{WHITE}'/>"
              f"<path d='M0 -210 L0 210 M-210 0 L210 0' stroke='{RED}' stroke-width='130'/>"),
    8: ring(arrow("M150 260 L150 -60 Q150 -230 0 -230 Q-150 -230 -150 -60 L-150 120", BLACK, 80)
            + head(-150, 190, 180, BLACK, 110) + slash()),
    9: ring(car(RED, -150, 40, 0.8) + car(BLACK, 150, 40, 0.8)),
    10: blue_disc(text("30", 440, WHITE)),
    11: ring(f"<g transform='scale(0.95)'>{bicycle()}</g>"),
    12: ring(slash(RED, 90), BLUE),
    13: ring(slash(RED, 90) + "<line x1='262' y1='-262' x2='-262' y2='262' stroke='"
             + RED + "' stroke-width='90'/>", BLUE),
    14: triangle(deer()),
    15: triangle(arrow("M-60 420 L-60 200 Q-60 60 80 -20 Q200 -100 180 -240 L150 -330",
                       BLACK, 110) + head(140, -380, -10, BLACK, 150)),
    16: triangle(f"<path d='M0 -420 L0 420 M-360 0 L360 0' stroke='{BLACK}' stroke-width='120'/>"),
    # Zeichen 108: the road falls from left to right (Zeichen 110, rising, is its mirror image).
    17: triangle(f"<path d='M-420 360 L420 360 L-420 20 Z' fill='{BLACK}'/>"
                 + text("10%", 230, BLACK, -170)),
    18: (f"<g stroke='{EDGE}' stroke-width='14'>"
         f"<polygon points='-470 -380 -380 -470 470 380 380 470' fill='{RED}'/>"
         f"<polygon points='470 -380 380 -470 -470 380 -380 470' fill='{RED}'/></g>"
         + "".join(f"<polygon points='{p}' fill='{WHITE}'/>" for p in (
             "-300 -240 -240 -300 -80 -140 -140 -80", "140 80 80 140 240 300 300 240",
             "300 -240 240 -300 80 -140 140 -80", "-140 80 -80 140 -240 300 -300 240"))),
    19: triangle(person(-60, -20, 1.2) + f"<path d='M60 0 L300 320 M230 250 L360 370' "
                 f"stroke='{BLACK}' stroke-width='40'/><path d='M-420 420 Q-150 250 120 420 Z' "
                 f"fill='{BLACK}'/>"),
    20: triangle(f"<path d='M-260 440 L-260 120 L-110 -120 L-110 -440 M260 440 L260 120 "
                 f"L110 -120 L110 -440' stroke='{BLACK}' stroke-width='80' fill='none'/>"),
    21: square(f"<polygon points='0 -360 380 300 -380 300' fill='{WHITE}'/>"
               + "".join(f"<rect x='{x}' y='210' width='70' height='80' fill='{BLACK}'/>"
                         for x in (-250, -130, -10, 110, 230))
               + person(0, -10, 0.85)),
    22: square(text("P", 720, WHITE, 30)),
    23: triangle(person(-150, -20, 1.35, 0.8) + person(180, 50, 1.05, 0.8)),
    24: triangle(f"<rect x='-150' y='-430' width='300' height='820' rx='60' fill='{BLACK}'/>"
                 f"<circle cy='-270' r='100' fill='{RED}'/><circle r='100' fill='{YELLOW}'/>"
                 f"<circle cy='270' r='100' fill='#2fae4a'/>"),
    25: triangle(f"<path d='M-420 420 L-420 -420 L-180 420 Z' fill='{BLACK}'/>"
                 f"<circle cx='0' cy='-120' r='70' fill='{BLACK}'/><circle cx='120' cy='80' "
                 f"r='90' fill='{BLACK}'/><circle cx='60' cy='300' r='60' fill='{BLACK}'/>"),
    26: triangle(car(BLACK, 0, -120, 1.4)
                 + f"<path d='M-330 150 Q-200 250 -260 380 M-100 150 Q50 250 -30 380 "
                 f"M120 150 Q260 250 200 380' stroke='{BLACK}' stroke-width='45' fill='none'/>"),
    27: triangle(arrow("M-150 420 L-150 -250", BLACK, 110) + head(-150, -330, 0, BLACK, 150)
                 + arrow("M150 -420 L150 250", RED, 110) + head(150, 330, 180, RED, 150)),
    28: triangle(f"<path d='M-70 -420 L70 -420 L40 170 L-40 170 Z' fill='{BLACK}'/>"
                 f"<circle cy='320' r='80' fill='{BLACK}'/>"),
    29: square(f"<path d='M0 340 L0 -130' stroke='{WHITE}' stroke-width='180'/>"
               f"<rect x='-250' y='-300' width='500' height='170' fill='{RED}'/>"),
    30: ring(f"<path d='M-300 0 L300 0' stroke='{BLACK}' stroke-width='36'/>"
             + head(-250, 0, -90, BLACK, 90) + head(250, 0, 90, BLACK, 90)
             + text("2 m", 190, BLACK, -150)),
    31: (f"<g transform='rotate(45)'><rect x='-345' y='-345' width='690' height='690' "
         f"fill='{WHITE}' stroke='{EDGE}' stroke-width='14'/><rect x='-250' y='-250' "
         f"width='500' height='500' fill='{YELLOW}'/></g>"),
    32: square(f"<path d='M-360 0 L120 0' stroke='{WHITE}' stroke-width='170'/>"
               + head(250, 0, 90, WHITE, 170), BLUE, 940, 520),
    33: square(arrow("M-120 190 L-120 -20 L120 -260", WHITE, 100)
               + head(150, -290, 45, WHITE, 140) + text("Ausfahrt", 130, WHITE, 320)),
    34: (f"<rect x='-440' y='-440' width='880' height='880' rx='60' fill='{WHITE}' "
         f"stroke='{EDGE}' stroke-width='14'/>"
         f"<circle r='320' fill='{BLUE}' stroke='{WHITE}' stroke-width='20'/>"
         + person(-100, -10, 0.8, 1.0, WHITE) + person(110, 10, 0.65, 1.0, WHITE)),
    35: square(f"<rect x='-330' y='-330' width='660' height='660' fill='{WHITE}'/>"
               f"<path d='M-260 220 L0 -240 L260 220 Z' fill='{BLACK}'/>"
               f"<path d='M-80 220 L0 60 L80 220 Z' fill='{WHITE}'/>"),
    36: square(f"<rect x='-330' y='-330' width='660' height='660' rx='40' fill='{WHITE}'/>"
               f"<path d='M-280 -110 L280 -110 L280 -30 Q0 -170 -280 -30 Z' fill='{BLUE}'/>"
               f"<path d='M-250 300 L-70 -40 M250 300 L70 -40' stroke='{BLUE}' "
               f"stroke-width='50' fill='none'/><path d='M0 280 L0 190 M0 120 L0 40' "
               f"stroke='{BLUE}' stroke-width='36'/>"
               f"<path d='M-300 260 L300 -260' stroke='{RED}' stroke-width='70'/>"),
    37: (f"<polygon points='-205 -490 205 -490 490 -205 490 205 205 490 -205 490 -490 205 "
         f"-490 -205' fill='{RED}' stroke='{EDGE}' stroke-width='14'/>"
         f"<polygon points='-185 -445 185 -445 445 -185 445 185 185 445 -185 445 -445 185 "
         f"-445 -185' fill='none' stroke='{WHITE}' stroke-width='24'/>" + text("STOP", 300, WHITE)),
    38: triangle("", down=True),
    39: ring(f"<path d='M0 -300 L0 300' stroke='{BLACK}' stroke-width='30'/>"
             + head(0, -250, 0, BLACK, 90) + head(0, 250, 180, BLACK, 90)
             + text("3,8", 170, BLACK, 0).replace("x='0'", "x='-170'")),
}

ROUND = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 30, 39}

# The signs in rows as a driver meets them in kind: commands, bans, warnings, information.
ORDER = [
    [0, 1, 2, 10, 3, 4, 5, 8],
    [9, 11, 12, 13, 30, 39, 37, 38],
    [14, 15, 16, 17, 19, 20, 25, 26],
    [27, 28, 23, 24, 18, 21, 31, 6],
    [7, 22, 29, 32, 33, 34, 35, 36],
]
# Five rows of signs above the row where the quiz writes its prompt (twips 8700 down): the last
# row's signs end near 8090, and its grass runs on to the bottom under the prompt and the mode bar.
COLUMN, ROW, SIGN = 1741, 1720, 1060
GRASS = ROW - 300  # the grass of each row begins this far below the row's top


def main():
    art = [{"svg": "<rect width='13935' height='9999' fill='#dcefff'/>"}]
    regions, frames, sentence_frames = [], [], []
    sentence_signs = [6, 11, 12, 18, 23, 24, 29, 32]
    for r, row in enumerate(ORDER):
        top = r * ROW
        grass = 9999 - top - GRASS if r == len(ORDER) - 1 else 300
        art.append({"svg": f"<rect y='{top + GRASS}' width='13935' height='{grass}' fill='#9bd27a'/>"
                           f"<rect y='{top + GRASS}' width='13935' height='40' fill='#86c266'/>"})
        for c, sign in enumerate(row):
            cx, cy = c * COLUMN + COLUMN // 2, top + 150 + SIGN // 2
            half = SIGN // 2
            art.append({"shadow": [cx, top + GRASS + 90, 420]})
            post = top + GRASS + 90 - cy
            art.append({"svg": f"<rect x='{cx - 38}' y='{cy}' width='76' height='{post}'"
                               f" rx='20' fill='#a7adb4' stroke='{EDGE}' stroke-width='14'/>"
                               f"<g transform='translate({cx} {cy}) scale({SIGN / 1000})'>"
                               f"{SIGNS[sign]}</g>"})
            rect = [cx - half, cy - half, SIGN, SIGN]
            regions.append({"i": sign, "rect": rect})
            if sign not in (37, 38):
                frames.append({"i": sign, "rect": [rect[0] - 60, rect[1] - 60, SIGN + 120, SIGN + 120],
                               "shape": "oval" if sign in ROUND else "rect", "color": "#FF0000"})
            if sign in sentence_signs:
                n = sentence_signs.index(sign)
                sentence_frames.append({"i": n, "rect": [cx - 720, top + 40, 1440, 1340],
                                        "shape": "rounded", "color": "#0000FF"})
    regions.sort(key=lambda x: x["i"])
    frames.sort(key=lambda x: x["i"])
    sentence_frames.sort(key=lambda x: x["i"])
    scene = {"picture": [13935, 9999], "regions": regions, "frames": frames,
             "sentenceFrames": sentence_frames, "art": art}
    path = pathlib.Path("assets/scenes/Road.json")
    path.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
