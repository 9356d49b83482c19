#!/usr/bin/env python3
"""Writes assets/scenes/FoodAndDrink.json: the restaurant (drinks shelf, cake counter, breakfast
buffet and dining tables, one place per dish for the quiz), the menu card's entries as click
regions, the plain menu page, the table for the writing exercise, the 36 dish pictures and the
eight sentence pictures.

Run it from the repository root: python3 tools/art/foodanddrink_scene.py
"""
from scenekit import INK, STROKE, Scene, backdrop, grow, icon, svg

scene = Scene()
W, H = scene.picture
S = f"stroke='{INK}' stroke-width='22' stroke-linejoin='round' stroke-linecap='round'"


def drawn(body):
    """A dish drawn in a 1000 x 1000 box, placed later by `place`."""
    return ("svg", body)


def glass(liquid, extra=""):
    return drawn(f"<path d='M330 250 H670 L630 920 H370 Z' fill='#eef8fc' {S}/>"
                 f"<path d='M345 420 H655 L630 910 H370 Z' fill='{liquid}'/>"
                 f"<path d='M330 250 H670 L630 920 H370 Z' fill='none' {S}/>" + extra)


def jar(fill, lid):
    return drawn(f"<rect x='280' y='330' width='440' height='600' rx='60' fill='{fill}' {S}/>"
                 f"<rect x='250' y='220' width='500' height='150' rx='30' fill='{lid}' {S}/>"
                 f"<rect x='350' y='540' width='300' height='200' rx='20' fill='#fff6dc' {S}/>")


# Each dish: a Noto emoji name, or a drawing of our own where the emoji does not show the thing.
DISHES = {
    0: "noto:cut-of-meat",
    1: drawn(f"<path d='M300 330 H700 L650 920 H350 Z' fill='#ffffff' {S}/><rect x='280' y='270' width='440' height='90' rx='20' fill='#c9d2da' {S}/>"
             f"<path d='M330 520 H670 L655 700 H345 Z' fill='#f29ab8'/><circle cx='500' cy='610' r='60' fill='#e04a6a'/>"
             f"<path d='M620 250 L780 80' stroke='{INK}' stroke-width='50'/><path d='M620 250 L780 80' stroke='#c9d2da' stroke-width='26'/>"),
    2: "noto:beer-mug",
    3: "noto:sandwich",
    4: "noto:wine-glass",
    5: "noto:bread",
    6: drawn(f"<path d='M420 80 H580 V230 Q700 300 700 420 V900 Q700 950 650 950 H350 Q300 950 300 900 V420 Q300 300 420 230 Z' fill='#bfe6f4' {S}/>"
             f"<rect x='400' y='50' width='200' height='90' rx='20' fill='#3a84c0' {S}/><rect x='300' y='520' width='400' height='220' fill='#3a84c0' {S}/>"
             + "".join(f"<circle cx='{x}' cy='{y}' r='22' fill='#ffffff' {S}/>" for x, y in [(380, 820), (460, 460), (600, 840), (560, 420), (420, 380)])),
    7: "noto:cheese-wedge",
    8: "noto:butter",
    9: drawn(f"<ellipse cx='500' cy='880' rx='380' ry='70' fill='#ffffff' {S}/>"
             f"<path d='M240 450 H760 Q760 860 500 860 Q240 860 240 450 Z' fill='#ffffff' {S}/>"
             f"<path d='M760 520 Q900 520 880 640 Q860 740 730 720' fill='none' {S}/>"
             f"<ellipse cx='500' cy='450' rx='260' ry='50' fill='#b5651d' {S}/>"
             f"<path d='M560 450 Q600 300 700 250' fill='none' stroke='{INK}' stroke-width='10'/><rect x='660' y='180' width='110' height='110' fill='#f2c230' {S}/>"
             f"<path d='M420 350 Q380 270 430 200 M520 340 Q480 260 530 190' fill='none' stroke='#c9d2da' stroke-width='26'/>"),
    10: drawn(f"<path d='M120 460 H880 Q880 900 500 900 Q120 900 120 460 Z' fill='#ffffff' {S}/>"
              f"<ellipse cx='500' cy='460' rx='380' ry='90' fill='#e8843a' {S}/>"
              f"<circle cx='420' cy='450' r='30' fill='#6aa845'/><circle cx='580' cy='470' r='25' fill='#f2c230'/>"
              f"<path d='M600 440 L850 150' stroke='{INK}' stroke-width='60'/><path d='M600 440 L850 150' stroke='#c9d2da' stroke-width='36'/>"
              f"<path d='M380 330 Q340 250 390 180 M500 320 Q460 240 510 170' fill='none' stroke='#c9d2da' stroke-width='26'/>"),
    11: "noto:shortcake",
    12: drawn(f"<ellipse cx='500' cy='720' rx='450' ry='180' fill='#ffffff' {S}/>"
              f"<rect x='150' y='520' width='650' height='150' rx='75' fill='#c0604a' {S} transform='rotate(-8 475 595)'/>"
              f"<rect x='200' y='660' width='650' height='150' rx='75' fill='#b05040' {S} transform='rotate(5 525 735)'/>"
              f"<circle cx='800' cy='560' r='50' fill='#f2c230' {S}/>"),
    13: "noto:bottle-with-popping-cork",
    14: drawn(f"<ellipse cx='500' cy='620' rx='400' ry='260' fill='#d99a52' {S}/>"
              f"<path d='M200 560 Q500 420 800 560' fill='none' stroke='#a8692e' stroke-width='40'/>"
              f"<ellipse cx='420' cy='520' rx='120' ry='40' fill='#f0c080' opacity='0.7'/>"),
    15: "noto:hot-beverage",
    16: drawn(f"<ellipse cx='500' cy='800' rx='460' ry='140' fill='#ffffff' {S}/>"
              f"<path d='M180 700 Q160 380 480 360 Q800 360 800 640 Q800 790 500 790 Q220 790 180 700 Z' fill='#d9883a' {S}/>"
              f"<path d='M760 520 Q880 420 900 330 Q950 320 940 380 Q900 480 800 600' fill='#d9883a' {S}/>"
              f"<path d='M220 560 Q120 480 80 400 Q40 380 50 430 Q100 540 230 640' fill='#d9883a' {S}/>"
              f"<path d='M340 500 Q480 460 620 520' fill='none' stroke='#b86a20' stroke-width='30'/>"),
    17: "noto:french-fries",
    18: "noto:cooked-rice",
    19: drawn(f"<ellipse cx='500' cy='720' rx='460' ry='200' fill='#ffffff' {S}/>"
              f"<path d='M170 640 Q180 440 420 430 Q700 420 780 560 Q820 700 600 760 Q300 820 170 640 Z' fill='#e8c0a0' {S}/>"
              f"<path d='M220 630 Q240 500 420 490 Q660 480 720 580 Q740 680 580 710 Q320 760 220 630 Z' fill='#c98060'/>"
              f"<path d='M740 560 L900 470 Q950 450 950 500 Q930 540 880 540 L770 600 Z' fill='#f4efe6' {S}/>"),
    20: drawn(f"<ellipse cx='500' cy='700' rx='430' ry='200' fill='#e0b070' {S}/>"
              f"<ellipse cx='500' cy='640' rx='380' ry='160' fill='#f8e0a8' {S}/>"
              + "".join(f"<circle cx='{x}' cy='{y}' r='{r}' fill='{c}' {S}/>" for x, y, r, c in
                        [(380, 600, 70, '#e0404a'), (520, 560, 70, '#e0404a'), (650, 620, 70, '#e0404a'),
                         (450, 700, 65, '#8ac040'), (600, 720, 65, '#f2a030'), (300, 680, 55, '#6a4ab0'),
                         (720, 700, 55, '#6a4ab0')])),
    21: "noto:glass-of-milk",
    22: glass("#5a2a1a", f"<rect x='420' y='480' width='90' height='90' fill='#ffffff' opacity='0.7'/><rect x='520' y='540' width='80' height='80' fill='#ffffff' opacity='0.7'/>"
                         f"<path d='M560 440 L640 80' stroke='{INK}' stroke-width='44'/><path d='M560 440 L640 80' stroke='#e04040' stroke-width='26'/>"),
    23: jar("#c0304a", "#e04a4a"),
    24: glass("#f8ec80", f"<circle cx='660' cy='280' r='110' fill='#f8e040' {S}/><circle cx='660' cy='280' r='70' fill='#fff6b0'/>"
                         f"<path d='M470 440 L540 60' stroke='{INK}' stroke-width='44'/><path d='M470 440 L540 60' stroke='#4aa0e0' stroke-width='26'/>"),
    25: drawn(f"<path d='M250 150 L750 150 L800 900 L200 900 Z' fill='#e04040' {S}/><path d='M250 150 L300 80 H700 L750 150' fill='#c03030' {S}/>"
              f"<ellipse cx='500' cy='520' rx='200' ry='160' fill='#f8d060' {S}/><ellipse cx='560' cy='470' rx='150' ry='110' fill='#f2c040' {S}/>"
              f"<rect x='260' y='760' width='480' height='80' fill='#f8e080'/>"),
    26: drawn(f"<path d='M330 640 Q330 900 500 900 Q670 900 670 640 Z' fill='#3a84c0' {S}/><rect x='380' y='880' width='240' height='60' rx='20' fill='#3a84c0' {S}/>"
              f"<path d='M340 640 Q330 300 500 260 Q670 300 660 640 Z' fill='#fbf4e4' {S}/>"
              f"<path d='M350 480 L400 440 L450 480 L500 440 L550 480 L600 440 L650 480' fill='none' {S}/>"
              f"<ellipse cx='500' cy='480' rx='120' ry='30' fill='#f2b020'/>"),
    27: glass("#f29a2a", f"<circle cx='680' cy='270' r='120' fill='#f29a2a' {S}/><circle cx='680' cy='270' r='80' fill='#f8c060'/>"),
    28: "noto:ice-cream",
    29: drawn(f"<path d='M80 520 H920 L880 860 H120 Z' fill='#b8a890' {S}/>"
              + "".join(f"<ellipse cx='{x}' cy='{y}' rx='95' ry='120' fill='#fbf4e4' {S}/>" for x in (220, 400, 580, 760) for y in (420,))
              + f"<path d='M80 520 H920' stroke='{INK}' stroke-width='22'/>"
              + "".join(f"<path d='M{x} 520 L{x + 30} 860' stroke='#a09078' stroke-width='16'/>" for x in (310, 490, 670))),
    30: drawn(f"<rect x='120' y='300' width='760' height='560' rx='40' fill='#3a84c0' {S}/>"
              f"<rect x='120' y='300' width='760' height='140' fill='#f2c230' {S}/>"
              + "".join(f"<circle cx='{x}' cy='640' r='130' fill='#d99a52' {S}/><circle cx='{x - 40}' cy='600' r='18' fill='#6b4a32'/>"
                        f"<circle cx='{x + 40}' cy='670' r='18' fill='#6b4a32'/>" for x in (330, 670))),
    31: drawn("".join(f"<path d='M{x} 900 V420 Q{x - 40} 260 {x + 100} 240 Q{x + 200} 180 {x + 300} 240 Q{x + 440} 260 {x + 400} 420 V900 Z' "
                      f"fill='#e0a050' {S}/><path d='M{x + 40} 870 V430 Q{x + 10} 300 {x + 120} 290 Q{x + 200} 240 {x + 280} 290 Q{x + 390} 300 {x + 360} 430 V870 Z' fill='#f6d090'/>"
                      for x in (120, 480))),
    32: drawn(f"<ellipse cx='500' cy='760' rx='460' ry='170' fill='#ffffff' {S}/>"
              + "".join(f"<ellipse cx='{x}' cy='{y}' rx='230' ry='150' fill='#f8d8d0' {S}/><ellipse cx='{x}' cy='{y}' rx='190' ry='115' fill='#f09a9a'/>"
                        for x, y in ((360, 690), (620, 650)))),
    33: drawn(f"<ellipse cx='500' cy='720' rx='460' ry='190' fill='#ffffff' {S}/>"
              f"<path d='M170 680 Q400 480 700 640 L860 540 L840 780 L700 700 Q400 860 170 680 Z' fill='#e0a050' {S}/>"
              f"<circle cx='260' cy='660' r='22' fill='#3a2a20'/>"
              f"<path d='M420 600 L460 740 M520 600 L560 740' stroke='#c07a30' stroke-width='20'/>"
              f"<circle cx='300' cy='830' r='80' fill='#f8e040' {S}/>"),
    34: "noto:honey-pot",
    35: "noto:cooking",
}


def place(dish, box):
    """The art item of dish number `dish` fitted into box, standing on its bottom edge."""
    d = DISHES[dish]
    if isinstance(d, str):
        return icon(d, box)
    x, y, w, h = box
    s = min(w, h)
    return svg(f"<svg x='{x + (w - s) / 2:.0f}' y='{y + h - s:.0f}' width='{s:.0f}' height='{s:.0f}' viewBox='0 0 1000 1000'>{d[1]}</svg>")


NOTES = ["beef", "yoghurt", "glass of beer", "sandwiches", "wine", "bread", "mineral water", "cheese", "butter",
         "cup of tea", "bowl of soup", "piece of cake", "sausages", "sparkling wine", "bread roll", "coffee",
         "chicken", "chips", "bowl of rice", "pork chop", "fruit tart", "milk", "cola", "jar of jam", "lemonade",
         "crisps", "boiled egg", "orange juice", "ice cream", "box of eggs", "packet of biscuits", "toast", "ham",
         "portion of fish", "jar of honey", "fried egg"]

# ---------------------------------------------------------------------------------------------
# The restaurant scene (the quiz and the test): what lies where, one quiz region per dish.
scene.defs = ("<pattern id='cloth' width='500' height='500' patternUnits='userSpaceOnUse'><rect width='500' height='500' fill='#ffffff'/>"
              "<rect width='250' height='250' fill='#f4b8b8'/><rect x='250' y='250' width='250' height='250' fill='#f4b8b8'/></pattern>"
              "<pattern id='tiles' width='600' height='600' patternUnits='userSpaceOnUse'><rect width='600' height='600' fill='#d9c4a8'/>"
              "<rect width='300' height='300' fill='#cbb294'/><rect x='300' y='300' width='300' height='300' fill='#cbb294'/></pattern>")
scene.svg(f"<rect width='{W}' height='{H}' fill='#f6ead2'/><rect y='5900' width='{W}' height='{H - 5900}' fill='url(#tiles)'/>"
          f"<path d='M0 5900 H{W}' stroke='{INK}' stroke-width='26'/>")
# Drinks shelf on the back wall, cake counter below it.
scene.svg(f"<rect x='300' y='1950' width='{W - 600}' height='160' fill='#a0704a' {STROKE}/>"
          f"<rect x='300' y='3700' width='{W - 600}' height='1200' fill='#8a6248' {STROKE}/>"
          f"<rect x='250' y='3620' width='{W - 500}' height='160' fill='#c9a27e' {STROKE}/>"
          + "".join(f"<rect x='{x}' y='3900' width='1400' height='800' rx='40' fill='#9a7258' {STROKE}/>" for x in range(600, W - 1400, 1700)))
for x in (2000, 7000, 12000):
    scene.svg(f"<path d='M{x} 0 V350' stroke='{INK}' stroke-width='20'/><path d='M{x - 400} 650 Q{x} 250 {x + 400} 650 Z' fill='#f2c230' {STROKE}/>")
# Breakfast buffet table.
scene.svg(f"<rect x='200' y='5450' width='{W - 400}' height='700' fill='url(#cloth)' {STROKE}/>"
          f"<rect x='200' y='5350' width='{W - 400}' height='160' fill='#ffffff' {STROKE}/>")
# Two dining tables with chairs.
for x0, x1 in ((300, 6700), (7200, 13600)):
    scene.svg(f"<path d='M{x0 + 300} 8400 V9800 M{x1 - 300} 8400 V9800' stroke='{INK}' stroke-width='120'/>"
              f"<path d='M{x0 + 300} 8400 V9800 M{x1 - 300} 8400 V9800' stroke='#8a6248' stroke-width='80'/>"
              f"<rect x='{x0}' y='8000' width='{x1 - x0}' height='500' fill='url(#cloth)' {STROKE}/>"
              f"<rect x='{x0}' y='7900' width='{x1 - x0}' height='160' fill='#ffffff' {STROKE}/>")

ROWS = [  # dishes, top and height of their places, left and right end of the row
    ([6, 13, 4, 2, 22, 24, 27, 21], 700, 1250, 500, 13435),
    ([15, 9, 11, 20, 28, 30, 25, 3], 2500, 1150, 500, 13435),
    ([5, 14, 31, 8, 23, 34, 7, 32, 1, 29, 26], 4250, 1100, 300, 13635),
    ([0, 16, 17, 18, 10], 6550, 1400, 400, 6600),
    ([19, 33, 12, 35], 6550, 1400, 7300, 13500),
]
places = {}
for dishes, top, height, x0, x1 in ROWS:
    step = (x1 - x0) / len(dishes)
    for k, dish in enumerate(dishes):
        size = min(step - 100, height)
        box = (x0 + k * step + (step - size) / 2, top + height - size, size, size)
        places[dish] = box
        if dish in (0, 17):  # a plate under the dishes that come without one
            cx = box[0] + size / 2
            scene.svg(f"<ellipse cx='{cx:.0f}' cy='{top + height - 60}' rx='{size * 0.55:.0f}' ry='{size * 0.14:.0f}' fill='#ffffff' {STROKE}/>")
        scene.art.append(place(dish, box))

# The menu card (words mode): the entries are the click regions 0 to 50; the screen shows each
# entry as a label sized to its text, so each region is that label's size.
ARIAL = {c: w for cs, w in [("ijl'", 222), ("frt/()-. ", 278), ("r", 333), ("ckszvyx", 500), ("J", 500),
                            ("abdeghnopquäöü", 556), ("L", 556), ("FTZß", 611), ("ABEKPSVXY", 667),
                            ("CDHNRU", 722), ("wGOQ", 778), ("mM", 833), ("W", 944)] for c in cs}
ARIAL.update({"r": 333, "t": 278, "f": 278})
ARIAL_BOLD = {c: w * 1.07 for c, w in ARIAL.items()}


def label_width(text, points, bold=False):
    widths = ARIAL_BOLD if bold else ARIAL
    return sum(widths.get(c, 556) for c in text) / 1000 * points * 20


# The joining words after "Hähnchen" and "Kekse" and the words after them stand a little to
# the right of the card's first layout, which ran "Hähnchenund" together.
MENU = {  # region: (caption, left, top, kind)
    41: ("DIE KARTE", 1440, 480, "title"),
    36: ("Frühstück", 1920, 4320, "heading"),
    31: ("Toast", 1680, 5040, ""), 47: ("und", 2520, 5040, ""), 8: ("Butter", 3120, 5040, ""),
    14: ("Brötchen", 1320, 5520, ""), 43: ("und", 2520, 5520, ""), 23: ("Konfitüre", 3120, 5520, ""),
    5: ("Brot", 1920, 6000, ""), 46: ("und", 2520, 6000, ""), 34: ("Honig", 3120, 6000, ""),
    29: ("Eier", 960, 6480, ""), 35: ("(Spiegelei", 1620, 6480, ""), 45: ("oder", 3000, 6480, ""),
    26: ("gekocht)", 3720, 6480, ""), 1: ("Joghurt", 2280, 6960, ""),
    38: ("Mittag-/Abendessen", 5520, 600, "heading"), 10: ("Suppe", 6600, 1320, ""),
    49: ("...........", 6600, 1620, "separator"), 0: ("Rindfleisch", 6360, 2040, ""),
    16: ("Hähnchen", 5880, 2520, ""), 44: ("und", 7320, 2520, ""), 18: ("Reis", 7840, 2520, ""),
    12: ("Würstchen", 5640, 3000, ""), 42: ("mit", 7080, 3000, ""), 17: ("Pommes", 7560, 3000, ""),
    19: ("Schweinekotelett", 6120, 3480, ""), 32: ("Schinken", 6360, 3960, ""), 33: ("Fisch", 6600, 4440, ""),
    50: ("...........", 6600, 4740, "separator"), 20: ("Obsttorte", 6360, 5160, ""), 28: ("Eis", 6720, 5640, ""),
    30: ("Kekse", 6000, 6120, ""), 48: ("und", 6930, 6120, ""), 7: ("Käse", 7450, 6120, ""),
    37: ("Kleingerichte", 6000, 6720, "heading"), 3: ("Butterbrote", 6240, 7320, ""),
    25: ("Chips", 6560, 7800, ""), 11: ("Kuchen", 6480, 8280, ""),
    39: ("Alkoholische Getränke", 9480, 600, "heading"), 2: ("Bier", 10920, 1320, ""), 4: ("Wein", 10920, 1800, ""),
    13: ("Sekt", 10920, 2280, ""), 40: ("Alkoholfreie Getränke", 9630, 3600, "heading"),
    9: ("Tee", 10920, 4320, ""), 15: ("Kaffee", 10800, 4800, ""), 24: ("Limonade", 10680, 5280, ""),
    22: ("Cola", 10920, 5760, ""), 6: ("Mineralwasser", 10560, 6240, ""), 27: ("Orangensaft", 10560, 6720, ""),
    21: ("Milch", 11040, 7200, ""),
}
KINDS = {"": (14.25, False, 330), "heading": (15.75, True, 360), "separator": (14.25, True, 330), "title": (24, True, 555)}
for i in sorted(MENU):
    caption, left, top, kind = MENU[i]
    points, bold, height = KINDS[kind]
    note = f"menu card: {caption}" if i < 36 else f"menu card: {caption} (no word)"
    # The dotted separators stand 300 twips below the entries above them; those entries'
    # regions end where the separator begins.
    if any(t == top + 300 and k == "separator" and l == left for _, l, t, k in MENU.values()):
        height = 300
    scene.region(i, (left, top, label_width(caption, points, bold), height), note)

for dish, box in sorted(places.items()):
    scene.frame(dish, grow(box, 40))
    scene.control(name="QuizFrame", i=dish, rect=box)

# The plain page the menu card is written on.
page = [svg(f"<rect width='{W}' height='{H}' fill='#e9dcc4'/>"
            f"<rect x='500' y='200' width='{W - 1000}' height='{H - 400}' rx='120' fill='#fffaf0' {STROKE}/>"
            f"<rect x='700' y='400' width='{W - 1400}' height='{H - 800}' rx='80' fill='none' stroke='#c0504d' stroke-width='30'/>"
            "<path d='M5200 1100 V8600 M9200 1100 V8600' stroke='#e0cdb0' stroke-width='20'/>")]
scene.control(name="MenuPage", rect=(0, 0, W, H), picture="blank.gif", art=page)

# The dish frame shows the dish pictures: 2655 twips square, each dish on a plate on the cloth.
DISH_SIZE = 2655
for dish in range(36):
    art = [svg(f"<rect width='{DISH_SIZE}' height='{DISH_SIZE}' fill='#fdf6e8'/>"
               f"<rect y='{DISH_SIZE * 0.62:.0f}' width='{DISH_SIZE}' height='{DISH_SIZE * 0.38:.0f}' fill='url(#cloth)'/>"),
           place(dish, (330, 330, 2000, 2000))]
    scene.control(name="DishPicture", i=dish, rect=(1290, 1350, DISH_SIZE, DISH_SIZE),
                  picture=f"FoodAndDrink\\resto{dish:02d}.bmp", art=art)

# The writing exercise's table: a laid place with room in the middle for the dish frame.
table = [svg(f"<rect width='{W}' height='{H}' fill='url(#cloth)'/>"
             f"<rect x='5300' y='2950' width='3300' height='3330' rx='200' fill='#ffffff' opacity='0.85' {STROKE}/>"
             "<path d='M4700 3300 V6000 M4550 3300 V3900 M4850 3300 V3900 M4550 3900 Q4700 4050 4850 3900' stroke='#9aa4ac' stroke-width='80' fill='none' stroke-linecap='round'/>"
             "<path d='M9200 3300 Q9450 3600 9250 4300 V6000' stroke='#9aa4ac' stroke-width='110' fill='none' stroke-linecap='round'/>"),
         icon("noto:wine-glass", (9700, 2000, 800, 1400)),
         icon("job-waitress-tray", (11000, 3500, 2200, 4400))]
scene.control(name="WritingTable", rect=(0, 0, W, H), picture="FoodAndDrink\\Background2.jpg", art=table)

# Sentence pictures.
PW, PH = 2850, 2100


def room():
    return backdrop(PW, PH, "#f6ead2", "#d9c4a8", floor_top=1500)


SENTENCES = [
    [room(), icon("restaurant-hungry-man", (200, 150, 800, 1900)), svg(f"<rect x='1300' y='1300' width='1400' height='120' fill='#ffffff' {STROKE}/>"),
     svg(f"<ellipse cx='2000' cy='1280' rx='600' ry='100' fill='#ffffff' {STROKE}/>"), place(16, (1550, 500, 900, 800)),
     svg("<path d='M1000 500 Q1150 420 1300 500' fill='none' stroke='#c9d2da' stroke-width='40'/>")],
    [room(), icon("restaurant-thirsty-man", (300, 150, 800, 1900)), place(2, (1500, 700, 1000, 1000)),
     svg("<path d='M1200 300 Q1300 200 1250 400' fill='none' stroke='#7fc3ec' stroke-width='40'/>")],
    [room(), svg(f"<rect x='1500' y='1100' width='1200' height='950' fill='#e8e8e8' {STROKE}/><rect x='1650' y='1350' width='900' height='550' fill='#3a3a3a' {STROKE}/>"),
     svg(f"<path d='M1600 650 H2600 L2500 1100 H1700 Z' fill='#9aa4ac' {STROKE}/><ellipse cx='2100' cy='650' rx='500' ry='90' fill='#e8843a' {STROKE}/>"
         "<path d='M1900 500 Q1850 350 1920 250 M2200 480 Q2150 330 2220 230' fill='none' stroke='#c9d2da' stroke-width='40'/>"
         f"<path d='M1700 300 L2050 640' stroke='{INK}' stroke-width='60'/><path d='M1700 300 L2050 640' stroke='#c9a27e' stroke-width='36'/>"),
     icon("woman-cooking", (300, 150, 1300, 1900), flip=True)],
    [backdrop(PW, PH, "#2f3f6a", "#d9c4a8", floor_top=1500), icon("noto:crescent-moon", (2250, 100, 450, 450)),
     svg(f"<rect x='150' y='100' width='900' height='650' fill='#1f2a4a' {STROKE}/><path d='M600 100 V750 M150 425 H1050' stroke='{INK}' stroke-width='30'/>"),
     icon("restaurant-diner-man", (200, 650, 900, 1010)), icon("restaurant-diner-woman", (1000, 600, 900, 1010)),
     icon("restaurant-diner-girl", (1850, 750, 800, 900)),
     svg(f"<rect x='0' y='1450' width='{PW}' height='650' fill='url(#cloth)' {STROKE}/>"),
     place(10, (300, 1150, 500, 500)), place(16, (1150, 1100, 600, 550)), place(17, (2000, 1150, 500, 500))],
    [room(), icon("restaurant-woman-sandwich", (900, 150, 800, 1900))],
    [room(), icon("restaurant-full-man", (600, 150, 1500, 1690)),
     svg(f"<rect x='0' y='1800' width='{PW}' height='300' fill='url(#cloth)' {STROKE}/>"
         f"<ellipse cx='1400' cy='1810' rx='500' ry='90' fill='#ffffff' {STROKE}/><path d='M1200 1800 L1450 1775' stroke='#e0a050' stroke-width='30'/>")],
    [room(), icon("restaurant-man-drinking", (900, 150, 800, 1900))],
    [room(), icon("restaurant-drunk-man", (900, 100, 860, 2000)), place(2, (300, 1350, 500, 500)),
     icon("noto:beer-mug", (2000, 1500, 450, 450), rotate=80), icon("noto:beer-mug", (2300, 1550, 400, 400), rotate=-75)],
]
for n, art in enumerate(SENTENCES):
    scene.sentence_picture(n, (PW, PH), art)

scene.write("assets/scenes/FoodAndDrink.json")
