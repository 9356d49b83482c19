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


def shoe(ax, ay, toe, colour="#2d2a2e"):
    """A shoe under the ankle (ax, ay), its toe pointing right (toe 1) or left (toe -1)."""
    return f'<ellipse cx="{ax + 10 * toe}" cy="{ay + 12}" rx="26" ry="13" fill="{colour}"/>'


def skate_blade(ax, ay, toe, boot="#ffffff"):
    """An ice skate: a boot on a steel blade."""
    return (f'<path d="M{ax - 16} {ay - 14} H{ax + 16} L{ax + 16 + 16 * toe} {ay + 16} H{ax - 20} Z" fill="{boot}"/>'
            f'<path d="M{ax - 26} {ay + 26} H{ax + 30}" stroke="#9aa3ab" stroke-width="6"/>')


def roller(ax, ay, toe, boot="#f0b33a"):
    """A roller skate: a boot on two red wheels."""
    return (f'<path d="M{ax - 18} {ay - 14} H{ax + 16} L{ax + 18 + 14 * toe} {ay + 14} H{ax - 22} Z" fill="{boot}"/>'
            f'<circle cx="{ax - 12}" cy="{ay + 24}" r="9" fill="#e2574c"/><circle cx="{ax + 20}" cy="{ay + 24}" r="9" fill="#e2574c"/>')


def leg(points, skin, sock, foot):
    """A bent leg from the hip through the knee to the ankle, the sock on the shin and a foot
    drawn by foot(ax, ay)."""
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    (kx, ky), (ax, ay) = points[-2], points[-1]
    sx, sy = kx + (ax - kx) * 0.45, ky + (ay - ky) * 0.45
    return outlined(d, skin, 22) + outlined(f"M{sx:.0f} {sy:.0f} L{ax} {ay}", sock, 22) + foot(ax, ay)


def athlete(skin_name, hair, style, shirt, shorts, arms, left, right, lean=0, held="", ground="", behind="",
            socks="#ffffff", shoes="#2d2a2e", feet=None, trousers=None, helmet="", width=300, height=620, dx=30, dy=0,
            skirt=""):
    """A player caught in the move: legs bent through their knees (left and right: hip, knee, ankle
    and the way the toe points), the upper body leaning by lean degrees about the hips; held is
    drawn with the hands (it leans with them), ground stays where it is, behind lies under all."""
    skin = SKIN[skin_name][0]
    lower = trousers or skin
    sock = trousers or socks
    make_foot = feet or (lambda ax, ay, toe: shoe(ax, ay, toe, shoes))
    (lp, ltoe), (rp, rtoe) = left, right
    body = (leg(lp, lower, sock, lambda ax, ay: make_foot(ax, ay, ltoe))
            + leg(rp, lower, sock, lambda ax, ay: make_foot(ax, ay, rtoe))
            + f'<path d="M76 320 H164 L168 380 Q144 392 124 380 L120 360 L116 380 Q96 392 72 380 Z" fill="{shorts}"/>')
    upper = torso(shirt) + skirt + head(skin_name, hair, style) + helmet + "".join(arm(points, shirt, skin) for points in arms) + held
    body += f'<g transform="rotate({lean} 120 360)">{upper}</g>'
    return svg(width, at(dx, behind + body + ground, dy), height)


def stick(x1, y1, x2, y2, colour, width=10):
    return outlined(f"M{x1} {y1} L{x2} {y2}", colour, width)


def racket(x, y, angle, head_fill="#e2f4ff", frame="#1f6fb8", length=110, rx=34, ry=44):
    return (f'<g transform="translate({x} {y}) rotate({angle})">' + stick(0, 0, 0, -length * 0.55, "#2d2a2e", 10)
            + f'<ellipse cx="0" cy="{-length * 0.55 - ry}" rx="{rx}" ry="{ry}" fill="{head_fill}" stroke="{INK}" stroke-width="12"/>'
            + f'<ellipse cx="0" cy="{-length * 0.55 - ry}" rx="{rx}" ry="{ry}" fill="none" stroke="{frame}" stroke-width="7"/>'
            + "".join(f'<path d="M{d} {-length * 0.55 - 2 * ry + 6} V{-length * 0.55 - 6}" stroke="#9aa3ab" stroke-width="1.5"/>' for d in (-18, -6, 6, 18))
            + "</g>")


def baseball():
    """The batter waits for the pitch: knees bent, bat cocked over the shoulder."""
    cap = '<path d="M72 80 Q70 36 120 36 Q170 36 168 80 Z" fill="#1f5fb0"/><path d="M160 76 H206 Q204 88 166 88 Z" fill="#1f5fb0"/>'
    return athlete("tan", "#2d2a2e", "short", "#f6f2ec", "#f6f2ec", [[(70, 214), (110, 280), (180, 220)], [(170, 214), (200, 250), (186, 226)]],
                   ([(96, 350), (40, 450), (30, 574)], -1), ([(144, 350), (200, 450), (206, 574)], 1), lean=-4,
                   held=stick(180, 226, 100, 30, "#c9883a", 14), helmet=cap, trousers="#f6f2ec", width=320, dx=40)


def badminton():
    """A smash: she jumps, one knee up, the racket swung high over her head at the shuttlecock."""
    return athlete("light", "#b8622e", "bun", "#7fb069", "#f6f2ec", [[(70, 214), (30, 260), (20, 310)], [(170, 214), (214, 150), (206, 80)]],
                   ([(96, 350), (60, 440), (84, 530)], -1), ([(144, 350), (150, 470), (160, 560)], 1), lean=-6,
                   held=racket(206, 80, -20, length=90, rx=26, ry=34),
                   ground='<path d="M268 40 L286 8 L304 40 Z" fill="#ffffff"/><circle cx="286" cy="46" r="9" fill="#f6f2ec"/>',
                   width=360, dx=30, dy=50, height=670)


def tennis():
    """A forehand: she steps into the ball and swings the racket at it."""
    return athlete("dark", "#2d2a2e", "curly", "#ffffff", "#f6f2ec", [[(70, 214), (30, 260), (0, 300)], [(170, 214), (220, 260), (262, 232)]],
                   ([(96, 350), (58, 460), (20, 574)], -1), ([(144, 350), (206, 440), (214, 574)], 1), lean=8,
                   held=racket(262, 232, 62, frame="#d8343f"), ground='<circle cx="350" cy="170" r="16" fill="#d8e84a"/>'
                   '<path d="M300 200 q20 -20 34 -26" fill="none" stroke="#9aa3ab" stroke-width="3" stroke-dasharray="6 8"/>',
                   width=480, dx=40)


def hockey():
    """Bent over her stick, knees bent, she drives the ball along the grass."""
    return athlete("light", "#f2d16b", "long", "#1f6fb8", "#2d2a2e", [[(70, 214), (120, 290), (170, 300)], [(170, 214), (200, 300), (196, 380)]],
                   ([(96, 350), (50, 450), (40, 574)], -1), ([(144, 350), (200, 450), (194, 574)], 1), lean=24,
                   held=stick(176, 300, 250, 560, "#2d2a2e", 10) + outlined("M250 560 Q256 586 286 580", "#2d2a2e", 10),
                   ground='<circle cx="318" cy="584" r="12" fill="#ffffff"/>', socks="#1f6fb8", width=360, dx=20, height=650)


def ice_hockey():
    """Skating hard with the puck on his stick: leaning forward, one skate pushing out."""
    helmet = '<path d="M66 100 Q60 30 120 30 Q180 30 174 100 L160 90 Q120 70 80 90 Z" fill="#2d2a2e"/><path d="M80 96 H160" stroke="#9aa3ab" stroke-width="4"/>'
    return athlete("medium", "#3a2a20", "short", "#d8343f", "#d8343f", [[(70, 214), (120, 290), (170, 300)], [(170, 214), (200, 300), (196, 380)]],
                   ([(96, 350), (40, 440), (0, 560)], -1), ([(144, 350), (190, 450), (180, 562)], 1), lean=22,
                   held=stick(176, 300, 260, 560, "#c9883a", 10) + outlined("M260 560 H306", "#c9883a", 14),
                   ground='<ellipse cx="330" cy="592" rx="16" ry="6" fill="#2d2a2e"/>', helmet=helmet,
                   feet=lambda ax, ay, toe: skate_blade(ax, ay, toe, "#2d2a2e"), trousers="#d8343f", width=410, dx=50)


def cricket():
    """The batsman steps forward and swings the flat bat down at the ball in front of the stumps."""
    stumps = '<path d="M20 440 V600 M40 440 V600 M60 440 V600" stroke="#e0c080" stroke-width="8"/><path d="M14 440 H66" stroke="#c9883a" stroke-width="5"/>'
    return athlete("tan", "#2d2a2e", "short", "#ffffff", "#ffffff", [[(70, 214), (120, 300), (180, 330)], [(170, 214), (200, 300), (186, 336)]],
                   ([(96, 350), (70, 460), (50, 574)], -1), ([(144, 350), (214, 430), (226, 574)], 1), lean=14,
                   held='<path d="M176 330 L170 352 L250 500 L272 488 L196 340 L186 322 Z" fill="#e0b060"/>',
                   ground='<circle cx="330" cy="520" r="12" fill="#c0303f"/>', behind=at(-60, stumps), trousers="#ffffff", width=440, dx=90)


def rugby():
    """A runner with the ball tucked under his arm, mid-stride."""
    return athlete("dark", "#2d2a2e", "curly", "#2f8a5a", "#ffffff", [[(70, 214), (40, 290), (70, 330)], [(170, 214), (200, 280), (160, 290)]],
                   ([(96, 350), (40, 430), (10, 540)], -1), ([(144, 350), (210, 420), (190, 530)], 1), lean=12,
                   held='<ellipse cx="166" cy="276" rx="40" ry="26" fill="#b0683a" transform="rotate(-20 166 276)"/>'
                        '<path d="M146 270 L186 262 M158 262 V276 M172 258 V272" stroke="#ffffff" stroke-width="3"/>',
                   socks="#2f8a5a", width=340, dx=50)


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
    """Riding the board with bent knees, arms out to keep his balance."""
    board = ('<path d="M30 586 H290 Q300 586 304 574" fill="none" stroke="#7a5c50" stroke-width="22"/><path d="M30 586 H290 Q300 586 304 574" fill="none" stroke="#3b3438" stroke-width="14"/>'
             '<circle cx="70" cy="606" r="11" fill="#e2574c"/><circle cx="250" cy="606" r="11" fill="#e2574c"/>')
    return athlete("light", "#f2d16b", "short", "#f0b33a", "#3b6fb0", [[(70, 214), (20, 230), (-16, 200)], [(170, 214), (220, 250), (256, 250)]],
                   ([(96, 350), (50, 460), (70, 562)], -1), ([(144, 350), (200, 450), (196, 562)], 1), lean=-6,
                   ground=at(-20, board), trousers="#3b6fb0", width=380, dx=56)


def roller_skating():
    """Skating along: one leg pushes out to the side, the arms swing."""
    return athlete("light", "#8a4a2a", "long", "#d8436a", "#6a4a8a", [[(70, 214), (30, 270), (20, 320)], [(170, 214), (214, 180), (240, 140)]],
                   ([(96, 350), (80, 460), (90, 560)], -1), ([(144, 350), (210, 430), (262, 500)], 1), lean=-8,
                   feet=roller, width=340, dx=30)


def ice_skating():
    """Gliding on one skate, the other leg lifted behind, arms spread wide."""
    skirt = '<path d="M72 300 H168 L196 380 Q120 396 44 380 Z" fill="#8fc8e8"/>'
    return athlete("light", "#2d2a2e", "bun", "#8fc8e8", "#8fc8e8", [[(70, 214), (10, 200), (-30, 170)], [(170, 214), (230, 200), (270, 170)]],
                   ([(96, 350), (96, 460), (100, 570)], -1), ([(144, 350), (220, 380), (290, 340)], 1), lean=-10,
                   skirt=skirt, feet=skate_blade, trousers="#f8d8e0", width=420, dx=84)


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
    """Leaning over the table, he hits the ball back across the net."""
    table = ('<rect x="190" y="380" width="240" height="30" fill="#1f6fb8"/><path d="M310 340 V380" stroke="#ffffff" stroke-width="6"/>'
             '<path d="M190 380 H430" stroke="#ffffff" stroke-width="4"/>' + outlined("M210 410 V600 M410 410 V600", "#9aa3ab", 10))
    bat = '<circle cx="236" cy="274" r="28" fill="#d8343f"/><path d="M222 296 L204 316" stroke="#c9883a" stroke-width="12"/>'
    ball = '<circle cx="296" cy="300" r="10" fill="#ffffff"/><path d="M268 288 q10 2 18 8" fill="none" stroke="#9aa3ab" stroke-width="3" stroke-dasharray="5 6"/>'
    player_fig = athlete("tan", "#2d2a2e", "curly", "#f0b33a", "#2d2a2e", [[(70, 214), (40, 290), (60, 330)], [(170, 214), (214, 280), (206, 316)]],
                         ([(96, 350), (60, 460), (50, 574)], -1), ([(144, 350), (180, 460), (170, 574)], 1), lean=14,
                         held=bat, trousers="#2d2a2e", width=440, dx=0)
    inner = player_fig.split('stroke-width="3">\n', 1)[1].rsplit("\n</g></svg>", 1)[0]
    return svg(440, table + inner + ball)


def trampoline():
    tramp = ('<ellipse cx="160" cy="520" rx="150" ry="30" fill="#2d2a2e"/><ellipse cx="160" cy="520" rx="130" ry="20" fill="#4a4448"/>'
             + outlined("M40 530 L30 600 M280 530 L290 600 M160 550 V600", "#1f6fb8", 10)
             + '<path d="M40 430 q-10 20 0 40 M280 430 q10 20 0 40 M120 470 q40 -14 80 0" fill="none" stroke="#9aa3ab" stroke-width="4"/>')
    jumper = at(40, player_body("light", "#f2d16b", "long", "#d8436a", "#3b4a66", [[(70, 214), (40, 130), (60, 40)], [(170, 214), (200, 130), (180, 40)]]), -150)
    return svg(320, f'<g transform="translate(0 150)">{tramp}</g>' + f'<g transform="translate(0 130) scale(1 0.8)">{jumper}</g>', 770)


def windsurfing():
    """Holding the boom with both hands, he leans back against the wind in the sail."""
    sail = '<path d="M200 40 L210 500 L80 470 Q60 240 200 40 Z" fill="#ffd54a"/><path d="M200 40 L210 500" stroke-width="6"/>'
    boom = '<path d="M196 292 L60 300" stroke="#7a5c50" stroke-width="12"/><path d="M196 292 L60 300" stroke="#e2574c" stroke-width="6"/>'
    board = '<path d="M20 600 H320 Q340 590 330 580 H30 Q10 588 20 600 Z" fill="#ffffff"/><path d="M40 590 H310" stroke="#e2574c" stroke-width="4"/>'
    figure = athlete("tan", "#2d2a2e", "short", "#2f8a5a", "#2d2a2e", [[(70, 214), (110, 260), (176, 300)], [(170, 214), (186, 270), (166, 304)]],
                     ([(96, 350), (60, 460), (40, 562)], -1), ([(144, 350), (150, 460), (130, 562)], 1), lean=-18,
                     trousers="#2d2a2e", width=360, dx=0)
    inner = figure.split('stroke-width="3">\n', 1)[1].rsplit("\n</g></svg>", 1)[0]
    return svg(430, at(50, sail + boom + f'<g transform="translate(-30 6) scale(0.94 0.95)">{inner}</g>' + board))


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
