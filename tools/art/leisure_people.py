#!/usr/bin/env python3
"""Draws the people of the leisure page doing their hobbies (front view, in the
body of the job pages) and the pictures of its sentences: SVG files in assets/art/.

Run it from the repository root: python3 tools/art/leisure_people.py
"""

from drawing import INK, outlined, write_all
from job_people import SKIN, arm, at, head, legs, svg, torso


def behind_table(skin_name, hair, style, shirt, arms, props="", table="#c9a06a", width=400, mouth="smile"):
    """A person sitting behind a table that hides the legs; arms and things on the table given."""
    skin = SKIN[skin_name][0]
    desk = (f'<rect x="0" y="324" width="{width}" height="24" rx="6" fill="{table}"/>'
            f'<path d="M20 348 V606 M{width - 20} 348 V606" stroke="{INK}" stroke-width="16"/>'
            f'<path d="M20 348 V606 M{width - 20} 348 V606" stroke="{table}" stroke-width="10"/>')
    chair = f'<rect x="60" y="160" width="120" height="170" rx="12" fill="#8a6a4a"/>'
    return chair + torso(shirt) + head(skin_name, hair, style, mouth) + desk + props + "".join(
        arm(points, shirt, skin) for points in arms)


def armchair_person(skin_name, hair, style, shirt, skirt, arms, props=""):
    """A person sitting in a wide armchair, knees and lower legs in front."""
    skin = SKIN[skin_name][0]
    chair = ('<path d="M20 200 Q20 140 120 140 Q220 140 220 200 V470 H20 Z" fill="#5a8ac8"/>'
             '<rect x="0" y="300" width="50" height="200" rx="20" fill="#4a78b8"/><rect x="190" y="300" width="50" height="200" rx="20" fill="#4a78b8"/>'
             '<path d="M30 500 V560 M210 500 V560" stroke-width="12"/>')
    lap = (f'<path d="M70 330 H170 L176 400 H64 Z" fill="{skirt}"/>'
           + outlined("M96 400 V540 M144 400 V540", skin, 22)
           + '<path d="M80 536 H112 Q116 556 104 558 H80 Q70 556 80 536 Z M128 536 H160 Q168 556 156 558 H132 Q122 556 128 536 Z" fill="#5a3a2a"/>')
    return chair + lap + torso(shirt) + head(skin_name, hair, style) + props + "".join(arm(p, shirt, skin) for p in arms)


def reader():
    book = ('<path d="M120 250 L60 236 V310 L120 324 Z" fill="#ffffff"/><path d="M120 250 L180 236 V310 L120 324 Z" fill="#ffffff"/>'
            '<path d="M70 252 L110 262 M70 268 L110 278 M130 262 L170 252 M130 278 L170 268" stroke-width="2"/>'
            '<path d="M120 250 V324" stroke-width="3"/><path d="M56 234 L120 248 L184 234 L184 314 L120 330 L56 314 Z" fill="none" stroke="#d8343f" stroke-width="5"/>')
    return svg(240, armchair_person("light", "#8a4a2a", "long", "#f6c84a", "#3b4a66",
                                    [[(72, 210), (50, 280), (66, 300)], [(168, 210), (190, 280), (174, 300)]], book), 560)


def knitter():
    wool = ('<circle cx="200" cy="520" r="30" fill="#d8436a"/><path d="M180 506 Q200 520 220 510 M176 526 Q200 540 224 526" stroke="#b0304f" stroke-width="3" fill="none"/>'
            '<path d="M200 490 Q160 420 130 330" fill="none" stroke="#d8436a" stroke-width="3"/>'
            '<path d="M96 300 H144 L150 340 H90 Z" fill="#d8436a"/><path d="M100 312 H140 M98 326 H142" stroke="#b0304f" stroke-width="3"/>'
            # Two long needles crossing through the knitting, with round knobs, large enough to see.
            + outlined("M58 236 L154 344 M182 236 L86 344", "#c9d1d9", 11)
            + '<circle cx="58" cy="236" r="13" fill="#f0b33a"/><circle cx="182" cy="236" r="13" fill="#f0b33a"/>')
    return svg(240, armchair_person("light", "#c9ced3", "bun", "#7fb069", "#6a4a8a",
                                    [[(72, 210), (60, 290), (100, 300)], [(168, 210), (180, 290), (140, 300)]], wool), 560)


def sewer():
    cloth = ('<path d="M60 300 Q120 280 180 300 L190 360 H50 Z" fill="#f6c8dc"/><path d="M70 340 H170" stroke="#d8436a" stroke-width="3" stroke-dasharray="8 6"/>'
             '<path d="M176 250 L160 300" stroke="#9aa3ab" stroke-width="4"/><path d="M176 250 Q200 200 150 190 Q110 200 130 250" fill="none" stroke="#d8343f" stroke-width="2"/>')
    return svg(240, armchair_person("dark", "#2d2a2e", "curly", "#4a90d9", "#3b4a66",
                                    [[(72, 210), (56, 290), (90, 310)], [(168, 210), (196, 260), (176, 250)]], cloth), 560)


def computer_player():
    screen = ('<rect x="230" y="170" width="150" height="120" rx="8" fill="#3a3a40"/><rect x="242" y="182" width="126" height="96" fill="#6fdc8c"/>'
              '<path d="M260 250 L280 220 L300 250 Z" fill="#e2574c" stroke-width="2"/><circle cx="340" cy="214" r="12" fill="#ffd54a" stroke-width="2"/>'
              '<path d="M305 290 V310 M280 312 H330" stroke-width="8"/>'
              '<rect x="120" y="300" width="70" height="26" rx="12" fill="#3a3a40"/><circle cx="140" cy="312" r="5" fill="#e2574c"/><circle cx="170" cy="312" r="5" fill="#4a90d9"/>')
    return svg(400, behind_table("tan", "#2d2a2e", "short", "#e2574c",
                                 [[(70, 214), (100, 290), (130, 312)], [(170, 214), (190, 290), (180, 312)]], screen))


def letter_writer():
    paper = ('<rect x="110" y="296" width="120" height="30" fill="#ffffff" transform="rotate(-4 170 311)"/>'
             '<path d="M122 304 H210 M124 314 H196" stroke="#4a6fc0" stroke-width="2"/>'
             '<path d="M270 300 H350 V326 H270 Z" fill="#fbeed8"/><path d="M270 300 L310 316 L350 300" fill="none"/>'
             '<rect x="330" y="302" width="14" height="12" fill="#e2574c" stroke-width="1.5"/>'
             '<path d="M206 316 L232 262" stroke="#1f5fb0" stroke-width="6"/>')
    return svg(400, behind_table("light", "#f2d16b", "long", "#7fb069",
                                 [[(70, 214), (96, 290), (150, 316)], [(170, 214), (210, 280), (206, 310)]], paper))


def stamp_collector():
    album = ('<path d="M70 300 L160 292 L250 300 L250 330 L160 322 L70 330 Z" fill="#1f6f5a"/>'
             '<path d="M80 296 L156 290 V318 L80 324 Z M164 290 L240 296 V324 L164 318 Z" fill="#ffffff"/>'
             + "".join(f'<rect x="{x}" y="{y}" width="18" height="12" fill="{c}" stroke-width="1.5"/>' for x, y, c in
                       [(88, 298, "#e2574c"), (112, 296, "#4a90d9"), (134, 294, "#ffd54a"), (172, 294, "#7fb069"), (196, 296, "#d8436a"), (218, 298, "#f0b33a"),
                        (90, 312, "#f0b33a"), (114, 310, "#7fb069"), (176, 308, "#4a90d9"), (200, 310, "#e2574c")])
             + '<circle cx="270" cy="260" r="26" fill="#dff1fb" stroke-width="5"/><path d="M252 280 L230 304" stroke="#5a3a2a" stroke-width="10"/>')
    return svg(360, behind_table("medium", "#3a2a20", "bald", "#8a6cc0",
                                 [[(70, 214), (80, 290), (120, 310)], [(170, 214), (220, 280), (232, 300)]], album, width=360))


def card_players():
    """Two people at a table playing cards, their cards fanned in their hands."""
    def fan(x, y):
        return "".join(f'<rect x="{x - 14}" y="{y - 40}" width="28" height="40" rx="3" fill="#ffffff" transform="rotate({a} {x} {y})"/>' for a in (-24, -8, 8, 24)) + \
            f'<circle cx="{x}" cy="{y - 22}" r="4" fill="#d8343f" stroke="none"/>'
    left = at(0, torso("#e2574c") + head("light", "#b8622e", "short") + arm([(70, 214), (60, 290), (110, 270)], "#e2574c", SKIN["light"][0])
              + arm([(170, 214), (190, 280), (150, 290)], "#e2574c", SKIN["light"][0]) + fan(130, 270))
    right = at(260, torso("#4a90d9") + head("dark", "#2d2a2e", "long") + arm([(70, 214), (50, 280), (90, 290)], "#4a90d9", SKIN["dark"][0])
               + arm([(170, 214), (180, 290), (130, 270)], "#4a90d9", SKIN["dark"][0]) + fan(110, 270))
    table = ('<rect x="0" y="324" width="500" height="24" rx="6" fill="#2f8a5a"/>'
             + outlined("M30 348 V606 M470 348 V606", "#8a6a4a", 10)
             + '<rect x="220" y="300" width="30" height="24" fill="#ffffff" transform="rotate(10 235 312)"/><rect x="250" y="300" width="30" height="24" fill="#ffffff" transform="rotate(-12 265 312)"/>')
    return svg(500, left + right + table)


def tv_watcher():
    """A boy on a sofa in front of the television, the remote control in his hand."""
    skin = SKIN["medium"][0]
    sofa = ('<path d="M10 250 Q10 200 60 200 H300 Q350 200 350 250 V470 H10 Z" fill="#c9783a"/>'
            '<rect x="0" y="330" width="60" height="170" rx="20" fill="#b0683a"/><rect x="300" y="330" width="60" height="170" rx="20" fill="#b0683a"/>')
    boy = at(60, '<path d="M70 330 H170 L176 400 H64 Z" fill="#3b4a66"/>' + outlined("M96 400 V540 M144 400 V540", "#3b4a66", 22)
             + torso("#7fb069") + head("medium", "#3a2a20", "short")
             + arm([(72, 210), (50, 290), (80, 330)], "#7fb069", skin) + arm([(168, 210), (196, 280), (220, 250)], "#7fb069", skin)
             + '<rect x="212" y="222" width="18" height="40" rx="4" fill="#2d2a2e"/>', 20)
    tv = ('<rect x="400" y="250" width="230" height="170" rx="10" fill="#3a3a40"/><rect x="414" y="264" width="202" height="142" fill="#8cc4ea"/>'
          '<circle cx="470" cy="320" r="26" fill="#ffd54a" stroke-width="2"/><path d="M430 406 L500 340 L560 406 Z" fill="#7fb069" stroke-width="2"/>'
          '<rect x="400" y="420" width="230" height="180" fill="#b98b5e"/><path d="M420 460 H610" stroke-width="3"/>')
    return svg(640, sofa + boy + tv)


def snooker_player():
    """A snooker player leaning over the green table, cue aimed at the balls."""
    skin = SKIN["light"][0]
    table = ('<rect x="100" y="330" width="420" height="60" rx="10" fill="#2f8a5a"/><rect x="100" y="330" width="420" height="16" fill="#6b3a1e"/>'
             '<rect x="120" y="390" width="380" height="50" fill="#6b3a1e"/>' + outlined("M140 440 V600 M480 440 V600", "#6b3a1e", 16)
             + "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{c}" stroke-width="2"/>' for x, y, c in
                       [(380, 350, "#d8343f"), (400, 358, "#d8343f"), (420, 350, "#d8343f"), (400, 342, "#d8343f"), (460, 352, "#2d2a2e"), (300, 352, "#ffffff")]))
    man = (legs("#2d2a2e", "#2d2a2e") + '<path d="M68 196 Q120 176 172 196 L190 250 L170 340 H72 L60 256 Z" fill="#f6f2ec"/>'
           '<path d="M80 200 L92 340 M160 200 L148 340" stroke="#2d2a2e" stroke-width="14"/>'
           '<path d="M110 196 L120 210 L130 196 L130 214 L120 210 L110 214 Z" fill="#2d2a2e" stroke-width="1.5"/>'
           + head("light", "#8a4a2a", "short")
           + arm([(70, 210), (60, 290), (120, 320)], "#f6f2ec", skin) + arm([(170, 210), (220, 280), (250, 330)], "#f6f2ec", skin))
    cue = '<path d="M110 320 L290 350" stroke="' + INK + '" stroke-width="10"/><path d="M110 320 L290 350" stroke="#e0b060" stroke-width="6"/>'
    return svg(540, table + man + cue)


def headphones_listener():
    skin = SKIN["tan"][0]
    body = (legs("#3b6fb0", "#ffffff") + torso("#f0b33a") + head("tan", "#2d2a2e", "curly")
            + '<path d="M64 110 Q60 30 120 30 Q180 30 176 110" fill="none" stroke="#2d2a2e" stroke-width="10"/>'
            '<rect x="50" y="90" width="26" height="44" rx="10" fill="#e2574c"/><rect x="164" y="90" width="26" height="44" rx="10" fill="#e2574c"/>'
            '<path d="M60 134 Q40 220 110 280" fill="none" stroke="#2d2a2e" stroke-width="3"/>'
            + arm([(70, 210), (60, 290), (110, 290)], "#f0b33a", skin) + arm([(170, 210), (190, 290), (170, 330)], "#f0b33a", skin)
            + '<rect x="100" y="270" width="24" height="40" rx="4" fill="#3a3a40"/>'
            '<path d="M200 80 q10 -20 0 -40 M216 90 l10 -10" fill="none" stroke="#8a6cc0" stroke-width="4"/><circle cx="196" cy="82" r="7" fill="#8a6cc0"/>')
    return svg(240, body)


def shopper():
    skin = SKIN["light"][0]
    bag = lambda x, c: (f'<path d="M{x} 330 H{x + 70} L{x + 76} 430 H{x - 6} Z" fill="{c}"/>'
                        f'<path d="M{x + 14} 330 Q{x + 35} 290 {x + 56} 330" fill="none" stroke-width="4"/>')
    body = (legs("#6a4a8a", "#2d2a2e") + torso("#d8436a") + head("light", "#f2d16b", "bun")
            + bag(4, "#4a90d9") + bag(170, "#f0b33a")
            + arm([(70, 210), (50, 280), (40, 324)], "#d8436a", skin) + arm([(170, 210), (196, 280), (206, 324)], "#d8436a", skin))
    return svg(250, body)


def traveller():
    skin = SKIN["medium"][0]
    case = ('<rect x="170" y="420" width="110" height="160" rx="12" fill="#e2574c"/><path d="M196 420 V396 H254 V420" fill="none" stroke-width="8"/>'
            '<path d="M190 440 V560 M260 440 V560" stroke="#b0404a" stroke-width="4"/><circle cx="190" cy="590" r="10" fill="#2d2a2e"/><circle cx="260" cy="590" r="10" fill="#2d2a2e"/>'
            '<rect x="186" y="470" width="40" height="26" fill="#ffffff" stroke-width="2" transform="rotate(-10 206 483)"/>')
    body = (legs("#c9a06a", "#5a3a2a") + torso("#4a90d9") + head("medium", "#3a2a20", "short")
            + '<path d="M70 60 Q120 20 170 60 L180 80 H60 Z" fill="#f0e0a0"/><path d="M40 84 H200" stroke-width="6"/>'
            + case + arm([(70, 210), (50, 290), (60, 340)], "#4a90d9", skin) + arm([(170, 210), (200, 300), (224, 396)], "#4a90d9", skin))
    return svg(290, body)


def visitor():
    """A visitor with flowers at a friend's open front door."""
    skin = SKIN["dark"][0]
    door = ('<rect x="240" y="60" width="200" height="546" fill="#f4ecd8"/><rect x="260" y="80" width="160" height="526" fill="#5a3a2a"/>'
            '<path d="M260 80 L330 110 V606 L260 600 Z" fill="#8a5a2a"/>')
    friend = at(270, torso("#7fb069") + head("light", "#b8622e", "long") + arm([(70, 210), (40, 270), (20, 230)], "#7fb069", SKIN["light"][0])
                + arm([(170, 210), (180, 290), (170, 330)], "#7fb069", SKIN["light"][0]) + legs("#3b4a66", "#2d2a2e"), 0)
    flowers = ('<path d="M200 300 L220 220 M200 300 L200 210 M200 300 L180 220" stroke="#3f8a2a" stroke-width="4"/>'
               '<circle cx="220" cy="212" r="14" fill="#e2574c"/><circle cx="200" cy="200" r="14" fill="#ffd54a"/><circle cx="180" cy="212" r="14" fill="#d8436a"/>'
               '<path d="M186 280 L214 280 L206 310 H194 Z" fill="#ffffff"/>')
    guest = (legs("#6a4a8a", "#2d2a2e") + torso("#f0b33a") + head("dark", "#2d2a2e", "curly")
             + arm([(70, 210), (56, 290), (80, 330)], "#f0b33a", skin) + flowers + arm([(170, 210), (190, 270), (200, 296)], "#f0b33a", skin))
    return svg(560, door + friend + guest)


def choir():
    """Six singers in two rows in robes, mouths open, with notes above them."""
    def singer(x, y, skin_name, hair, style):
        return at(x, '<path d="M68 196 Q120 176 172 196 L180 340 H60 Z" fill="#5a4a8a"/><path d="M90 196 L120 240 L150 196" fill="#ffffff"/>'
                  + head(skin_name, hair, style, mouth="open"), y)
    back = singer(0, 0, "light", "#b8622e", "short") + singer(170, 0, "dark", "#2d2a2e", "curly") + singer(340, 0, "medium", "#3a2a20", "long")
    front = singer(85, 170, "tan", "#2d2a2e", "bun") + singer(255, 170, "light", "#f2d16b", "long")
    notes = "".join(f'<path d="M{x} {y} v-40 l24 -8 v40" fill="none" stroke="#8a6cc0" stroke-width="5"/><circle cx="{x - 6}" cy="{y}" r="8" fill="#8a6cc0"/><circle cx="{x + 18}" cy="{y - 8}" r="8" fill="#8a6cc0"/>'
                    for x, y in [(40, 60), (470, 70), (250, 40)])
    return svg(520, back + front + notes, 520)


def stamp_album():
    def stamp(x, y, c, i):
        """A stamp: white paper with perforated edges, a picture in colour and its value."""
        motif = (f'<circle cx="{x + 50}" cy="{y + 18}" r="7" fill="#ffd54a" stroke-width="1.5"/>'
                 f'<path d="M{x + 7} {y + 49} L{x + 26} {y + 26} L{x + 40} {y + 40} L{x + 48} {y + 32} L{x + 63} {y + 49} Z" fill="#ffffff" opacity="0.85" stroke-width="1.5"/>'
                 if i % 2 == 0 else
                 f'<circle cx="{x + 35}" cy="{y + 28}" r="9" fill="#ffd54a" stroke-width="1.5"/>'
                 + "".join(f'<circle cx="{x + 35 + dx}" cy="{y + 28 + dy}" r="6" fill="#ffffff" stroke-width="1.5"/>'
                           for dx, dy in [(0, -13), (13, 0), (0, 13), (-13, 0)]))
        return (f'<rect x="{x}" y="{y}" width="70" height="56" fill="#ffffff" stroke="#b8ab98" stroke-width="1.5"/>'
                f'<rect x="{x}" y="{y}" width="70" height="56" fill="none" stroke="#fbf6e8" stroke-width="6" stroke-dasharray="0.1 7" stroke-linecap="round"/>'
                f'<rect x="{x + 7}" y="{y + 7}" width="56" height="42" fill="{c}" stroke-width="1.5"/>' + motif
                )
    stamps = "".join(stamp(x, y, c, i) for i, (x, y, c) in enumerate( [(60, 60, "#e2574c"), (150, 60, "#4a90d9"), (60, 150, "#7fb069"), (150, 150, "#ffd54a"), (60, 240, "#d8436a"),
                                     (290, 60, "#f0b33a"), (380, 60, "#8a6cc0"), (290, 150, "#4a90d9"), (380, 150, "#e2574c"), (290, 240, "#7fb069"), (380, 240, "#ffd54a")]))
    return svg(500, '<rect x="20" y="30" width="460" height="320" rx="14" fill="#1f6f5a"/><rect x="40" y="40" width="200" height="300" fill="#fbf6e8"/>'
                    '<rect x="260" y="40" width="200" height="300" fill="#fbf6e8"/><path d="M250 36 V346" stroke-width="6"/>' + stamps, 380)


def main():
    write_all({
        "leisure-reading": reader(),
        "leisure-knitting": knitter(),
        "leisure-sewing": sewer(),
        "leisure-computer": computer_player(),
        "leisure-letters": letter_writer(),
        "leisure-stamps": stamp_collector(),
        "leisure-cards": card_players(),
        "leisure-tv": tv_watcher(),
        "leisure-snooker": snooker_player(),
        "leisure-music-listening": headphones_listener(),
        "leisure-shopping": shopper(),
        "leisure-travelling": traveller(),
        "leisure-visiting": visitor(),
        "leisure-choir": choir(),
        "leisure-stamp-album": stamp_album(),
    })


if __name__ == "__main__":
    main()
