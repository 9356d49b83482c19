#!/usr/bin/env python3
"""Writes assets/scenes/Farm.json: a farmyard under the sky, the barn and windmill behind, the
ploughed field beyond the stone wall, the animals in the meadow in front; and the eight
sentence pictures.

Run it from the repository root: python3 tools/art/farm_scene.py
"""
from scenekit import INK, STROKE, Scene, backdrop, grow, icon, svg

scene = Scene()
W, H = scene.picture

scene.defs = ("<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#9fd6f5'/>"
              "<stop offset='1' stop-color='#e3f4fc'/></linearGradient>"
              "<linearGradient id='grass' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#a8d878'/>"
              "<stop offset='1' stop-color='#7cc152'/></linearGradient>")


def obj(i, box, note, art=(), frame=True, surface=False):
    """An object: its drawing, its region and (if framed) its frame."""
    scene.art.extend(art)
    scene.region(i, box, note, surface=surface)
    if frame:
        scene.frame(i, grow(box, 30))


FRAMED = {2, 3, 4, 6, 7, 8, 10, 11, 12, 15, 16, 19, 20, 21, 22, 23, 25, 26}

# Sky, hills, meadow.
scene.svg(f"<rect width='{W}' height='{H}' fill='url(#sky)'/>")
scene.region(0, (0, 0, W, 3000), "sky", surface=True)
scene.svg(f"<path d='M0 2700 Q1800 2100 3800 2600 Q6500 1900 9200 2500 Q11800 2000 {W} 2500 V4700 H0 Z' fill='#b7e08c' {STROKE}/>")
scene.svg(f"<rect y='4600' width='{W}' height='{H - 4600}' fill='url(#grass)'/>"
          + "".join(f"<path d='M{x} {y} q40 -160 80 0 q40 -200 80 0 q40 -140 80 0' fill='#6aa845'/>"
                    for x, y in [(600, 9700), (3300, 9500), (6200, 9800), (8600, 9300), (12600, 9700), (5200, 6900),
                                 (10900, 6700), (2600, 7300)]))
scene.region(29, (0, 4600, W, H - 4600), "grass of the meadow", surface=True)

# Sun and clouds.
obj(17, (11900, 250, 1100, 1100), "sun", [icon("noto:sun", (11900, 250, 1100, 1100), outline=False)], frame=False)
obj(18, (4600, 250, 1900, 800), "cloud", [icon("noto:cloud", (4600, 250, 1900, 800), outline=False)], frame=False)
obj(61, (8200, 500, 1700, 700), "second cloud", [icon("noto:cloud", (8200, 500, 1700, 700), outline=False)], frame=False)

# The windmill on the hill.
mill = (f"<path d='M800 3650 L1050 1500 H1650 L1900 3650 Z' fill='#f4efe6' {STROKE}/>"
        f"<path d='M950 1550 L1350 1050 L1750 1550 Z' fill='#a0522d' {STROKE}/>"
        f"<rect x='1200' y='2900' width='300' height='750' rx='140' fill='#8a6248' {STROKE}/>")
sails = "".join(f"<g transform='rotate({a} 1350 1600)'><rect x='1290' y='500' width='120' height='1100' fill='#c9a27e' {STROKE}/>"
                f"<rect x='1410' y='560' width='300' height='900' fill='#ffffff' opacity='0.9' {STROKE}/></g>" for a in (20, 110, 200, 290))
obj(2, (350, 500, 2000, 3100), "windmill", [svg(mill + sails + f"<circle cx='1350' cy='1600' r='90' fill='#5a3e30' {STROKE}/>")])

# The barn: walls, roof, door, hay loft, lean-to.
barn = (f"<rect x='2650' y='2300' width='2500' height='2300' fill='#c0504d' {STROKE}/>"
        + "".join(f"<path d='M{x} 2300 V4600' stroke='#a04040' stroke-width='24'/>" for x in range(2850, 5150, 250))
        + f"<rect x='5150' y='3100' width='1000' height='1500' fill='#b04844' {STROKE}/>"
        f"<path d='M5150 3100 L6250 3100 L6150 2850 L5150 2850 Z' fill='#7a4a3a' {STROKE}/>"
        f"<path d='M2400 2450 L3900 1300 L5400 2450 Z' fill='#7a4a3a' {STROKE}/>"
        f"<rect x='3550' y='2450' width='700' height='600' fill='#5a3030' {STROKE}/>"
        f"<path d='M3600 3000 Q3700 2650 3800 3000 Q3900 2600 4000 3000 Q4100 2700 4200 3000 Z' fill='#e8c860'/>"
        f"<rect x='3350' y='3300' width='1100' height='1300' fill='#f4efe6' {STROKE}/>"
        f"<path d='M3350 3300 L4450 4600 M4450 3300 L3350 4600 M3900 3300 V4600' stroke='{INK}' stroke-width='40'/>")
scene.svg(barn)
scene.region(1, (2650, 2450, 2500, 2150), "barn", surface=True)
scene.region(40, (2400, 1300, 3000, 1150), "barn roof")
scene.region(42, (3550, 2450, 700, 600), "hay loft of the barn")
scene.region(41, (3350, 3300, 1100, 1300), "barn door")
scene.region(62, (5150, 2850, 1100, 1750), "lean-to of the barn")
# A haystack beside it.
obj(24, (6400, 3500, 1300, 1100), "haystack", [svg(
    f"<path d='M6400 4600 Q6450 3500 7050 3500 Q7650 3500 7700 4600 Z' fill='#e8c860' {STROKE}/>"
    + "".join(f"<path d='M{x} 4550 Q{x + 40} 4000 {x + 120} 3700' stroke='#c9a040' stroke-width='20' fill='none'/>" for x in range(6550, 7550, 200)))],
    frame=False)

# The ploughed field beyond the wall, the tractor and the scarecrow on it.
scene.svg(f"<path d='M7900 4300 L8300 2900 H{W} V4300 Z' fill='#a57a55' {STROKE}/>"
          + "".join(f"<path d='M{8300 - k * 45} {3050 + k * 140} H{W}' stroke='#8e6544' stroke-width='40'/>" for k in range(9)))
scene.region(13, (7900, 2900, W - 7900, 1400), "ploughed field", surface=True)
obj(3, (8400, 2750, 1450, 1300), "tractor", [icon("noto:tractor", (8400, 2750, 1450, 1300), flip=True)])
scarecrow = (f"<path d='M600 1700 V900 M250 1050 H950' stroke='{INK}' stroke-width='70'/><path d='M600 1700 V900 M250 1050 H950' stroke='#8a6248' stroke-width='40'/>"
             f"<path d='M380 1000 H820 L860 1500 H340 Z' fill='#4d79b8' {STROKE}/><path d='M250 1000 H400 V1150 H250 Z M800 1000 H950 V1150 H800 Z' fill='#4d79b8' {STROKE}/>"
             f"<circle cx='600' cy='780' r='190' fill='#f2d27a' {STROKE}/><path d='M380 640 H820 L740 600 Q600 400 460 600 Z' fill='#6a4a2a' {STROKE}/>"
             "<circle cx='540' cy='770' r='25' fill='#3a2a20'/><circle cx='660' cy='770' r='25' fill='#3a2a20'/>"
             f"<path d='M520 860 Q600 920 680 860' fill='none' stroke='{INK}' stroke-width='20'/>"
             "<path d='M250 1150 l-40 80 M290 1150 l0 90 M930 1150 l40 80 M890 1150 l0 90' stroke='#e8c860' stroke-width='24'/>")
obj(12, (11550, 2550, 1000, 1720), "scarecrow", [{"translate": [11350, 2550], "art": [svg(scarecrow)]}])

# The stone wall in front of the field, with its gate.
def stones(x0, x1):
    out = f"<rect x='{x0}' y='4300' width='{x1 - x0}' height='550' fill='#b8b0a4' {STROKE}/>"
    for row, y in enumerate(range(4300, 4850, 180)):
        for x in range(x0 + (0 if row % 2 else 120), x1 - 100, 240):
            out += f"<rect x='{x}' y='{y + 10}' width='220' height='160' rx='40' fill='#cfc7ba' stroke='#8a8078' stroke-width='14'/>"
    return out


GATE = (9900, 10900)
scene.svg(stones(7900, GATE[0]) + stones(GATE[1], W))
pieces = [14, 46, 47, 48, 49]
step = (GATE[0] - 7900) / len(pieces)
for k, i in enumerate(pieces):
    scene.region(i, (7900 + k * step, 4300, step, 550), "stone wall", surface=True)
pieces = [50, 51, 52, 53, 54]
step = (W - GATE[1]) / len(pieces)
for k, i in enumerate(pieces):
    scene.region(i, (GATE[1] + k * step, 4300, step, 550), "stone wall", surface=True)
gate = "".join(f"<path d='M{x} 4200 V4850' stroke='{INK}' stroke-width='60'/>" for x in (GATE[0] + 40, GATE[1] - 40))
for x0 in (GATE[0] + 80, (GATE[0] + GATE[1]) / 2):
    gate += (f"<rect x='{x0}' y='4300' width='420' height='480' fill='none' stroke='{INK}' stroke-width='60'/>"
             f"<path d='M{x0} 4300 L{x0 + 420} 4780 M{x0} 4540 H{x0 + 420}' stroke='{INK}' stroke-width='50'/>"
             f"<rect x='{x0}' y='4300' width='420' height='480' fill='none' stroke='#c9a27e' stroke-width='30'/>"
             f"<path d='M{x0} 4300 L{x0 + 420} 4780 M{x0} 4540 H{x0 + 420}' stroke='#c9a27e' stroke-width='26'/>")
scene.svg(gate)
scene.region(5, (GATE[0], 4200, 500, 650), "gate, left wing")
scene.region(43, (GATE[0] + 500, 4200, 500, 650), "gate, right wing")

# The wooden fence of the paddock below the barn.
def fence(x0, x1, y=4700):
    posts = "".join(f"<rect x='{x}' y='{y}' width='110' height='620' rx='20' fill='#a0704a' {STROKE}/>" for x in range(x0, x1, 600))
    return (f"<rect x='{x0}' y='{y + 140}' width='{x1 - x0}' height='110' fill='#c09060' {STROKE}/>"
            f"<rect x='{x0}' y='{y + 380}' width='{x1 - x0}' height='110' fill='#c09060' {STROKE}/>" + posts)


scene.svg(fence(200, 3400) + fence(3600, 6300))
scene.region(19, (180, 4680, 3330, 660), "fence", surface=True)
scene.frame(19, (160, 4660, 3370, 700))
scene.region(56, (3580, 4680, 2830, 660), "fence, right part", surface=True)

# A tree and a bush behind the fence, a second bush by the field.
scene.icon("tree", (6300, 2500, 1300, 2300))
scene.region(30, (6350, 2500, 1200, 1000), "treetop (no word)")
obj(27, (150, 3950, 1300, 800), "bush", [icon("bush", (150, 3950, 1300, 800))], frame=False)
obj(55, (2650, 7050, 850, 500), "second bush", [icon("bush", (2650, 7050, 850, 500))], frame=False)

# The animals in the meadow.
obj(4, (300, 4900, 2300, 2100), "horse", [icon("noto:horse", (300, 4900, 2300, 2100), shadow=True)])
scene.icon("noto:cow", (2800, 5100, 2500, 1900), shadow=True)
scene.region(6, (3300, 5150, 2000, 1850), "cow")
scene.frame(6, (2770, 5120, 2560, 1910))
scene.region(60, (2800, 5150, 500, 1100), "cow's head")
scene.icon("noto:donkey", (5450, 5500, 1700, 1600), shadow=True)
scene.region(7, (5900, 5500, 1250, 1600), "donkey")
scene.frame(7, (5420, 5470, 1760, 1660))
scene.region(59, (5450, 6100, 450, 1000), "donkey's head")
obj(23, (7450, 4950, 1000, 2450), "farmer", [icon("job-farmer-pitchfork", (7350, 4950, 1000, 2450), shadow=True)])
obj(15, (8700, 5650, 1200, 1300), "goat", [icon("noto:goat", (8700, 5650, 1200, 1300), shadow=True)])
obj(20, (10000, 5300, 2200, 1500), "sheep", [icon("noto:ewe", (10000, 5500, 1300, 1300), shadow=True),
                                             icon("noto:ewe", (11100, 5300, 1100, 1100), flip=True, shadow=True)])
hut = (lambda x, c: f"<path d='M{x} 6900 V6100 L{x + 550} 5650 L{x + 1100} 6100 V6900 Z' fill='{c}' {STROKE}/>"
       f"<path d='M{x - 80} 6150 L{x + 550} 5600 L{x + 1180} 6150' fill='none' stroke='#7a4a3a' stroke-width='110'/>"
       f"<rect x='{x + 380}' y='6450' width='340' height='450' rx='170' fill='#3a2a20' {STROKE}/>")
obj(26, (12250, 5500, 1650, 1450), "hen houses", [svg(hut(12250, "#e0b070") + hut(12800, "#c9a060"))], surface=True)
obj(16, (12700, 4650, 800, 900), "rooster on the hen house roof", [icon("noto:rooster", (12700, 4650, 800, 900))])
obj(58, (11300, 6850, 800, 900), "second rooster", [icon("noto:rooster", (11300, 6850, 800, 900), flip=True, shadow=True)],
    frame=False)

# The pig in the mud, the hens and chicks, the turkey.
scene.svg("<ellipse cx='1700' cy='8600' rx='1500' ry='700' fill='#8e6544' stroke='#7a5c50' stroke-width='26'/>"
          "<ellipse cx='1500' cy='8450' rx='500' ry='140' fill='#a57a55'/>"
          "<ellipse cx='3100' cy='9100' rx='400' ry='150' fill='#8e6544' stroke='#7a5c50' stroke-width='26'/>"
          "<ellipse cx='7600' cy='9240' rx='700' ry='110' fill='#8e6544' stroke='#7a5c50' stroke-width='26'/>")
scene.region(28, (200, 7900, 3000, 1400), "mud", surface=True)
scene.region(32, (2700, 8950, 800, 300), "puddle of mud", surface=True)
scene.region(63, (6900, 9130, 1400, 220), "puddle of mud", surface=True)
obj(8, (600, 7300, 2000, 1650), "pig", [icon("noto:pig", (600, 7300, 2000, 1650))])
obj(11, (3500, 7550, 2500, 1150), "hens", [icon("noto:chicken", (3500, 7650, 1000, 1050), shadow=True),
                                          icon("noto:chicken", (4400, 7550, 900, 1000), flip=True, shadow=True),
                                          icon("noto:chicken", (5150, 7750, 850, 950), shadow=True)])
obj(25, (3700, 8720, 1800, 560), "chicks", [icon("noto:baby-chick", (3700, 8720, 560, 560), shadow=True),
                                            icon("noto:baby-chick", (4350, 8760, 520, 520), flip=True, shadow=True),
                                            icon("noto:baby-chick", (4950, 8720, 550, 560), shadow=True)])
obj(22, (6300, 7450, 1500, 1650), "turkey", [icon("noto:turkey", (6300, 7450, 1500, 1650), shadow=True)])
scene.icon("noto:bucket", (5650, 8720, 520, 520), shadow=True)
scene.region(31, (5650, 8720, 520, 520), "bucket (no word)")

# The pond with ducks, the goose beside it.
scene.svg("<ellipse cx='10400' cy='8500' rx='2000' ry='700' fill='#7fc3ec' stroke='#7a5c50' stroke-width='26'/>"
          "<ellipse cx='10000' cy='8500' rx='900' ry='220' fill='#a8dcf2'/>")
scene.region(9, (8400, 7800, 4000, 1400), "pond", surface=True)
obj(10, (9000, 8000, 900, 800), "duck", [icon("noto:duck", (9000, 8000, 900, 800))])
obj(44, (10100, 8500, 800, 700), "second duck", [icon("noto:duck", (10100, 8500, 800, 700), flip=True)], frame=False)
obj(45, (11000, 8100, 750, 650), "third duck", [icon("noto:duck", (11000, 8100, 750, 650))], frame=False)
scene.icon("noto:goose", (12400, 7600, 1400, 1500), shadow=True, flip=True)
scene.region(21, (12400, 8250, 1400, 850), "goose")
scene.frame(21, (12370, 7570, 1460, 1560))
scene.region(57, (12900, 7550, 700, 700), "goose's head and neck")
scene.region(33, (9000, 7000, 1100, 500), "meadow flowers (no word)")
scene.icon("noto:blossom", (9100, 7000, 450, 450), outline=False)
scene.icon("noto:blossom", (9600, 7050, 400, 400), outline=False)

# Arrows for the things that a frame would not fit.
ARROWS = [(0, (10800, 1500), "up"), (1, (5500, 2300), "left"), (5, (10400, 3850), "down"),
          (9, (8400, 9000), "right"), (13, (11000, 3700), "down"), (14, (13500, 4250), "down"),
          (17, (11850, 800), "right"), (18, (6550, 650), "left"), (24, (7900, 4000), "left"),
          (27, (1700, 4300), "left"), (28, (3250, 9150), "left"), (29, (10900, 7250), "up")]
for i, at, d in ARROWS:
    scene.arrow(i, at, d)

# Sentence pictures.
PW, PH = 2880, 2100


def yard():
    return backdrop(PW, PH, "#cfeaf8", "#a8d878", floor_top=1200)


SENTENCES = [
    [yard(), icon("farm-woman-feeding", (300, 100, 1180, 1900)),
     icon("noto:chicken", (1550, 1150, 650, 700), flip=True, shadow=True), icon("noto:chicken", (2150, 1300, 600, 650), shadow=True),
     icon("noto:baby-chick", (1700, 1750, 300, 300))],
    [yard(), svg(f"<path d='M1400 1900 V1000 L2100 500 L2800 1000 V1900 Z' fill='#e0b070' {STROKE}/>"
                 f"<rect x='1700' y='1250' width='800' height='650' fill='#8a6248' {STROKE}/>"),
     icon("noto:nest-with-eggs", (1750, 1450, 700, 450)), icon("noto:chicken", (2150, 750, 500, 550)),
     icon("farm-woman-eggs", (200, 100, 1180, 1900))],
    [yard(), icon("noto:cow", (300, 350, 2400, 1700), flip=True), icon("farm-farmer-milking", (450, 700, 720, 1400))],
    [yard(), svg(f"<rect y='1100' width='{PW}' height='1000' fill='#a57a55'/>"
                 + "".join(f"<path d='M0 {1200 + k * 160} H1500' stroke='#8e6544' stroke-width='40'/>" for k in range(6))),
     # The tractor drives to the right and pulls the plough behind it.
     icon("noto:tractor", (1200, 500, 1500, 1300), flip=True),
     svg(f"<path d='M1350 1500 H650' stroke='{INK}' stroke-width='70'/><path d='M1350 1500 H650' stroke='#9aa4ac' stroke-width='40'/>"
         + "".join(f"<path d='M{x} 1500 l-90 230 l140 0 Z' fill='#9aa4ac' {STROKE}/>" for x in (750, 950, 1150)))],
    [yard(), icon("noto:pig", (200, 500, 1500, 1300)), icon("noto:pig", (1700, 1100, 650, 600), flip=True),
     icon("noto:pig", (2200, 1250, 600, 550))],
    [yard(), icon("noto:cow", (150, 300, 1800, 1500)), icon("noto:cow", (1950, 1000, 850, 750), flip=True)],
    [yard(), icon("noto:ewe", (200, 400, 1500, 1400)), icon("noto:ewe", (1750, 1100, 800, 750), flip=True)],
    [yard(), icon("noto:horse", (100, 200, 1700, 1700)), icon("noto:horse", (1800, 1050, 900, 900), flip=True)],
]
for n, art in enumerate(SENTENCES):
    scene.sentence_picture(n, (PW, PH), art)

scene.write("assets/scenes/Farm.json")
