#!/usr/bin/env python3
"""Writes assets/scenes/Station.json: a station hall with its rooms along the back wall, the
ticket barrier, a train at the platform and the travellers on it; and the eight sentence
pictures.

Run it from the repository root: python3 tools/art/station_scene.py
"""
from scenekit import INK, STROKE, Scene, backdrop, grow, icon, svg

scene = Scene()
W, H = scene.picture
WALL_TOP, WALL_FLOOR = 700, 3900
BARRIER = (4600, 5250)
TRAIN_TOP, TRAIN_BOTTOM, RAIL = 5350, 7250, 7550

scene.defs = ("<linearGradient id='roof' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#cfe8f4'/>"
              "<stop offset='1' stop-color='#eef7fb'/></linearGradient>"
              "<linearGradient id='glass' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#e8f6fc'/>"
              "<stop offset='1' stop-color='#bfe0ee'/></linearGradient>")


def carriage(x, y, w, h, colour="#c0504d", windows=None, door=True):
    """The side of a railway carriage; `windows` draws into each window (x, y, w, h)."""
    out = (f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='{h * 0.12:.0f}' fill='{colour}' {STROKE}/>"
           f"<rect x='{x}' y='{y + h * 0.68:.0f}' width='{w}' height='{h * 0.1:.0f}' fill='#ffffff' opacity='0.8'/>")
    items = []
    count = max(2, int(w // 900))
    ww = w / count * 0.62
    for k in range(count):
        wx = x + w / count * k + w / count * 0.19
        wy, wh = y + h * 0.14, h * 0.38
        if door and k == count - 1:
            out += (f"<rect x='{wx:.0f}' y='{y + h * 0.1:.0f}' width='{ww * 0.7:.0f}' height='{h * 0.8:.0f}' fill='#8a3a3a' {STROKE}/>"
                    f"<rect x='{wx + ww * 0.12:.0f}' y='{y + h * 0.16:.0f}' width='{ww * 0.46:.0f}' height='{h * 0.3:.0f}' fill='url(#glass)' {STROKE}/>")
            continue
        out += f"<rect x='{wx:.0f}' y='{wy:.0f}' width='{ww:.0f}' height='{wh:.0f}' rx='40' fill='url(#glass)' {STROKE}/>"
        if windows:
            items += windows(wx, wy, ww, wh)
    wheels = "".join(f"<circle cx='{x + w * f:.0f}' cy='{y + h + 60:.0f}' r='{h * 0.1:.0f}' fill='#3a3a3a' {STROKE}/>"
                     for f in (0.1, 0.22, 0.78, 0.9))
    return [svg(wheels + out)] + items


# Roof of glass and iron, the back wall, the hall floor.
scene.svg(f"<rect width='{W}' height='{H}' fill='url(#roof)'/>"
          + "".join(f"<path d='M{x} {WALL_TOP} Q{x + 1160} -300 {x + 2320} {WALL_TOP}' fill='none' stroke='{INK}' stroke-width='40'/>"
                    for x in range(0, W, 2320))
          + f"<rect y='{WALL_TOP}' width='{W}' height='{WALL_FLOOR - WALL_TOP}' fill='#efe3cf' {STROKE}/>"
          f"<rect y='{WALL_FLOOR}' width='{W}' height='{TRAIN_TOP - WALL_FLOOR}' fill='#d9d2c6' {STROKE}/>")
scene.icon("noto:mantelpiece-clock", (6600, 80, 700, 600))


def room(i, x, w, note, body, top=WALL_TOP + 250):
    scene.art.extend(body)
    box = (x, top, w, WALL_FLOOR - top)
    scene.region(i, box, note, surface=True)  # the travellers in the hall stand in front
    scene.frame(i, grow(box, 20))
    return box


def doorway(x, w, colour, top=WALL_TOP + 900):
    return svg(f"<rect x='{x}' y='{top}' width='{w}' height='{WALL_FLOOR - top}' fill='{colour}' {STROKE}/>")


def window(x, y, w, h):
    return svg(f"<rect x='{x}' y='{y}' width='{w}' height='{h}' fill='url(#glass)' {STROKE}/>")


# The ticket office: a counter window with the clerk behind it.
counter = room(12, 150, 1900, "ticket office", [
    svg(f"<rect x='150' y='950' width='1900' height='2950' fill='#c9a27e' {STROKE}/>"),
    window(300, 1500, 1600, 1300), icon("station-clerk", (700, 1750, 800, 1000)),
    svg(f"<rect x='250' y='2800' width='1700' height='200' fill='#8a6248' {STROKE}/>"
        f"<rect x='600' y='1050' width='1000' height='330' rx='40' fill='#2f4f8a' {STROKE}/>"),
    icon("noto:ticket", (880, 1060, 440, 310), outline=False),
], top=950)
# Timetable on the wall.
scene.svg(f"<rect x='2200' y='1100' width='1200' height='1700' fill='#f4f4f4' {STROKE}/>"
          f"<rect x='2200' y='1100' width='1200' height='280' fill='#f2c230' {STROKE}/>"
          + "".join(f"<path d='M2300 {y} H2700 M2800 {y} H3300' stroke='#3a3a3a' stroke-width='40'/>" for y in range(1550, 2750, 180)))
scene.region(10, (2180, 1080, 1240, 1740), "timetable")
scene.frame(10, (2160, 1060, 1280, 1780))
# Ticket machine with a ticket in its tray.
scene.svg(f"<rect x='3550' y='1900' width='750' height='2000' rx='60' fill='#3a84c0' {STROKE}/>"
          f"<rect x='3650' y='2050' width='550' height='450' fill='#d8f0f8' {STROKE}/>"
          + "".join(f"<circle cx='{3720 + 110 * (k % 4)}' cy='{2650 + 110 * (k // 4)}' r='35' fill='#f2c230'/>" for k in range(8))
          + f"<rect x='3700' y='3050' width='450' height='250' fill='#2a2a2a' {STROKE}/>")
scene.icon("noto:ticket", (3750, 3050, 350, 250), rotate=-10)
scene.region(17, (3530, 1880, 790, 2040), "ticket machine", surface=True)
scene.frame(17, (3510, 1860, 830, 2080))
scene.region(23, (3720, 3000, 410, 330), "ticket in the machine's tray")
# Waiting room: a glass room with benches and a waiting woman.
room(0, 4450, 2100, "waiting room", [
    svg(f"<rect x='4450' y='1100' width='2100' height='2800' fill='#e6dcf0' {STROKE}/>"),
    window(4550, 1250, 1900, 2550),
    svg(f"<rect x='4700' y='3250' width='1500' height='120' fill='#8a6248' {STROKE}/><path d='M4800 3370 V3750 M6100 3370 V3750' stroke='{INK}' stroke-width='60'/>"
        f"<rect x='4700' y='2750' width='1500' height='120' fill='#8a6248' {STROKE}/>"),
    # She stands at the size of the people in the hall (the icon has room around its figure).
    icon("noto:woman-standing", (4950, 1910, 1850, 1850)),
], top=1100)
# Kiosk with newspapers and sweets.
room(11, 6700, 1500, "kiosk", [
    svg(f"<rect x='6700' y='1300' width='1500' height='2600' fill='#3f9a4a' {STROKE}/>"
        f"<path d='M6650 1300 L8250 1300 L8100 1050 L6800 1050 Z' fill='#c0504d' {STROKE}/>"),
    window(6850, 1500, 1200, 1100),
    svg(f"<rect x='6800' y='2750' width='1300' height='200' fill='#c9a27e' {STROKE}/>"),
    icon("noto:newspaper", (6850, 2200, 600, 550)), icon("noto:chocolate-bar", (7500, 2250, 500, 500)),
    icon("noto:rolled-up-newspaper", (6950, 3100, 600, 600)), icon("noto:lollipop", (7600, 3150, 400, 550)),
], top=1050)
# Station restaurant with its tables seen through the window.
room(1, 8350, 2000, "station restaurant", [
    svg(f"<rect x='8350' y='1100' width='2000' height='2800' fill='#f6e2c4' {STROKE}/>"),
    window(8450, 1700, 1800, 1500),
    svg(f"<rect x='8400' y='1200' width='1900' height='380' rx='40' fill='#8a3a3a' {STROKE}/>"),
    icon("noto:fork-and-knife", (9150, 1220, 340, 340), outline=False),
    svg(f"<rect x='8600' y='2750' width='1500' height='90' fill='#ffffff' {STROKE}/><path d='M9350 2840 V3200' stroke='{INK}' stroke-width='50'/>"),
    icon("noto:steaming-bowl", (8700, 2350, 450, 420)), icon("noto:wine-glass", (9500, 2250, 300, 500)),
    icon("noto:spaghetti", (9800, 2350, 400, 420)),
    svg(f"<rect x='8800' y='3300' width='1100' height='600' fill='#efe3cf' {STROKE}/>"),
], top=1100)
# Toilets.
room(3, 10500, 1000, "toilets", [
    doorway(10500, 1000, "#8a6248", top=1500),
    svg(f"<rect x='10600' y='1650' width='800' height='560' rx='40' fill='#ffffff' {STROKE}/>"),
    icon("noto:restroom", (10650, 1680, 700, 500), outline=False),
], top=1500)
# Left-luggage lockers.
room(2, 11650, 1300, "left-luggage lockers", [
    svg(f"<rect x='11650' y='1300' width='1300' height='2600' fill='#9aa4ac' {STROKE}/>"
        + "".join(f"<rect x='{11700 + 420 * c}' y='{1350 + 640 * rr}' width='380' height='600' fill='#c9d2da' {STROKE}/>"
                  f"<circle cx='{11800 + 420 * c}' cy='{1650 + 640 * rr}' r='35' fill='#f2c230'/>"
                  for c in range(3) for rr in range(4))),
], top=1300)
# Drinks machine.
scene.svg(f"<rect x='13050' y='2000' width='800' height='1900' rx='60' fill='#d04040' {STROKE}/>"
          f"<rect x='13150' y='2150' width='600' height='1000' fill='url(#glass)' {STROKE}/>"
          f"<rect x='13250' y='3350' width='400' height='250' fill='#2a2a2a' {STROKE}/>")
for k in range(6):
    scene.icon("noto:beverage-box" if k % 2 else "noto:cup-with-straw", (13180 + 190 * (k % 3), 2200 + 450 * (k // 3), 170, 380), outline=False)
scene.region(16, (13030, 1980, 840, 1940), "drinks machine")
scene.frame(16, (13010, 1960, 880, 1980))

# The customer at the ticket office holds up the ticket he has just bought.
scene.icon("station-man-ticket", (800, 2650, 1000, 1930))
scene.region(19, (900, 2650, 480, 1930), "customer at the ticket office")
scene.frame(19, (880, 2630, 520, 1970))
scene.region(22, (1390, 2860, 320, 240), "ticket in the customer's hand")
scene.frame(22, (1370, 2840, 360, 280))
# Travellers in the hall: a man buying a newspaper at the kiosk, a porter with a suitcase.
scene.icon("station-man-paper", (6900, 2480, 1000, 2080))
scene.region(35, (6950, 2480, 800, 2080), "traveller at the kiosk")
scene.icon("station-porter-case", (11000, 2250, 1200, 2300))
scene.region(13, (11050, 2250, 560, 2300), "porter", surface=True)
scene.frame(13, (11030, 2230, 600, 2340))
scene.region(14, (11580, 3370, 590, 530), "suitcase the porter carries")
scene.frame(14, (11560, 3350, 630, 570))

# The ticket barrier: two rows of gates between the hall and the platform.
def gates(x0, x1):
    out = ""
    for x in range(x0, x1, 900):
        out += (f"<rect x='{x}' y='{BARRIER[0]}' width='260' height='{BARRIER[1] - BARRIER[0]}' rx='40' fill='#6a737a' {STROKE}/>"
                f"<rect x='{x + 260}' y='{BARRIER[0] + 200}' width='560' height='90' fill='#d04040' {STROKE}/>")
    return out + (f"<rect x='{x1}' y='{BARRIER[0]}' width='260' height='{BARRIER[1] - BARRIER[0]}' rx='40' fill='#6a737a' {STROKE}/>")


scene.svg(gates(150, 6450) + gates(7150, 12550))
scene.region(8, (130, BARRIER[0] - 20, 6600, BARRIER[1] - BARRIER[0] + 40), "ticket barrier, left")
scene.frame(8, (110, BARRIER[0] - 40, 6640, BARRIER[1] - BARRIER[0] + 80))
scene.region(30, (7130, BARRIER[0] - 20, 5700, BARRIER[1] - BARRIER[0] + 40), "ticket barrier, right")

# The track, the train on it and the platform in front.
scene.svg(f"<rect y='{TRAIN_BOTTOM}' width='{W}' height='{RAIL + 300 - TRAIN_BOTTOM}' fill='#a89a8a'/>"
          + "".join(f"<rect x='{x}' y='{RAIL - 40}' width='160' height='260' fill='#8a6248'/>" for x in range(100, W, 400))
          + f"<path d='M0 {RAIL} H{W} M0 {RAIL + 160} H{W}' stroke='#5a5a5a' stroke-width='50'/>")
scene.region(6, (0, TRAIN_BOTTOM + 50, W, RAIL + 300 - TRAIN_BOTTOM - 50), "track", surface=True)
scene.frame(6, (10, TRAIN_BOTTOM + 40, W - 20, RAIL + 300 - TRAIN_BOTTOM - 40))
scene.svg(f"<path d='M200 {TRAIN_TOP + 400} Q200 {TRAIN_TOP} 900 {TRAIN_TOP} H2700 V{TRAIN_BOTTOM} H200 Z' fill='#f2f2f2' {STROKE}/>"
          f"<path d='M300 {TRAIN_TOP + 450} Q330 {TRAIN_TOP + 150} 900 {TRAIN_TOP + 150} H1300 V{TRAIN_TOP + 800} H300 Z' fill='url(#glass)' {STROKE}/>"
          f"<circle cx='450' cy='{TRAIN_BOTTOM - 300}' r='90' fill='#fff6c8' {STROKE}/>")
for k in range(3):
    scene.art.extend(carriage(2750 + k * 3420, TRAIN_TOP, 3370, TRAIN_BOTTOM - TRAIN_TOP - 150, "#d04040"))
scene.region(5, (200, TRAIN_TOP, 12800, TRAIN_BOTTOM - TRAIN_TOP + 100), "train", surface=True)
scene.frame(5, (180, TRAIN_TOP - 20, 12840, TRAIN_BOTTOM - TRAIN_TOP + 140))
# Signal at the end of the platform.
scene.svg(f"<path d='M13500 {RAIL + 250} V4300' stroke='{INK}' stroke-width='110'/><path d='M13500 {RAIL + 250} V4300' stroke='#6a737a' stroke-width='70'/>"
          f"<rect x='13250' y='3950' width='500' height='1100' rx='120' fill='#2a2a2a' {STROKE}/>"
          f"<circle cx='13500' cy='4230' r='140' fill='#e04040' {STROKE}/><circle cx='13500' cy='4700' r='140' fill='#4a4a4a' {STROKE}/>")
scene.region(4, (13230, 3930, 540, RAIL + 270 - 3930), "signal")
scene.frame(4, (13210, 3930, 580, RAIL + 290 - 3930))
scene.svg(f"<rect y='{RAIL + 300}' width='{W}' height='{H - RAIL - 300}' fill='#c9c0b2' {STROKE}/>"
          f"<rect y='{RAIL + 300}' width='{W}' height='140' fill='#f2f2f2'/>")
scene.region(7, (0, RAIL + 300, W, H - RAIL - 300), "platform", surface=True)
scene.frame(7, (10, RAIL + 310, W - 20, H - RAIL - 330))

# On the platform, from the left: the conductor with a ticket, a traveller with his backpack
# beside him, a man pushing a wheelchair, a luggage trolley, a woman with her suitcase, a
# waving man and a man with his case.
FEET = 9300  # the mode bar covers the picture from 9360 down
scene.icon("station-conductor", (500, FEET - 2300, 900, 2300))
scene.region(9, (560, FEET - 2300, 780, 2300), "conductor", surface=True)
scene.frame(9, (540, FEET - 2320, 820, 2340))
scene.icon("noto:ticket", (1130, 7600, 380, 300), rotate=-15)
scene.region(37, (1110, 7580, 420, 340), "ticket in the conductor's hand")
scene.icon("station-backpacker", (1600, FEET - 2300, 1080, 2300))
scene.region(20, (1700, FEET - 2300, 960, 2300), "traveller with his suitcase")
scene.frame(20, (1680, FEET - 2320, 1000, 2340))
scene.icon("noto:backpack", (2850, FEET - 800, 700, 800), shadow=True)
scene.region(15, (2850, FEET - 820, 700, 820), "backpack")
scene.frame(15, (2830, FEET - 840, 740, 860))
scene.icon("station-wheelchair", (3800, FEET - 2300, 1950, 2300))
scene.region(32, (3800, FEET - 2300, 900, 2300), "traveller pushing the wheelchair")
scene.region(18, (4750, FEET - 1900, 1000, 1900), "wheelchair")
scene.frame(18, (4730, FEET - 1920, 1040, 1940))
# A luggage trolley with two cases on it, drawn at three quarters of its size so that it stands
# whole above the quiz prompt's row (8610).
scene.svg(f"<path d='M6300 8380 H7350 L7500 7592' fill='none' stroke='{INK}' stroke-width='56'/>"
          f"<path d='M6300 8380 H7350 L7500 7592' fill='none' stroke='#9aa4ac' stroke-width='30'/>"
          f"<rect x='6375' y='7892' width='862' height='465' rx='50' fill='#6a8a3a' {STROKE}/>"
          f"<rect x='6488' y='7555' width='638' height='338' rx='50' fill='#e07a30' {STROKE}/>"
          f"<circle cx='6412' cy='8478' r='82' fill='#3a3a3a' {STROKE}/>"
          f"<circle cx='7238' cy='8478' r='82' fill='#3a3a3a' {STROKE}/>")
scene.region(21, (6262, 7518, 1276, 1050), "luggage trolley")
scene.frame(21, (6248, 7502, 1304, 1080))
scene.icon("station-woman-case", (8000, FEET - 2300, 1110, 2300))
scene.region(33, (8050, FEET - 2300, 570, 2300), "traveller (a woman)")
scene.region(31, (8620, 8470, 440, 800), "her suitcase")
scene.icon("station-waving-man", (9600, FEET - 2300, 900, 2300))
scene.region(34, (9650, FEET - 2300, 800, 2300), "traveller waving")
scene.icon("station-man-case", (11000, FEET - 2300, 1110, 2300))
scene.region(36, (11050, FEET - 2300, 1050, 2300), "traveller with his case")

# Sentence pictures.
PW, PH = 2880, 2100


def hall(colour="#efe3cf"):
    return backdrop(PW, PH, colour, "#d9d2c6", floor_top=1700)


def train_side(colour, windows):
    return [svg(f"<rect width='{PW}' height='{PH}' fill='#cfe8f4'/><rect y='1800' width='{PW}' height='300' fill='#a89a8a'/>"
                f"<path d='M0 1900 H{PW}' stroke='#5a5a5a' stroke-width='40'/>")] + carriage(80, 400, 2720, 1250, colour, windows, door=False)


def tables(wx, wy, ww, wh):
    return [svg(f"<rect x='{wx + ww * 0.1:.0f}' y='{wy + wh * 0.62:.0f}' width='{ww * 0.8:.0f}' height='40' fill='#ffffff' {STROKE}/>"),
            icon("noto:steaming-bowl", (wx + ww * 0.12, wy + wh * 0.25, ww * 0.36, wh * 0.38)),
            icon("noto:wine-glass", (wx + ww * 0.58, wy + wh * 0.15, ww * 0.22, wh * 0.48))]


def beds(wx, wy, ww, wh):
    return [svg(f"<rect x='{wx + 20:.0f}' y='{wy + wh * 0.55:.0f}' width='{ww - 40:.0f}' height='{wh * 0.3:.0f}' fill='#ffffff' {STROKE}/>"),
            icon("noto:sleeping-face", (wx + ww * 0.1, wy + wh * 0.2, ww * 0.38, wh * 0.38)),
            svg(f"<rect x='{wx + ww * 0.45:.0f}' y='{wy + wh * 0.45:.0f}' width='{ww * 0.5:.0f}' height='{wh * 0.35:.0f}' rx='30' fill='#4d79b8' {STROKE}/>")]


SENTENCES = [
    [hall(), svg(f"<rect x='1500' y='300' width='1250' height='1500' fill='#3f9a4a' {STROKE}/><rect x='1600' y='450' width='1050' height='700' fill='url(#glass)' {STROKE}/>"
                 f"<rect x='1550' y='1150' width='1150' height='120' fill='#c9a27e' {STROKE}/>"),
     icon("noto:newspaper", (1650, 650, 450, 450)), icon("noto:rolled-up-newspaper", (2150, 700, 400, 400)),
     icon("station-man-paper", (300, 150, 900, 1900))],
    [hall(), svg(f"<rect x='1400' y='200' width='1400' height='1500' fill='#c9a27e' {STROKE}/><rect x='1500' y='350' width='1200' height='800' fill='url(#glass)' {STROKE}/>"
                 f"<rect x='1450' y='1150' width='1300' height='150' fill='#8a6248' {STROKE}/>"),
     icon("station-clerk", (1750, 500, 500, 650)),
     icon("station-man-ticket", (300, 150, 1100, 1900))],
    [hall(), icon("station-wheelchair", (500, 150, 1650, 1900), shadow=True)],
    [hall(), icon("station-porter-case", (700, 150, 1470, 1900), shadow=True)],
    [svg(f"<rect width='{PW}' height='{PH}' fill='#cfe8f4'/><rect y='1700' width='{PW}' height='400' fill='#c9c0b2'/>")]
    + carriage(-400, 200, 2100, 1400, "#d04040", door=True)
    + [icon("station-man-case", (1500, 150, 1000, 1900), shadow=True), icon("station-waving-woman", (2300, 500, 560, 1450))],
    [svg(f"<rect width='{PW}' height='{PH}' fill='#cfe8f4'/><rect y='1700' width='{PW}' height='400' fill='#c9c0b2'/>")]
    + carriage(700, 200, 2400, 1400, "#d04040", door=True)
    + [svg(f"<rect x='2128' y='340' width='521' height='1120' fill='#5a3030' {STROKE}/>"),
       icon("station-waving-woman", (2110, 380, 560, 1080), clip=[2128, 340, 521, 1120]),
       svg(f"<path d='M300 700 H800 M200 1000 H700 M300 1300 H800' stroke='#ffffff' stroke-width='60' stroke-linecap='round'/>")],
    train_side("#8a3a3a", tables) + [svg(f"<rect x='1040' y='60' width='800' height='300' rx='40' fill='#ffffff' {STROKE}/>"),
                                     icon("noto:fork-and-knife", (1290, 80, 300, 260), outline=False)],
    train_side("#2f4f8a", beds) + [icon("noto:crescent-moon", (2350, 20, 400, 360))],
]
for n, art in enumerate(SENTENCES):
    scene.sentence_picture(n, (PW, PH), art)

scene.write("assets/scenes/Station.json")
