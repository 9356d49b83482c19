#!/usr/bin/env python3
"""Writes assets/scenes/DepStore.json: a department store cut open, three floors with their
departments, the lift at the left, the escalators at the right.

Run it from the repository root: python3 tools/art/depstore_scene.py
"""
from scenekit import INK, STROKE, Scene, grow

scene = Scene()
W, H = scene.picture

LEFT, RIGHT = 300, 13635
# floor: (region, note, top of the storey, floor line)
FLOORS = [(21, "first floor", 900, 3550), (22, "ground floor", 3700, 6400), (23, "basement", 6550, 9300)]
GROUND = 6475

scene.defs = ("<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#a8dcf6'/>"
              "<stop offset='1' stop-color='#e6f5fc'/></linearGradient>"
              "<pattern id='earth' width='400' height='400' patternUnits='userSpaceOnUse'><rect width='400' height='400' fill='#a57a55'/>"
              "<circle cx='80' cy='90' r='30' fill='#8e6544'/><circle cx='280' cy='250' r='40' fill='#8e6544'/><circle cx='330' cy='60' r='20' fill='#b98e66'/></pattern>")

# Sky, the street outside and the ground the basement is dug into.
scene.svg(f"<rect width='{W}' height='{GROUND}' fill='url(#sky)'/>"
          f"<rect y='{GROUND}' width='{W}' height='{H - GROUND}' fill='url(#earth)'/>"
          f"<rect y='{GROUND - 60}' width='{W}' height='120' fill='#9aa4ac' {STROKE}/>")
# The building: roof with its name, the walls of the three storeys, the floor slabs.
scene.svg(f"<path d='M{LEFT - 100} 900 L{LEFT + 400} 300 H{RIGHT - 400} L{RIGHT + 100} 900 Z' fill='#c0604a' {STROKE}/>")
scene.text("KAUFHAUS", (W / 2, 760), 380, color="#fff6d8")
WALLS = ["#fdf3e1", "#eef4fb", "#f2efe6"]
for (i, note, top, floor), wall in zip(FLOORS, WALLS):
    scene.svg(f"<rect x='{LEFT}' y='{top}' width='{RIGHT - LEFT}' height='{floor - top}' fill='{wall}' {STROKE}/>"
              f"<rect x='{LEFT}' y='{floor - 260}' width='{RIGHT - LEFT}' height='260' fill='#e0cdb0'/>"
              f"<rect x='{LEFT - 60}' y='{floor}' width='{RIGHT - LEFT + 120}' height='150' fill='#b7aca0' {STROKE}/>")
    scene.region(i, (LEFT, top, RIGHT - LEFT, floor - top + 150), note, surface=True)
    scene.frame(i, grow((LEFT, top, RIGHT - LEFT, floor - top + 150), 40))


def area(i, x0, x1, floor, note, items, top_gap=350, label=None):
    """A department: a coloured band on the wall behind its goods."""
    _, _, top, line = FLOORS[floor]
    scene.svg(f"<rect x='{x0 + 40}' y='{top + 120}' width='{x1 - x0 - 80}' height='{line - top - 380}' rx='60' fill='{label}' opacity='0.55'/>")
    for name, box, *opts in items:
        scene.icon(name, box, **(opts[0] if opts else {}))
    box = (x0, top + 60, x1 - x0, line - top - 40)
    scene.region(i, box, note)
    scene.frame(i, grow(box, -20))
    return box


def shelf(x, y, w):
    scene.svg(f"<rect x='{x}' y='{y}' width='{w}' height='70' fill='#c9a27e' {STROKE}/>")


# The revolving door in the front wall of the ground floor, the lift shaft beside it.
scene.svg("<rect x='330' y='4500' width='960' height='1900' fill='#d8eef8' stroke='#7a5c50' stroke-width='26'/>"
          "<path d='M810 4500 V6400 M420 4700 L1200 6200 M1200 4700 L420 6200' stroke='#7a5c50' stroke-width='40'/>"
          "<rect x='300' y='4380' width='1020' height='160' fill='#9aa4ac' stroke='#7a5c50' stroke-width='26'/>"
          "<ellipse cx='810' cy='6380' rx='480' ry='60' fill='#c9d2da' stroke='#7a5c50' stroke-width='20'/>")
scene.region(13, (320, 4380, 1000, 2060), "revolving door")
scene.frame(13, (300, 4360, 1040, 2100))
scene.svg("<rect x='1400' y='900' width='800' height='8550' fill='#c9d2da' stroke='#7a5c50' stroke-width='26'/>"
          "<path d='M1800 900 V3700' stroke='#5a5a5a' stroke-width='16'/>"
          "<rect x='1460' y='3750' width='680' height='2650' rx='30' fill='#e8c060' stroke='#7a5c50' stroke-width='26'/>"
          "<rect x='1530' y='4000' width='540' height='2400' fill='#d8eef8' stroke='#7a5c50' stroke-width='20'/>"
          "<path d='M1800 4000 V6400' stroke='#7a5c50' stroke-width='20'/>")
for (_, _, top, _), mark in zip(FLOORS, ["1", "0", "-1"]):
    scene.svg(f"<circle cx='1800' cy='{top + 260}' r='160' fill='#ffffff' stroke='#7a5c50' stroke-width='20'/>")
    scene.text(mark, (1800, top + 350), 240, color="#2f4f8a")
# The mode bar covers the picture below 9360: the regions that reach down there end above it.
MODE_BAR_TOP = 9360
scene.region(0, (1400, 900, 800, MODE_BAR_TOP - 900), "lift shaft with the lift")
scene.frame(0, (1380, 880, 840, 8590))

# First floor.
B = area(2, 2300, 4100, 0, "furniture department", [
    ("sofa", (2400, 2300, 1350, 1000), {"shadow": True}),
    ("floor-lamp", (3700, 1500, 380, 1800), {}),
    ("armchair", (2500, 1300, 800, 800), {}),
], label="#f2c9a0")
furniture = B
area(3, 4200, 5900, 0, "bedding department", [
    ("bed", (4300, 2350, 1500, 1000), {"shadow": True}),
    ("pillow", (4350, 1500, 700, 450), {}),
    ("towel-stack", (5150, 1350, 650, 700), {}),
], label="#c9dcf2")
area(4, 6000, 7500, 0, "children's department", [
    ("noto:t-shirt", (6100, 1300, 600, 600), {}),
    ("noto:dress", (6800, 1300, 600, 600), {}),
    ("noto:child", (6400, 2250, 900, 1000), {"shadow": True}),
], label="#f6d0e0")
area(5, 7600, 9000, 0, "baby department", [
    ("noto:baby-bottle", (7700, 1300, 550, 600), {}),
    ("noto:baby", (8350, 1300, 600, 600), {}),
    ("noto:teddy-bear", (7800, 2400, 1000, 900), {"shadow": True}),
], label="#fdf0b0")
scene.svg("<rect x='9250' y='2600' width='1350' height='160' rx='40' fill='#b0763c' stroke='#7a5c50' stroke-width='26'/>"
          "<path d='M9925 2760 V3300 M9650 3300 H10200' stroke='#7a5c50' stroke-width='60'/>")
cafe = area(6, 9100, 10700, 0, "snack bar", [
    ("man-at-table", (9150, 1750, 760, 900), {}),
    ("girl-at-table", (9950, 1750, 700, 900), {}),
    ("noto:hot-beverage", (9640, 2200, 420, 420), {}),
    ("noto:cup-with-straw", (9980, 2150, 420, 470), {}),
], label="#d8f0d0")
scene.svg("<rect x='9250' y='2540' width='1350' height='110' rx='40' fill='#c98a4c' stroke='#7a5c50' stroke-width='26'/>")
scene.icon("noto:sandwich", (9300, 2300, 300, 300))
# Toilets on the first floor beside the top of the escalator.
scene.svg("<rect x='12250' y='1500' width='1100' height='2050' fill='#8a6248' stroke='#7a5c50' stroke-width='26'/>"
          "<rect x='12400' y='1650' width='800' height='560' rx='40' fill='#ffffff' stroke='#7a5c50' stroke-width='20'/>"
          "<circle cx='13150' cy='2700' r='45' fill='#e8c060' stroke='#7a5c50' stroke-width='16'/>")
scene.icon("noto:restroom", (12450, 1680, 700, 500), outline=False)
scene.region(1, (12200, 1450, 1200, 2100), "toilets")
scene.frame(1, (12180, 1430, 1240, 2140))

# Ground floor.
area(9, 2300, 4200, 1, "men's department", [
    ("depstore-man-mirror", (2450, 4150, 1600, 2150), {"shadow": True}),
    ("noto:necktie", (3500, 4100, 500, 500), {}),
], label="#c9dcf2")
area(11, 4300, 6500, 1, "women's department", [
    ("depstore-couple-price-tag", (4350, 4250, 2080, 2000), {"shadow": True}),
    ("noto:handbag", (4450, 3950, 450, 450), {}),
    ("noto:high-heeled-shoe", (5900, 4000, 450, 400), {}),
], label="#f6d0e0")
music = area(12, 6600, 8300, 1, "music department", [
    ("noto:guitar", (6700, 4100, 800, 1500), {"rotate": -10}),
    ("noto:musical-keyboard", (7500, 5300, 750, 750), {}),
    ("noto:headphone", (7600, 4200, 600, 600), {}),
    ("noto:optical-disk", (6800, 5650, 500, 500), {}),
], label="#e6dcf6")
# No-smoking sign, fire extinguisher and emergency exit on the wall between the departments.
scene.icon("noto:no-smoking", (8500, 3950, 700, 700))
scene.region(7, (8450, 3900, 800, 800), "no-smoking sign")
scene.frame(7, (8430, 3880, 840, 840))
scene.icon("noto:fire-extinguisher", (8520, 5350, 650, 950), shadow=True)
scene.region(14, (8500, 5300, 700, 1050), "fire extinguisher")
scene.frame(14, (8480, 5280, 740, 1090))
scene.svg("<rect x='9500' y='4600' width='1050' height='1800' fill='#3f9a4a' stroke='#7a5c50' stroke-width='26'/>"
          "<rect x='9420' y='4180' width='1210' height='340' rx='30' fill='#3f9a4a' stroke='#7a5c50' stroke-width='20'/>"
          "<path d='M9560 5400 H10490' stroke='#d8d2c8' stroke-width='60'/>")
scene.icon("noto:person-running", (9520, 4200, 300, 300), outline=False)
scene.text("→", (10200, 4440), 300, color="#ffffff")
scene.region(8, (9400, 4150, 1250, 2250), "emergency exit")
scene.frame(8, (9380, 4130, 1290, 2290))

# Basement.
area(15, 2300, 3900, 2, "DIY department", [
    ("noto:hammer", (2400, 3950 + 3000, 600, 600), {}),
    ("noto:carpentry-saw", (3050, 6950, 700, 600), {}),
    ("noto:toolbox", (2500, 8000, 1100, 1000), {"shadow": True}),
], label="#f2dcc0")
area(16, 4000, 5600, 2, "electrical department", [
    ("noto:television", (4100, 6950, 900, 800), {}),
    ("noto:light-bulb", (5050, 6950, 450, 600), {}),
    ("noto:laptop", (4150, 8250, 700, 700), {}),
    ("noto:radio", (4900, 8300, 620, 650), {}),
], label="#dce8f0")
area(17, 5700, 7200, 2, "household goods department", [
    ("noto:teapot", (5800, 6950, 650, 600), {}),
    ("frying-pan", (6500, 7050, 650, 450), {}),
    ("pot", (5850, 8250, 700, 700), {}),
    ("noto:kitchen-knife", (6650, 8300, 450, 600), {}),
], label="#f6ead0")
toys = area(18, 7300, 8900, 2, "toy department", [
    ("noto:kite", (7400, 6950, 700, 700), {}),
    ("noto:yo-yo", (8200, 7050, 500, 500), {}),
    ("noto:teddy-bear", (7400, 8100, 800, 900), {"shadow": True}),
    ("noto:soccer-ball", (8300, 8500, 500, 500), {"shadow": True}),
], label="#fde0c0")
area(19, 9000, 10450, 2, "food department", [
    ("noto:bread", (9100, 6950, 600, 550), {}),
    ("noto:red-apple", (9800, 6950, 550, 550), {}),
    ("noto:cheese-wedge", (9100, 8350, 600, 600), {}),
    ("noto:glass-of-milk", (9800, 8300, 500, 650), {}),
], label="#e0f2d0")
for y in (7550, 9000):
    for x0, x1 in ((2350, 3850), (4050, 5550), (5750, 7150), (7350, 8850), (9050, 10400)):
        shelf(x0, y, x1 - x0)
scene.icon("noto:shopping-cart", (12200, 8250, 1150, 1050), shadow=True)
scene.region(20, (12150, 8200, 1250, 1100), "shopping trolley")
scene.frame(20, (12130, 8180, 1290, 1140))


# The escalators: up from the ground floor at the right to the first floor, and from the
# basement at the left up to the ground floor at the right. Each is two regions, upper and
# lower half, so that the regions follow the slope.
def escalator(x_low, y_low, x_high, y_high, regions):
    rail = 420
    scene.svg(f"<path d='M{x_low} {y_low} L{x_high} {y_high} L{x_high} {y_high + 180} L{x_low} {y_low + 180} Z' fill='#9aa4ac' {STROKE}/>"
              f"<path d='M{x_low} {y_low - rail} L{x_high} {y_high - rail}' stroke='{INK}' stroke-width='90' stroke-linecap='round'/>"
              f"<path d='M{x_low} {y_low - rail} L{x_high} {y_high - rail}' stroke='#3a3a3a' stroke-width='60' stroke-linecap='round'/>"
              f"<path d='M{x_low} {y_low - rail} L{x_low} {y_low} M{x_high} {y_high - rail} L{x_high} {y_high}' stroke='#5a5a5a' stroke-width='60'/>")
    steps = 9
    for k in range(1, steps):
        x = x_low + (x_high - x_low) * k / steps
        y = y_low + (y_high - y_low) * k / steps
        scene.svg(f"<path d='M{x:.0f} {y:.0f} V{y + 150:.0f}' stroke='#6a737a' stroke-width='16'/>")
    xm, ym = (x_low + x_high) / 2, (y_low + y_high) / 2
    (hi, lo) = regions
    hi_box = (min(x_high, xm), y_high - rail - 60, abs(xm - x_high), ym - y_high + rail + 240)
    lo_box = (min(x_low, xm), ym - rail - 60, abs(xm - x_low), min(y_low - ym + rail + 240, MODE_BAR_TOP - (ym - rail - 60)))
    scene.region(hi, hi_box, "escalator, upper half")
    scene.region(lo, lo_box, "escalator, lower half")
    return hi_box, lo_box


upper, lower = escalator(13300, 6400, 10700, 3550, (10, 31))
escalator(10700, 9300, 13300, 6400, (30, 32))
scene.frame(10, (10640, 3050, 2720, 3500))
# Two shoppers coming down the upper escalator.
scene.icon("depstore-escalator-riders", (11150, 3045, 1074, 1700))
riders = (10640, 3050, 2720, 3520)

# Sentence 3's frame takes the whole mirror, not only the man in front of it.
SENTENCE_BOXES = [furniture, music, toys, (2400, 4100, 1700, 2300), (4350, 4200, 2100, 2150), riders, cafe,
                  (8400, 3850, 900, 900)]
for n, box in enumerate(SENTENCE_BOXES):
    scene.sentence_frame(n, grow(box, 30))

scene.write("assets/scenes/DepStore.json")
