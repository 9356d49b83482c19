#!/usr/bin/env python3
"""Writes assets/scenes/Town.json: a street in town. Behind the upper pavement the castle on its
hill, the church with its churchyard, a block of flats, a hotel, a café and a petrol station; a
road with two lanes and a zebra crossing; below the lower pavement a playground, a lawn behind a
wall and a camping site. Many objects are several regions (every pavement stone strip, every
vehicle's parts); the overlays for sentences 0, 1 and 7 are drawn here too.

Run it from the repository root: python3 tools/art/town_scene.py
"""
from scenekit import INK, STROKE, Scene, grow, icon, svg

scene = Scene()
W, H = scene.picture

UP_PAVE, FAR, NEAR, LOW_PAVE, PARK = 4700, 5200, 6300, 7500, 8000  # tops of the bands
SENTENCE_BOXES = {}

scene.defs = ("<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#9fd6f5'/>"
              "<stop offset='1' stop-color='#e3f4fc'/></linearGradient>"
              "<linearGradient id='glass' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#e8f6fc'/>"
              "<stop offset='1' stop-color='#bfe0ee'/></linearGradient>")


def strips(indices, box, note, surface=False, across=True):
    """One object split into several regions side by side (or one above the other)."""
    x, y, w, h = box
    n = len(indices)
    for k, i in enumerate(indices):
        if across:
            part = (x + w * k / n, y, w / n, h)
        else:
            part = (x, y + h * k / n, w, h / n)
        scene.region(i, part, note, surface=surface)


def windows(x, y, cols, rows, w, h, gx, gy):
    return "".join(f"<rect x='{x + c * gx}' y='{y + r * gy}' width='{w}' height='{h}' fill='url(#glass)' {STROKE}/>"
                   for c in range(cols) for r in range(rows))


# Sky and the castle hill.
scene.svg(f"<rect width='{W}' height='{H}' fill='url(#sky)'/>")
scene.svg(f"<path d='M0 2300 Q900 1500 2200 2000 Q2900 2300 3100 {UP_PAVE} H0 Z' fill='#9fd36b' {STROKE}/>")
scene.region(26, (0, 2300, 1250, UP_PAVE - 2300), "grass on the castle hill", surface=True)
# The playground lies on a hill at the top right, under the label of its sentence: a slide and,
# the swing frame of the park drawn smaller beside it.
scene.svg(f"<path d='M10700 2700 Q11200 1150 12500 1200 Q13400 1230 {W} 1300 V2700 Z' fill='#9fd36b' {STROKE}/>"
          "<ellipse cx='12500' cy='2080' rx='1300' ry='230' fill='#e8d6a8'/>")
scene.icon("noto:playground-slide", (11350, 1330, 950, 820))
SWING_TOP = 8250  # where the swing frame was first drawn; the group moves it onto the hill
swing = (f"<path d='M2300 {SWING_TOP + 1000} L2600 {SWING_TOP} H3900 L4100 {SWING_TOP + 1000}' fill='none' stroke='{INK}' stroke-width='80'/>"
         f"<path d='M2300 {SWING_TOP + 1000} L2600 {SWING_TOP} H3900 L4100 {SWING_TOP + 1000}' fill='none' stroke='#c0504d' stroke-width='50'/>"
         f"<path d='M2950 {SWING_TOP} V{SWING_TOP + 650} M3250 {SWING_TOP} V{SWING_TOP + 650} M3450 {SWING_TOP} V{SWING_TOP + 650} M3750 {SWING_TOP} V{SWING_TOP + 650}' stroke='{INK}' stroke-width='18'/>"
         f"<rect x='2900' y='{SWING_TOP + 650}' width='400' height='80' fill='#3a84c0' {STROKE}/><rect x='3400' y='{SWING_TOP + 650}' width='400' height='80' fill='#f2c230' {STROKE}/>")
scene.svg(f"<g transform='translate(12450 1470) scale(0.7 0.68) translate(-2300 -{SWING_TOP})'>{swing}</g>")

# The castle with its two flights of steps.
scene.icon("noto:castle", (200, 200, 2200, 2000))
scene.region(5, (250, 250, 2100, 1950), "castle")
scene.frame(5, (220, 220, 2160, 2010), shape="rect")
steps = "".join(f"<rect x='{1500 + k * 60}' y='{2250 + k * 160}' width='500' height='160' fill='#d8d2c8' {STROKE}/>" for k in range(9))
steps += "".join(f"<rect x='{1900 - k * 60}' y='{3700 + k * 150}' width='500' height='150' fill='#d8d2c8' {STROKE}/>" for k in range(7))
scene.svg(steps)
scene.region(25, (1480, 2230, 1040, 1460), "upper flight of steps")
scene.region(99, (1500, 3700, 920, 1000), "lower flight of steps")

# The church, its path and the churchyard behind a wall.
church = (f"<rect x='4300' y='2500' width='1500' height='1800' fill='#efe3cf' {STROKE}/>"
          f"<path d='M4150 2600 L5050 1800 L5950 2600 Z' fill='#a0522d' {STROKE}/>"
          f"<rect x='3400' y='1500' width='900' height='2800' fill='#e8dcc4' {STROKE}/>"
          f"<path d='M3300 1550 L3850 300 L4400 1550 Z' fill='#7a8a9a' {STROKE}/>"
          f"<path d='M3850 120 V450 M3740 230 H3960' stroke='{INK}' stroke-width='70'/><path d='M3850 120 V450 M3740 230 H3960' stroke='#e8c060' stroke-width='40'/>"
          f"<circle cx='3850' cy='2000' r='230' fill='#ffffff' {STROKE}/><path d='M3850 2000 V1850 M3850 2000 H3960' stroke='{INK}' stroke-width='30'/>"
          f"<path d='M3600 4300 V3600 Q3600 3300 3850 3300 Q4100 3300 4100 3600 V4300 Z' fill='#8a5a3a' {STROKE}/>"
          f"<path d='M4800 3700 V3200 Q4800 2950 5050 2950 Q5300 2950 5300 3200 V3700 Z' fill='#6ab0e0' {STROKE}/>"
          f"<path d='M5050 2950 V3700 M4800 3300 H5300' stroke='{INK}' stroke-width='24'/>")
scene.svg(church)
scene.region(24, (4300, 2600, 1500, 1700), "church: nave")
scene.region(90, (3400, 1550, 900, 1700), "church: tower")
scene.region(98, (3300, 120, 1100, 1430), "church: spire with the cross")
scene.region(101, (3550, 3250, 600, 1050), "church: door")
scene.region(102, (4750, 2900, 600, 850), "church: window")
scene.region(103, (4150, 1800, 1800, 800), "church: roof")
# The path to the church door is paved with flagstones, so that it reads as a path.
flagstones = "".join(f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='{rx}'/>" for x, y, w, h, rx in [
    (3650, 4325, 190, 85, 25), (3860, 4325, 190, 85, 25), (3530, 4435, 210, 95, 28), (3760, 4435, 210, 95, 28),
    (3990, 4435, 170, 95, 28), (3430, 4560, 230, 110, 30), (3680, 4560, 230, 110, 30), (3930, 4560, 240, 110, 30)])
scene.svg(f"<path d='M3600 4300 L4100 4300 Q4300 4500 4200 {UP_PAVE} H3300 Q3400 4500 3600 4300 Z' fill='#d9c4a0' {STROKE}/>"
          f"<g fill='#c2a77c' stroke='#8e7250' stroke-width='14'>{flagstones}</g>")
scene.region(27, (3300, 4310, 1000, 380), "path to the church door")
yard = "".join(f"<path d='M{x} {y} V{y - 350} Q{x} {y - 520} {x + 160} {y - 520} Q{x + 320} {y - 520} {x + 320} {y - 350} V{y} Z' fill='#b8b0a4' {STROKE}/>"
               f"<path d='M{x + 160} {y - 430} V{y - 200} M{x + 80} {y - 350} H{x + 240}' stroke='{INK}' stroke-width='24'/>"
               for x, y in [(6000, 3900), (6450, 3800), (6900, 3950), (6200, 4450), (6700, 4450)])
scene.svg(f"<rect x='5850' y='3200' width='1500' height='1300' fill='#9fd36b' {STROKE}/>" + yard)
scene.icon("noto:deciduous-tree", (7000, 2300, 900, 1200))
scene.region(7, (5900, 3250, 700, 1250), "churchyard, left")
scene.region(45, (6600, 3250, 700, 1250), "churchyard, right")
wall = "".join(f"<rect x='{x}' y='4500' width='300' height='190' fill='#cfc7ba' stroke='#8a8078' stroke-width='14'/>" for x in range(4350, 7300, 300))
scene.svg(f"<rect x='4300' y='4480' width='3050' height='220' fill='#b8b0a4' {STROKE}/>" + wall)
strips([28, 31, 32, 33, 34, 35, 36, 37, 38, 39], (4300, 4500, 3050, 200), "churchyard wall")

# Block of flats, hotel, café and petrol station.
scene.svg(f"<rect x='7650' y='400' width='1700' height='{UP_PAVE - 400}' fill='#d9c9b8' {STROKE}/>"
          + windows(7800, 600, 4, 8, 260, 320, 390, 480)
          + f"<rect x='8300' y='4300' width='400' height='400' fill='#8a6248' {STROKE}/>")
scene.region(1, (7650, 400, 1700, UP_PAVE - 400), "block of flats", surface=True)
scene.svg(f"<rect x='9450' y='1200' width='1600' height='{UP_PAVE - 1200}' fill='#f2d2a8' {STROKE}/>"
          + windows(9600, 1900, 3, 4, 330, 380, 480, 560)
          + f"<rect x='9550' y='1300' width='1400' height='420' rx='40' fill='#2f4f8a' {STROKE}/>"
          f"<rect x='9950' y='4100' width='600' height='600' fill='#c0504d' {STROKE}/>")
scene.text("HOTEL", (10250, 1640), 330, color="#ffffff")
scene.region(2, (9450, 1800, 1600, UP_PAVE - 1800), "hotel", surface=True)
scene.region(41, (9450, 1200, 1600, 600), "hotel sign")
scene.svg(f"<rect x='11150' y='2300' width='1200' height='{UP_PAVE - 2300}' fill='#fbe6e6' {STROKE}/>"
          + windows(11300, 2500, 2, 1, 380, 500, 520, 0)
          + f"<rect x='11250' y='3700' width='650' height='900' fill='url(#glass)' {STROKE}/><rect x='11950' y='3700' width='300' height='1000' fill='#8a6248' {STROKE}/>"
          + "".join(f"<rect x='{x}' y='3250' width='120' height='300' fill='{c}'/>" for x, c in zip(range(11150, 12350, 120), ["#c0504d", "#ffffff"] * 6))
          + f"<rect x='11100' y='3250' width='1300' height='300' fill='none' {STROKE}/>")
scene.icon("noto:hot-beverage", (11350, 3950, 400, 400))
scene.region(3, (11150, 2300, 1200, 950), "café", surface=True)
scene.region(42, (11100, 3250, 1300, 1450), "café front with its awning", surface=True)
scene.svg(f"<ellipse cx='12600' cy='4250' rx='260' ry='60' fill='#ffffff' {STROKE}/><path d='M12600 4300 V4680 M12450 4680 H12750' stroke='{INK}' stroke-width='40'/>")
scene.icon("noto:hot-beverage", (12480, 3980, 240, 240))
scene.region(43, (12330, 3950, 540, 740), "café table outside")
scene.svg(f"<rect x='12950' y='2500' width='950' height='300' fill='#f2c230' {STROKE}/>"
          f"<path d='M13050 2800 V4700 M13800 2800 V4700' stroke='{INK}' stroke-width='80'/><path d='M13050 2800 V4700 M13800 2800 V4700' stroke='#ffffff' stroke-width='50'/>")
scene.region(44, (12950, 2500, 950, 300), "petrol station roof")
scene.svg(f"<rect x='13300' y='3500' width='600' height='1200' fill='#ffffff' {STROKE}/><rect x='13380' y='3700' width='400' height='400' fill='url(#glass)' {STROKE}/>")
scene.region(4, (13300, 3500, 600, 1200), "petrol station shop", surface=True)
def pump(x, y, w, h):
    return (f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='40' fill='#d04040' {STROKE}/>"
            f"<rect x='{x + w * 0.15:.0f}' y='{y + h * 0.1:.0f}' width='{w * 0.7:.0f}' height='{h * 0.25:.0f}' fill='#f4f4f4' {STROKE}/>"
            f"<path d='M{x + w} {y + h * 0.45:.0f} Q{x + w * 1.5:.0f} {y + h * 0.5:.0f} {x + w * 1.4:.0f} {y + h * 0.8:.0f}' fill='none' stroke='{INK}' stroke-width='40'/>"
            f"<rect x='{x - 20}' y='{y + h - 60}' width='{w + 40}' height='60' fill='#6a737a' {STROKE}/>")


scene.svg(pump(12960, 3750, 300, 930) + pump(13500, 3950, 260, 720))
scene.region(15, (12940, 3730, 420, 960), "petrol pump")
scene.frame(15, (12920, 3710, 460, 1000))
scene.region(82, (13480, 3930, 380, 760), "second petrol pump")

# The road: far lane, near lane, the zebra crossing, the manhole.
scene.svg(f"<rect y='{UP_PAVE}' width='{W}' height='{FAR - UP_PAVE}' fill='#d8d2c8' {STROKE}/>"
          f"<rect y='{FAR}' width='{W}' height='{LOW_PAVE - FAR}' fill='#8d949a' {STROKE}/>"
          + "".join(f"<rect x='{x}' y='{NEAR - 40}' width='500' height='80' fill='#ffffff'/>" for x in range(200, W, 1000) if not 7200 < x < 8600)
          + f"<rect y='{LOW_PAVE}' width='{W}' height='{PARK - LOW_PAVE}' fill='#d8d2c8' {STROKE}/>"
          + "".join(f"<path d='M{x} {UP_PAVE} V{FAR} M{x} {LOW_PAVE} V{PARK}' stroke='#b8b0a4' stroke-width='20'/>" for x in range(800, W, 800)))
scene.region(40, (0, FAR, W, NEAR - FAR), "road, far lane", surface=True)
scene.region(0, (0, NEAR, W, LOW_PAVE - NEAR), "road, near lane", surface=True)
strips([8, 46, 47, 48, 49, 50, 51, 52, 53], (0, UP_PAVE, W, FAR - UP_PAVE), "pavement, upper side", surface=True)
strips([54, 55, 56, 57, 58, 59, 60, 61], (0, LOW_PAVE, W, PARK - LOW_PAVE), "pavement, lower side", surface=True)
ZEBRA = (7500, 8400)
scene.svg("".join(f"<rect x='{ZEBRA[0] + 40}' y='{y}' width='{ZEBRA[1] - ZEBRA[0] - 80}' height='150' fill='#ffffff'/>" for y in range(FAR + 60, LOW_PAVE - 100, 300)))
strips([9, 62, 63, 64], (ZEBRA[0], FAR, ZEBRA[1] - ZEBRA[0], LOW_PAVE - FAR), "zebra crossing", surface=True, across=False)
scene.svg(f"<ellipse cx='6900' cy='7050' rx='380' ry='110' fill='#5a5f64' {STROKE}/>"
          "<path d='M6620 7050 H7180 M6700 6990 H7100 M6700 7110 H7100' stroke='#3a3f44' stroke-width='20'/>")
scene.region(20, (6500, 6920, 800, 260), "manhole")
scene.frame(20, (6480, 6900, 840, 300), shape="oval")

# Vehicles: on the far lane they drive to the left, on the near lane to the right.
def vehicle(name, indices, x, bottom, size, note, flip=False):
    """A vehicle drawn from the side; its regions cover the body, front to back in strips."""
    scene.icon(name, (x, bottom - size, size, size), flip=flip)
    strips(indices, (x, bottom - size * 0.85, size, size * 0.8), note)


vehicle("noto:fire-engine", [12, 72, 73, 74, 75, 76], 400, NEAR + 50, 1600, "fire engine")
vehicle("noto:articulated-lorry", [10, 29, 30, 65, 66, 67, 68], 3500, NEAR + 50, 1600, "lorry")
vehicle("noto:ambulance", [77, 78, 79, 13], 8950, LOW_PAVE + 100, 1700, "ambulance", flip=True)
vehicle("noto:delivery-truck", [69, 70, 11, 71], 11400, LOW_PAVE + 100, 1700, "delivery van", flip=True)

# Things and people on the upper pavement.
def lamp(x, foot, height):
    return (f"<path d='M{x} {foot} V{foot - height}' stroke='{INK}' stroke-width='110'/><path d='M{x} {foot} V{foot - height}' stroke='#4a5a6a' stroke-width='70'/>"
            f"<path d='M{x - 200} {foot - height + 150} L{x - 120} {foot - height - 150} H{x + 120} L{x + 200} {foot - height + 150} Z' fill='#f8e080' {STROKE}/>")


def traffic_light(x, foot, height):
    return (f"<path d='M{x} {foot} V{foot - height + 600}' stroke='{INK}' stroke-width='100'/><path d='M{x} {foot} V{foot - height + 600}' stroke='#4a5a6a' stroke-width='60'/>"
            f"<rect x='{x - 170}' y='{foot - height}' width='340' height='760' rx='60' fill='#2a2a2a' {STROKE}/>"
            f"<circle cx='{x}' cy='{foot - height + 140}' r='90' fill='#e04040'/><circle cx='{x}' cy='{foot - height + 380}' r='90' fill='#5a5a3a'/>"
            f"<circle cx='{x}' cy='{foot - height + 620}' r='90' fill='#3a5a3a'/>")


FOOT = FAR - 40
scene.svg(lamp(2950, FOOT, 2600))
scene.region(17, (2730, FOOT - 2780, 440, 2780), "street lamp")
scene.frame(17, (2710, FOOT - 2800, 480, 2820))
scene.svg(traffic_light(7590, FOOT, 2200))
scene.region(16, (7400, FOOT - 2220, 380, 2220), "traffic light")
scene.frame(16, (7380, FOOT - 2240, 420, 2260))
scene.icon("town-chatting-pair", (8050, FOOT - 1750, 1400, 1750), shadow=True)
scene.region(14, (8100, FOOT - 1750, 1300, 1750), "two people chatting")
scene.frame(14, (8080, FOOT - 1770, 1340, 1790))
SENTENCE_BOXES[4] = (8050, FOOT - 1800, 1400, 1850)
scene.svg(f"<path d='M9700 {FOOT} V{FOOT - 2000}' stroke='{INK}' stroke-width='90'/><path d='M9700 {FOOT} V{FOOT - 2000}' stroke='#9aa4ac' stroke-width='50'/>"
          f"<circle cx='9700' cy='{FOOT - 2100}' r='260' fill='#f2c230' {STROKE}/>")
scene.text("H", (9700, FOOT - 1990), 320, color="#2f7a3a")
scene.region(18, (9420, FOOT - 2380, 560, 2380), "bus stop sign")
scene.frame(18, (9400, FOOT - 2400, 600, 2420))
scene.svg(f"<rect x='10050' y='{FOOT - 1700}' width='950' height='1700' fill='url(#glass)' {STROKE}/>"
          f"<rect x='9980' y='{FOOT - 1800}' width='1090' height='150' fill='#2f7a3a' {STROKE}/>"
          f"<rect x='10150' y='{FOOT - 600}' width='750' height='100' fill='#8a6248' {STROKE}/>")
scene.region(85, (9990, FOOT - 1800, 1070, 1800), "bus shelter")
scene.icon("town-woman-bags", (11100, FOOT - 1750, 900, 1750), shadow=True)
scene.region(80, (11220, FOOT - 1750, 560, 1750), "woman carrying two shopping bags", surface=True)
scene.region(22, (11100, FOOT - 800, 360, 560), "shopping bag")
scene.region(86, (11620, FOOT - 800, 380, 560), "second shopping bag")
SENTENCE_BOXES[2] = (11050, FOOT - 1800, 1000, 1850)

# Things and people on the lower pavement.
LFOOT = PARK - 40
scene.icon("town-woman-pram", (300, LFOOT - 1650, 1437, 1650), shadow=True)
scene.region(81, (330, LFOOT - 1650, 600, 1650), "woman pushing a pram")
scene.region(19, (950, LFOOT - 1250, 830, 1250), "pram")
scene.frame(19, (930, LFOOT - 1270, 870, 1290))
SENTENCE_BOXES[3] = (280, LFOOT - 1750, 1550, 1800)
scene.svg(lamp(2950, LFOOT, 2000))
scene.region(84, (2730, LFOOT - 2180, 440, 2180), "second street lamp")
scene.svg(traffic_light(8550, LFOOT, 1900))
scene.region(83, (8370, LFOOT - 1920, 360, 1920), "second traffic light")
# Bicycles in a rack.
bike_x = [3300 + 600 * k for k in range(6)]
for x in bike_x:
    scene.icon("noto:bicycle", (x, LFOOT - 900, 900, 900))
scene.region(23, (bike_x[0], LFOOT - 700, 600, 700), "bicycle")
scene.frame(23, (bike_x[0] - 20, LFOOT - 740, 940, 760))
halves = [87, 88, 89, 91, 92, 93, 94, 95, 96, 97]
for k, x in enumerate(bike_x[1:]):
    scene.region(halves[2 * k], (x, LFOOT - 700, 300, 700), "bicycle, back half")
    scene.region(halves[2 * k + 1], (x + 300, LFOOT - 700, 300 if k < 4 else 600, 700), "bicycle, front half")

# Below the lower pavement: a flower bed, the lawn behind its wall, the camping site.
scene.svg(f"<rect y='{PARK}' width='{W}' height='{H - PARK}' fill='#9fd36b'/>"
          f"<rect x='900' y='{PARK + 700}' width='2600' height='450' rx='200' fill='#8a5a3a' {STROKE}/>")
# (The mode bar covers the picture from 9360 down: everything here ends above it.)
for name, box in [("noto:tulip", (1050, PARK + 350, 500, 600)), ("noto:sunflower", (1650, PARK + 300, 550, 650)),
                  ("noto:tulip", (2300, PARK + 350, 500, 600)), ("noto:blossom", (2850, PARK + 450, 450, 500))]:
    scene.icon(name, box)
scene.icon("noto:deciduous-tree", (250, PARK + 150, 700, 1100))
scene.region(21, (11250, 1300, 2550, 980), "playground with a slide and swings, on the hill")
scene.frame(21, (11230, 1280, 2590, 1020))
SENTENCE_BOXES[5] = (11120, 1280, 2760, 1040)
scene.icon("noto:evergreen-tree", (4500, PARK + 150, 800, 1100))
scene.icon("noto:deciduous-tree", (6800, PARK + 150, 1000, 1100))
scene.svg(f"<ellipse cx='6000' cy='{PARK + 1000}' rx='500' ry='160' fill='#7fc3ec' {STROKE}/>")
# Camping site with tents and a caravan.
scene.svg(f"<rect x='8500' y='{PARK + 150}' width='5300' height='1150' rx='80' fill='#b7e08c' {STROKE}/>"
          f"<rect x='11400' y='{PARK + 300}' width='1900' height='800' rx='250' fill='#ffffff' {STROKE}/>"
          f"<rect x='11650' y='{PARK + 420}' width='600' height='300' rx='60' fill='url(#glass)' {STROKE}/><rect x='12500' y='{PARK + 400}' width='450' height='600' fill='#e07a30' {STROKE}/>"
          f"<circle cx='12000' cy='{PARK + 1120}' r='150' fill='#3a3a3a' {STROKE}/><path d='M11400 {PARK + 950} H11000' stroke='{INK}' stroke-width='50'/>"
          f"<path d='M11400 {PARK + 780} H13300' stroke='#3a84c0' stroke-width='70'/>")
scene.icon("noto:tent", (8700, PARK + 250, 1150, 1000))
scene.icon("noto:tent", (9950, PARK + 450, 950, 800), flip=True)
scene.region(6, (8500, PARK + 150, 5300, 1150), "camping site with tents and a caravan")
scene.frame(6, (8480, PARK + 130, 5340, 1190))
SENTENCE_BOXES[6] = (8470, PARK + 120, 5360, 1210)

SENTENCE_BOXES[0] = (3250, 100, 2750, 4620)
SENTENCE_BOXES[1] = (200, 180, 2400, 4530)
SENTENCE_BOXES[7] = (0, NEAR, W, LOW_PAVE - NEAR)
for n in range(8):
    scene.sentence_frame(n, SENTENCE_BOXES[n])

# Arrows beside the objects that carry one instead of a frame.
ARROWS = [(0, (7000, 6400), "up"), (1, (7600, 1000), "right"), (2, (10200, 1100), "down"),
          (3, (12370, 2700), "left"), (4, (13600, 3500), "down"), (7, (6300, 3150), "down"),
          (8, (7000, UP_PAVE + 30), "up"), (9, (7950, LOW_PAVE + 30), "up"), (10, (4300, 6290), "up"),
          (11, (12250, 5950), "down"), (12, (1200, 4700), "down"), (13, (9800, 5950), "down"),
          (22, (11280, FAR - 30), "up"), (24, (6100, 2300), "left"), (25, (1450, 2900), "right"),
          (26, (700, 3300), "up")]
for i, at, d in ARROWS:
    scene.arrow(i, at, d)

# Overlays for single sentences: footprints along the path, arrows up the steps, and the
# arrows that show on which side the cars drive.
scene.control(name="Picture3", rect=(3300, 4300, 1000, 400), picture="Town\\Path.bmp", backdrop=True, art=[
    svg("".join(f"<ellipse cx='{x}' cy='{y}' rx='45' ry='70' fill='#6b4a32' transform='rotate(-10 {x} {y})'/>"
                for x, y in [(420, 340), (560, 250), (440, 150), (560, 60)]))])
scene.control(name="Picture4", rect=(1450, 2200, 1100, 2500), picture="Town\\Steps.bmp", backdrop=True, art=[
    svg(f"<path d='M700 2350 L500 1650 L950 900 L700 100' fill='none' stroke='#e04040' stroke-width='70' stroke-dasharray='160 100'/>"
        f"<path d='M520 260 L700 60 L860 280 Z' fill='#e04040'/>")])
scene.control(name="Picture2", rect=(0, FAR, W, LOW_PAVE - FAR), picture="Town\\RightSide.bmp", backdrop=True, art=[
    svg(f"<rect y='{NEAR - FAR}' width='{W}' height='{LOW_PAVE - NEAR}' fill='#f2c230' opacity='0.35'/>"
        + "".join(f"<path d='M{x} {NEAR - FAR + 600} h900 v-150 l350 250 l-350 250 v-150 h-900 Z' fill='#ffffff' {STROKE}/>" for x in (2600, 6900))
        + "".join(f"<path d='M{x} 550 h-900 v-150 l-350 250 l350 250 v-150 h900 Z' fill='#ffffff' opacity='0.8' {STROKE}/>" for x in (8300,)))])

scene.write("assets/scenes/Town.json")
