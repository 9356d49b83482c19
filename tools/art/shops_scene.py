#!/usr/bin/env python3
"""Writes assets/scenes/Shops.json: a shopping street of 18 shop fronts in two rows.

Every front has an empty sign board above it; the screen shows the shop's name there (the
`Label1` controls) when the pupil points at the shop. The supermarket has a double front and one
long board. Run it from the repository root: python3 tools/art/shops_scene.py
"""
from scenekit import INK, STROKE, Scene, grow, rect

scene = Scene()
W, H = scene.picture

# region, note, sign text, facade colour, awning colour, what the window shows
UPPER = [
    (0, "butcher's", "Metzgerei", "#f6d9cf", "#c0504d", ["noto:meat-on-bone", "noto:cut-of-meat"]),
    (8, "baker's", "Bäckerei", "#f8e7c4", "#c98a3c", ["noto:bread", "noto:pretzel", "noto:baguette-bread"]),
    (7, "cake shop", "Konditorei", "#f9dbe7", "#d9609a", ["noto:birthday-cake", "noto:shortcake", "noto:cupcake"]),
    (1, "chemist's", "Drogerie ", "#dcefe9", "#3a9a8a", ["noto:toothbrush", "noto:soap", "noto:lotion-bottle"]),
    (5, "bank", "Bank", "#e4e4ec", "#4a5a8a", ["noto:euro-banknote", "noto:coin"]),
    (2, "hairdresser's", "Friseursalon", "#e9def5", "#8a5ab0", ["noto:scissors", "noto:barber-pole"]),
    (17, "pharmacy", "Apotheke", "#e0f2dc", "#3f9a4a", ["noto:pill", "noto:adhesive-bandage", "noto:syringe"]),
    (9, "travel agent's", "Reisebüro", "#d9ecf8", "#3a84c0", ["noto:airplane", "noto:desert-island", "noto:beach-with-umbrella"]),
    (21, "post office", "Post", "#fbf0c0", "#e0b020", ["noto:envelope", "noto:package", "noto:postbox"]),
    (22, "tourist office", "Verkehrsamt", "#e6efd6", "#6a8a3a", ["noto:information", "noto:world-map"]),
]
LOWER = [
    (18, "bookshop", "Buchhandlung", "#efe2d2", "#8a5a3a", ["noto:books", "noto:open-book", "noto:closed-book"]),
    (10, "stationer's", "Schreibwaren", "#e2eaf6", "#4a6ab0", ["noto:pencil", "noto:notebook", "noto:crayon"]),
    (3, "newsagent's", "Zeitungsladen", "#eeeeee", "#707070", ["noto:newspaper", "noto:rolled-up-newspaper"]),
    (13, "toy shop", "Spielwarenladen", "#fde6c8", "#e07a30", ["noto:teddy-bear", "noto:kite", "noto:soccer-ball"]),
    (15, "jeweller's", "Juweliergeschäft", "#ece2f2", "#6a3a8a", ["noto:ring", "noto:gem-stone", "noto:watch"]),
    (6, "florist's", "Blumenhandlung", "#f6e4ec", "#c04a7a", ["noto:bouquet", "noto:tulip", "noto:sunflower"]),
    (12, "fishmonger's", "Fischgeschäft", "#d6eef2", "#2a8aa0", ["noto:fish", "noto:shrimp"]),
]
SUPERMARKET = (20, "supermarket", "S u p e r m a r k t                     S u p e r m a r k t",
               "#e8f4e0", "#d04040",
               ["noto:red-apple", "noto:banana", "noto:carrot", "noto:glass-of-milk", "noto:canned-food",
                "noto:cheese-wedge"])

# Sentences and the shop each is about.
SENTENCE_SHOPS = [5, 18, 9, 8, 7, 0, 1, 20]

ROWS = [  # facade top, board top, front top, front bottom (the pavement line)
    (150, 1100, 1650, 4250),
    (5150, 6100, 6650, 9300),
]
BOARD_H = 420

scene.defs = ("<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#a8dcf6'/>"
              "<stop offset='1' stop-color='#e6f5fc'/></linearGradient>"
              "<linearGradient id='glass' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#e8f6fc'/>"
              "<stop offset='1' stop-color='#bfe0ee'/></linearGradient>")

# Sky, the road between the rows and the two pavements.
scene.svg(f"<rect width='{W}' height='{H}' fill='url(#sky)'/>")
scene.svg(f"<rect y='4250' width='{W}' height='900' fill='#8d949a'/>"
          f"<rect y='4250' width='{W}' height='380' fill='#d8d2c8' {STROKE}/>"
          + "".join(f"<rect x='{x}' y='4860' width='500' height='70' fill='#ffffff'/>" for x in range(300, W, 1100)))
scene.svg(f"<rect y='9300' width='{W}' height='699' fill='#d8d2c8' {STROKE}/>"
          + "".join(f"<path d='M{x} 9300 V9999' stroke='#b8b0a4' stroke-width='20'/>" for x in range(600, W, 900)))

signs = {}
fronts = {}


def shop(x, w, row, entry):
    i, note, sign, facade, awning, goods = entry
    top, board, front, bottom = ROWS[row]
    # The house: facade, two upper windows, the empty sign board.
    ww = w * 0.26
    upper = "".join(
        f"<rect x='{x + w * f - ww / 2:.0f}' y='{top + 130}' width='{ww:.0f}' height='{board - top - 230}' "
        f"fill='url(#glass)' {STROKE}/><path d='M{x + w * f:.0f} {top + 130} V{board - 100} M{x + w * f - ww / 2:.0f} {(top + board) / 2 - 30:.0f} H{x + w * f + ww / 2:.0f}' stroke='{INK}' stroke-width='18'/>"
        for f in ((0.28, 0.72) if w < 2000 else (0.14, 0.38, 0.62, 0.86)))
    scene.svg(f"<rect x='{x:.0f}' y='{top}' width='{w:.0f}' height='{bottom - top}' fill='{facade}' {STROKE}/>"
              f"<rect x='{x - 30:.0f}' y='{top - 60}' width='{w + 60:.0f}' height='120' fill='#a0786a' {STROKE}/>"
              + upper +
              f"<rect x='{x + 70:.0f}' y='{board}' width='{w - 140:.0f}' height='{BOARD_H}' rx='50' fill='#fffaf0' {STROKE}/>")
    # The front: a striped awning over a shop window and a door.
    stripes = "".join(
        f"<rect x='{x + 60 + k * 160:.0f}' y='{front}' width='80' height='260' fill='#ffffff' opacity='0.85'/>"
        for k in range(int((w - 120) / 160)))
    scallops = "".join(
        f"<circle cx='{x + 140 + k * 160:.0f}' cy='{front + 260}' r='80' fill='{awning}' {STROKE}/>"
        for k in range(int((w - 120) / 160)))
    scene.svg(f"<g>{scallops}<rect x='{x + 60:.0f}' y='{front}' width='{w - 120:.0f}' height='270' fill='{awning}' {STROKE}/>"
              f"{stripes}</g>")
    door_w = min(480, w * 0.27)
    win_x, win_w = x + 110, w - door_w - 290
    win_y, win_h = front + 420, bottom - front - 620
    door_x = x + w - door_w - 110
    scene.svg(f"<rect x='{win_x:.0f}' y='{win_y:.0f}' width='{win_w:.0f}' height='{win_h:.0f}' fill='url(#glass)' {STROKE}/>"
              f"<rect x='{door_x:.0f}' y='{front + 400:.0f}' width='{door_w:.0f}' height='{bottom - front - 400:.0f}' fill='#8a6248' {STROKE}/>"
              f"<rect x='{door_x + 80:.0f}' y='{front + 500:.0f}' width='{door_w - 160:.0f}' height='{(bottom - front) * 0.42:.0f}' fill='url(#glass)' {STROKE}/>"
              f"<circle cx='{door_x + door_w - 90:.0f}' cy='{front + (bottom - front) * 0.62:.0f}' r='40' fill='#e8c060' {STROKE}/>")
    # The goods on shelves in the window, big enough to name the shop at a glance.
    columns = max(1, int(win_w // 700))
    shelves = 2
    goods = goods[:columns * shelves]
    shelf_h = win_h / shelves
    size = min((win_w - (columns + 1) * 70) / columns, shelf_h - 220)
    gap = (win_w - columns * size) / (columns + 1)
    for s_ in range(shelves):
        shelf_y = win_y + (s_ + 1) * shelf_h - 90
        scene.svg(f"<rect x='{win_x:.0f}' y='{shelf_y:.0f}' width='{win_w:.0f}' height='90' fill='#c9a27e' {STROKE}/>")
        for c in range(columns):
            k = s_ * columns + c
            if k < len(goods):
                gx = win_x + gap + c * (size + gap)
                scene.icon(goods[k], (gx, shelf_y - size - 20, size, size))
    region_box = (x + 50, front, w - 100, bottom - front)
    scene.region(i, region_box, note)
    scene.frame(i, grow(region_box, 30))
    signs[i] = (rect(x + 90, board + 20, w - 180, BOARD_H - 40), sign)
    fronts[i] = (x, top - 60, w, bottom - top + 60)


upper_w = W / len(UPPER)
for k, entry in enumerate(UPPER):
    shop(k * upper_w, upper_w, 0, entry)
lower_w = W / (len(LOWER) + 2)
for k, entry in enumerate(LOWER):
    shop(k * lower_w, lower_w, 1, entry)
shop(len(LOWER) * lower_w, 2 * lower_w, 1, SUPERMARKET)

# A trolley waits in front of the supermarket; a few pedestrians walk along the pavements.
scene.icon("noto:shopping-cart", (12250, 9250, 650, 650), shadow=True)
scene.icon("noto:woman-walking", (2300, 9200, 700, 760), shadow=True)
scene.icon("noto:man-walking", (7200, 9220, 700, 740), shadow=True, flip=True)

for i in sorted(signs):
    box, sign = signs[i]
    scene.control(name="Label1", i=i, rect=box, text=sign)

for n, i in enumerate(SENTENCE_SHOPS):
    x, y, w, h = fronts[i]
    box = grow((x, y, w, h), 40)
    box = rect(max(box[0], 20), max(box[1], 20), min(box[2], W - 40 - max(box[0], 20)), box[3])
    scene.sentence_frame(n, box)

scene.write("assets/scenes/Shops.json")
