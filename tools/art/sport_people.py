#!/usr/bin/env python3
"""Draws the players of the sport page with their gear (front view, in the body of
the job pages): SVG files in assets/art/.

Run it from the repository root: python3 tools/art/sport_people.py
"""

from drawing import INK, outlined, write_all
from job_people import SKIN, arm, at, head, svg, torso


def shorts_legs(shorts, skin, socks, shoes, spread=0, feet=""):
    """Legs in shorts; spread moves the feet apart; feet replaces the shoes (skates)."""
    s = (f'<path d="M76 320 H164 L168 400 H124 L120 360 L116 400 H72 Z" fill="{shorts}"/>'
         + outlined(f"M96 400 L{96 - spread} 580 M144 400 L{144 + spread} 580", skin, 22)
         + outlined(f"M{96 - spread * 0.6:.0f} 500 L{96 - spread} 570 M{144 + spread * 0.6:.0f} 500 L{144 + spread} 570", socks, 22))
    if feet:
        return s + feet
    return s + (f'<path d="M{74 - spread} 570 H{116 - spread} Q{120 - spread} 598 {106 - spread} 600 H{78 - spread} Q{66 - spread} 596 {74 - spread} 570 Z" fill="{shoes}"/>'
                f'<path d="M{124 + spread} 570 H{166 + spread} Q{174 + spread} 596 {162 + spread} 600 H{134 + spread} Q{120 + spread} 598 {124 + spread} 570 Z" fill="{shoes}"/>')


def player(skin_name, hair, style, shirt, shorts, arms, gear_back="", gear_front="", spread=10, feet="", socks="#ffffff",
           shoes="#2d2a2e", helmet="", width=300, height=620, dx=30, trousers=None):
    skin = SKIN[skin_name][0]
    lower = shorts_legs(shorts, trousers or skin, trousers or socks, shoes, spread, feet)
    body = gear_back + lower + torso(shirt) + head(skin_name, hair, style) + helmet + "".join(
        arm(points, shirt, skin) for points in arms) + gear_front
    return svg(width, at(dx, body), height)


def stick(x1, y1, x2, y2, colour, width=10):
    return outlined(f"M{x1} {y1} L{x2} {y2}", colour, width)


def racket(x, y, angle, head_fill="#e2f4ff", frame="#1f6fb8", length=110, rx=34, ry=44):
    return (f'<g transform="translate({x} {y}) rotate({angle})">' + stick(0, 0, 0, -length * 0.55, "#2d2a2e", 10)
            + f'<ellipse cx="0" cy="{-length * 0.55 - ry}" rx="{rx}" ry="{ry}" fill="{head_fill}" stroke="{INK}" stroke-width="12"/>'
            + f'<ellipse cx="0" cy="{-length * 0.55 - ry}" rx="{rx}" ry="{ry}" fill="none" stroke="{frame}" stroke-width="7"/>'
            + "".join(f'<path d="M{d} {-length * 0.55 - 2 * ry + 6} V{-length * 0.55 - 6}" stroke="#9aa3ab" stroke-width="1.5"/>' for d in (-18, -6, 6, 18))
            + "</g>")


def baseball():
    cap = '<path d="M72 80 Q70 36 120 36 Q170 36 168 80 Z" fill="#1f5fb0"/><path d="M160 76 H206 Q204 88 166 88 Z" fill="#1f5fb0"/>'
    return player("tan", "#2d2a2e", "short", "#f6f2ec", "#f6f2ec", [[(70, 214), (110, 270), (168, 250)], [(170, 214), (190, 260), (176, 250)]],
                  gear_front=stick(172, 250, 250, 40, "#c9883a", 14), helmet=cap, trousers="#f6f2ec")


def badminton():
    return player("light", "#b8622e", "bun", "#7fb069", "#f6f2ec", [[(70, 214), (50, 290), (70, 330)], [(170, 214), (220, 170), (230, 100)]],
                  gear_front=racket(232, 100, 10, length=90, rx=26, ry=34)
                  + '<path d="M40 60 L52 30 L64 60 Z" fill="#ffffff"/><circle cx="52" cy="64" r="8" fill="#f6f2ec"/>')


def tennis():
    return player("dark", "#2d2a2e", "curly", "#ffffff", "#f6f2ec", [[(70, 214), (40, 280), (30, 240)], [(170, 214), (230, 260), (250, 300)]],
                  gear_front=racket(250, 300, 60, frame="#d8343f") + '<circle cx="20" cy="226" r="14" fill="#d8e84a"/>')


def hockey():
    return player("light", "#f2d16b", "long", "#1f6fb8", "#2d2a2e", [[(70, 214), (100, 300), (150, 330)], [(170, 214), (190, 300), (160, 420)]],
                  gear_front=stick(150, 320, 210, 570, "#2d2a2e", 10) + outlined("M210 570 Q216 596 246 590", "#2d2a2e", 10)
                  + '<circle cx="270" cy="588" r="12" fill="#ffffff"/>', socks="#1f6fb8")


def ice_hockey():
    helmet = '<path d="M66 100 Q60 30 120 30 Q180 30 174 100 L160 90 Q120 70 80 90 Z" fill="#2d2a2e"/><path d="M80 96 H160" stroke="#9aa3ab" stroke-width="4"/>'
    skates = ('<path d="M72 568 H118 L116 596 H70 Z M122 568 H168 L170 596 H124 Z" fill="#2d2a2e"/>'
              '<path d="M64 604 H122 M118 604 H176" stroke="#9aa3ab" stroke-width="6"/>')
    return player("medium", "#3a2a20", "short", "#d8343f", "#d8343f", [[(70, 214), (100, 300), (150, 330)], [(170, 214), (190, 300), (170, 420)]],
                  gear_front=stick(150, 320, 230, 580, "#c9883a", 10) + outlined("M230 580 H280", "#c9883a", 14)
                  + '<ellipse cx="300" cy="596" rx="16" ry="6" fill="#2d2a2e"/>', helmet=helmet, feet=skates, trousers="#d8343f", width=340)


def cricket():
    stumps = '<path d="M270 440 V600 M290 440 V600 M310 440 V600" stroke="#e0c080" stroke-width="8"/><path d="M264 440 H316" stroke="#c9883a" stroke-width="5"/>'
    return player("tan", "#2d2a2e", "short", "#ffffff", "#ffffff", [[(70, 214), (110, 300), (160, 330)], [(170, 214), (190, 300), (164, 330)]],
                  gear_front='<path d="M156 330 L150 350 L190 520 L214 512 L176 346 L168 326 Z" fill="#e0b060"/>' + '<circle cx="40" cy="470" r="12" fill="#c0303f"/>',
                  gear_back=stumps, trousers="#ffffff", width=340)


def rugby():
    return player("dark", "#2d2a2e", "curly", "#2f8a5a", "#ffffff", [[(70, 214), (90, 300), (130, 270)], [(170, 214), (190, 300), (160, 290)]],
                  gear_front='<ellipse cx="144" cy="276" rx="40" ry="26" fill="#b0683a" transform="rotate(-20 144 276)"/>'
                             '<path d="M124 270 L164 262 M136 262 V276 M150 258 V272" stroke="#ffffff" stroke-width="3"/>',
                  socks="#2f8a5a", spread=30)


def judo():
    """Two judoka in white jackets and belts holding each other's collars."""
    def judoka(skin_name, hair, style, belt, arms):
        skin = SKIN[skin_name][0]
        return (outlined("M96 340 L86 586 M144 340 L154 586", "#ffffff", 30) + torso("#ffffff")
                + f'<path d="M100 196 L120 250 L140 196" fill="none"/><rect x="70" y="300" width="100" height="16" fill="{belt}"/>'
                + head(skin_name, hair, style) + "".join(arm(p, "#ffffff", skin) for p in arms))
    return svg(460, at(0, judoka("light", "#b8622e", "short", "#2d2a2e", [[(70, 214), (90, 290), (150, 290)], [(170, 214), (230, 220), (280, 220)]]))
               + at(210, judoka("dark", "#2d2a2e", "curly", "#d8343f", [[(70, 214), (20, 250), (-30, 220)], [(170, 214), (160, 290), (100, 300)]])))


def karate():
    skin = SKIN["medium"][0]
    body = (outlined("M96 340 L90 586 M144 340 L250 420", "#ffffff", 30) + torso("#ffffff")
            + '<path d="M100 196 L120 250 L140 196" fill="none"/><rect x="70" y="300" width="100" height="16" fill="#2d2a2e"/>'
            + f'<circle cx="262" cy="424" r="16" fill="{skin}"/>' + head("medium", "#3a2a20", "short")
            + arm([(70, 214), (20, 200), (-10, 190)], "#ffffff", skin) + arm([(170, 214), (150, 280), (120, 250)], "#ffffff", skin))
    return svg(320, at(40, body))


def skateboard():
    board = ('<rect x="20" y="580" width="240" height="16" rx="8" fill="#3b3438"/><circle cx="60" cy="604" r="10" fill="#e2574c"/>'
             '<circle cx="220" cy="604" r="10" fill="#e2574c"/>')
    return player("light", "#f2d16b", "short", "#f0b33a", "#3b6fb0", [[(70, 214), (20, 250), (-10, 240)], [(170, 214), (220, 250), (250, 240)]],
                  gear_front=at(-30, board), spread=30, trousers="#3b6fb0", width=320, dx=40)


def roller_skating():
    skates = ("".join(f'<path d="M{x} 564 H{x + 50} L{x + 54} 592 H{x - 4} Z" fill="#f0b33a"/><circle cx="{x + 6}" cy="604" r="9" fill="#e2574c"/><circle cx="{x + 40}" cy="604" r="9" fill="#e2574c"/>'
                      for x in (56, 134)))
    return player("light", "#8a4a2a", "long", "#d8436a", "#6a4a8a", [[(70, 214), (20, 270), (0, 230)], [(170, 214), (220, 270), (240, 230)]],
                  feet=skates, spread=0, width=300)


def ice_skating():
    skates = ('<path d="M80 560 H118 L116 590 H72 Z M122 560 H160 L168 590 H124 Z" fill="#ffffff"/>'
              '<path d="M64 600 H126 M118 600 H180" stroke="#9aa3ab" stroke-width="6"/>')
    skirt = '<path d="M72 300 H168 L196 380 Q120 396 44 380 Z" fill="#8fc8e8"/>'
    return player("light", "#2d2a2e", "bun", "#8fc8e8", "#8fc8e8", [[(70, 214), (10, 230), (-20, 210)], [(170, 214), (230, 230), (260, 210)]],
                  gear_front=skirt, feet=skates, spread=0, trousers="#f8d8e0", width=320, dx=50)


def archery():
    target = ("".join(f'<circle cx="90" cy="240" r="{r}" fill="{c}"/>' for r, c in [(80, "#ffffff"), (62, "#2d2a2e"), (46, "#4a90d9"), (30, "#e2574c"), (14, "#ffd54a")])
              + '<path d="M60 320 L40 600 M120 320 L140 600" stroke="#8a6a4a" stroke-width="10"/>')
    bow = ('<path d="M60 120 Q0 230 60 340" fill="none" stroke="' + INK + '" stroke-width="14"/><path d="M60 120 Q0 230 60 340" fill="none" stroke="#8a4a22" stroke-width="8"/>'
           '<path d="M60 120 L150 230 L60 340" fill="none" stroke="#f6f2ec" stroke-width="2"/><path d="M150 230 L0 230" stroke="#5a3a2a" stroke-width="4"/><path d="M0 230 l16 -8 v16 Z" fill="#9aa3ab"/>')
    archer = player_body("light", "#b8622e", "short", "#7fb069", "#3b4a66", [[(70, 214), (20, 230), (-110, 230)], [(170, 214), (120, 230), (-50, 230)]])
    return svg(580, target + at(360, archer) + at(250, bow))


def player_body(skin_name, hair, style, shirt, trousers, arms):
    skin = SKIN[skin_name][0]
    return (shorts_legs(trousers, trousers, trousers, "#2d2a2e", 10) + torso(shirt) + head(skin_name, hair, style)
            + "".join(arm(p, shirt, skin) for p in arms))


def table_tennis():
    table = ('<rect x="150" y="380" width="260" height="30" fill="#1f6fb8"/><path d="M280 340 V380" stroke="#ffffff" stroke-width="6"/>'
             '<path d="M150 380 H410" stroke="#ffffff" stroke-width="4"/>' + outlined("M170 410 V600 M390 410 V600", "#9aa3ab", 10))
    bat = '<circle cx="190" cy="260" r="30" fill="#d8343f"/><path d="M190 290 V320" stroke="#c9883a" stroke-width="12"/><circle cx="300" cy="300" r="10" fill="#ffffff"/>'
    return svg(420, at(0, player_body("tan", "#2d2a2e", "curly", "#f0b33a", "#2d2a2e", [[(70, 214), (40, 290), (60, 330)], [(170, 214), (200, 300), (190, 314)]])) + table + bat)


def trampoline():
    tramp = ('<ellipse cx="160" cy="520" rx="150" ry="30" fill="#2d2a2e"/><ellipse cx="160" cy="520" rx="130" ry="20" fill="#4a4448"/>'
             + outlined("M40 530 L30 600 M280 530 L290 600 M160 550 V600", "#1f6fb8", 10)
             + '<path d="M40 430 q-10 20 0 40 M280 430 q10 20 0 40 M120 470 q40 -14 80 0" fill="none" stroke="#9aa3ab" stroke-width="4"/>')
    jumper = at(40, player_body("light", "#f2d16b", "long", "#d8436a", "#3b4a66", [[(70, 214), (40, 130), (60, 40)], [(170, 214), (200, 130), (180, 40)]]), -150)
    return svg(320, f'<g transform="translate(0 150)">{tramp}</g>' + f'<g transform="translate(0 130) scale(1 0.8)">{jumper}</g>', 770)


def windsurfing():
    sail = '<path d="M180 40 L190 500 L60 470 Q40 240 180 40 Z" fill="#ffd54a"/><path d="M180 40 L190 500" stroke-width="6"/><path d="M110 300 L186 290" stroke="#e2574c" stroke-width="6"/>'
    board = '<path d="M20 600 H300 Q320 590 310 580 H30 Q10 588 20 600 Z" fill="#ffffff"/><path d="M40 590 H290" stroke="#e2574c" stroke-width="4"/>'
    person = at(120, player_body("tan", "#2d2a2e", "short", "#2f8a5a", "#2d2a2e", [[(70, 214), (30, 250), (-20, 300)], [(170, 214), (150, 260), (80, 300)]]), -30)
    return svg(360, sail + f'<g transform="translate(0 30) scale(0.94 0.95)">{person}</g>' + board)


def main():
    write_all({
        "sport-baseball": baseball(),
        "sport-badminton": badminton(),
        "sport-tennis": tennis(),
        "sport-hockey": hockey(),
        "sport-ice-hockey": ice_hockey(),
        "sport-cricket": cricket(),
        "sport-rugby": rugby(),
        "sport-judo": judo(),
        "sport-karate": karate(),
        "sport-skateboarding": skateboard(),
        "sport-roller-skating": roller_skating(),
        "sport-ice-skating": ice_skating(),
        "sport-archery": archery(),
        "sport-table-tennis": table_tennis(),
        "sport-trampoline": trampoline(),
        "sport-windsurfing": windsurfing(),
    })


if __name__ == "__main__":
    main()
