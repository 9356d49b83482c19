#!/usr/bin/env python3
"""Draws the people of the place scenes (department store, station, farm, restaurant, town) as
SVG files in assets/art/, on the body of the job pages: front view, feet at y 600.

Run it from the repository root: python3 tools/art/place_people.py
"""
from job_people import INK, SKIN, arm, at, head, legs, svg, torso, write_drawings

DOWN_L = [(70, 214), (54, 290), (66, 340)]
DOWN_R = [(170, 214), (186, 290), (174, 340)]


def skirt_legs(skirt, skin, shoes):
    return (f'<path d="M96 440 V584 M144 440 V584" stroke="{INK}" stroke-width="28"/>'
            f'<path d="M96 440 V584 M144 440 V584" stroke="{skin}" stroke-width="22"/>'
            f'<path d="M78 580 H112 Q116 600 104 602 H80 Q70 600 78 580 Z" fill="{shoes}"/>'
            f'<path d="M128 580 H162 Q168 600 158 602 H134 Q124 600 128 580 Z" fill="{shoes}"/>'
            f'<path d="M72 330 H168 L186 450 H54 Z" fill="{skirt}"/>')


def person(skin="light", hair="#6b4a32", style="short", shirt="#4d79b8", trousers="#3f4a5a",
           shoes="#3a2a20", skirt=None, left=DOWN_L, right=DOWN_R, bare=None, behind="", front="",
           mouth="smile", hat=""):
    """One whole person; `behind` is drawn before the body, `front` after the arms."""
    face = SKIN[skin][0]
    lower = skirt_legs(skirt, face, shoes) if skirt else legs(trousers, shoes)
    return (behind + lower + torso(shirt) + head(skin, hair, style, mouth) + hat
            + arm(left, shirt, face, bare_from=bare) + arm(right, shirt, face, bare_from=bare) + front)


def pushing_arms(dx=0):
    return dict(left=[(70, 214), (110 + dx, 280), (170 + dx, 300)], right=[(170, 214), (210 + dx, 270), (240 + dx, 300)])


# Department store -------------------------------------------------------------------------

def man_at_mirror():
    """A man looking at himself in a tall mirror."""
    mirror = ('<rect x="250" y="40" width="200" height="560" rx="20" fill="#b0763c"/>'
              '<rect x="270" y="60" width="160" height="520" rx="10" fill="#d8eef8"/>'
              '<path d="M290 120 L340 80 M300 200 L380 120" stroke="#ffffff" stroke-width="10"/>')
    reflection = at(300, '<g transform="scale(0.42 0.8)" opacity="0.55">' + person(
        shirt="#3f6a4a", trousers="#2d2a2e", left=[(70, 214), (40, 150), (80, 100)]) + '</g>', 90)
    body = person(shirt="#3f6a4a", trousers="#2d2a2e", left=DOWN_L,
                  right=[(170, 214), (200, 150), (168, 104)])
    return svg(460, mirror + reflection + body)


def couple_price_tag():
    """A woman and a man looking at the big price tag of a coat on a stand."""
    stand = (f'<path d="M440 600 V80 M380 600 H500 M420 80 H470" stroke="{INK}" stroke-width="10"/>'
             '<path d="M380 110 Q440 90 500 110 L520 360 H360 Z" fill="#c0504d"/><path d="M440 100 V360" stroke-width="3"/>'
             '<path d="M380 220 L330 250" stroke-width="3"/><path d="M270 230 H340 V300 H270 Z" fill="#fff6c8"/>'
             '<text x="305" y="275" font-size="34" text-anchor="middle" fill="#3a2a20" stroke="none" font-family="Andika" font-weight="bold">49 €</text>')
    woman = person(skin="tan", hair="#3a2a20", style="long", shirt="#8a5ab0", skirt="#2f4f8a",
                   right=[(170, 214), (220, 240), (266, 262)])
    man = person(skin="medium", hair="#d8a64a", style="short", shirt="#e0a030", trousers="#4d79b8",
                 right=[(170, 214), (200, 270), (220, 250)])
    return svg(540, at(-30, man, 0) + at(110, woman) + stand)


def escalator_riders():
    """Two people standing one step above the other, each with a hand on the rail."""
    a = person(skin="light", hair="#d8a64a", style="long", shirt="#3a9a8a", skirt="#6b4a32",
               left=[(70, 214), (40, 260), (20, 300)])
    b = person(skin="dark", hair="#2a1a10", style="curly", shirt="#f2c230", trousers="#4d79b8",
               left=[(70, 214), (40, 260), (20, 300)])
    return svg(480, at(20, a, 0) + at(220, b, 140), height=760)


# Station -------------------------------------------------------------------------------

def conductor():
    """A conductor in a dark blue uniform and cap with a ticket punch."""
    cap = ('<path d="M68 74 Q70 28 120 28 Q170 28 172 74 Z" fill="#2f3f6a"/><path d="M60 74 H180 L170 88 H70 Z" fill="#1f2a4a"/>'
           '<rect x="108" y="40" width="24" height="16" fill="#e8c060"/>')
    return svg(240, person(shirt="#2f3f6a", trousers="#2f3f6a", hat=cap,
                           right=[(170, 214), (200, 270), (196, 220)],
                           front='<rect x="184" y="186" width="30" height="40" rx="6" fill="#9aa4ac"/>'))


def porter_with_case():
    """A porter in a red cap carrying a heavy suitcase."""
    cap = '<path d="M68 74 Q70 30 120 30 Q170 30 172 74 Z" fill="#c0504d"/><path d="M62 74 H178 L170 86 H70 Z" fill="#9a3a3a"/>'
    case = ('<rect x="160" y="330" width="150" height="110" rx="14" fill="#8a5a3a"/>'
            '<path d="M210 330 Q210 306 235 306 Q260 306 260 330" fill="none" stroke-width="8"/>'
            '<path d="M160 370 H310" stroke-width="4"/>')
    return svg(320, person(shirt="#5a6a7a", trousers="#3a3a4a", hat=cap, right=[(170, 214), (200, 270), (234, 310)],
                           front=case))


def man_pushing_wheelchair():
    """A man pushing a woman in a wheelchair."""
    chair = (f'<circle cx="330" cy="520" r="80" fill="none" stroke="{INK}" stroke-width="16"/>'
             f'<circle cx="330" cy="520" r="80" fill="none" stroke="#9aa4ac" stroke-width="10"/>'
             '<circle cx="460" cy="580" r="22" fill="#3a3a3a"/>'
             '<path d="M260 300 V470 H440 L460 560" fill="none" stroke="#9aa4ac" stroke-width="14"/>'
             '<path d="M250 300 H280" stroke="#3a3a3a" stroke-width="16"/>')
    rider = ('<g transform="translate(270 120) scale(0.85)">'
             + torso("#d9609a") + head("light", "#cfcfcf", "bun")
             + '<path d="M80 330 H230 V520 H200 V370 H80 Z" fill="#4d79b8"/>'
             + arm([(70, 214), (90, 300), (150, 320)], "#d9609a", SKIN["light"][0])
             + arm([(170, 214), (200, 290), (240, 320)], "#d9609a", SKIN["light"][0]) + '</g>')
    man = person(skin="medium", shirt="#3f7a4a", trousers="#3f4a5a", left=[(70, 214), (130, 270), (262, 300)],
                 right=[(170, 214), (210, 270), (262, 304)])
    return svg(520, man + chair + rider)


def traveller(backpack=False, case=False, waving=False, skin="light", hair="#6b4a32", style="short",
              shirt="#4d79b8", trousers="#3f4a5a", skirt=None):
    """A traveller standing with a backpack or a suitcase, waving if arriving or leaving."""
    behind = ('<path d="M50 200 Q40 190 60 180 H180 Q200 190 190 200 L196 400 H44 Z" fill="#3f7a4a"/>'
              if backpack else "")
    front = ('<rect x="170" y="400" width="110" height="200" rx="14" fill="#2f4f8a"/>'
             '<path d="M200 400 V350 H250 V400" fill="none" stroke-width="8"/>' if case else "")
    right = [(170, 214), (200, 130), (214, 70)] if waving else (
        [(170, 214), (200, 290), (212, 350)] if case else DOWN_R)
    straps = ('<path d="M80 196 L92 330 M160 196 L148 330" stroke="#2a5a34" stroke-width="12"/>' if backpack else "")
    return person(skin=skin, hair=hair, style=style, shirt=shirt, trousers=trousers, skirt=skirt,
                  right=right, behind=behind, front=straps + front)


def man_with_ticket():
    """A man holding up the ticket he has just bought."""
    ticket = ('<rect x="196" y="80" width="90" height="56" rx="6" fill="#fff6c8" transform="rotate(-12 240 108)"/>'
              '<path d="M210 100 H270 M210 116 H250" stroke-width="3" transform="rotate(-12 240 108)"/>')
    return svg(300, person(skin="tan", shirt="#c0504d", trousers="#4d4a5a", right=[(170, 214), (200, 160), (210, 116)],
                           front=ticket))


def man_buying_paper():
    """A man taking a newspaper from the kiosk counter."""
    paper = ('<path d="M190 250 L270 236 L278 300 L198 314 Z" fill="#f4f4f4"/>'
             '<path d="M204 262 L262 252 M206 278 L264 268 M208 294 L250 286" stroke-width="3"/>')
    return svg(290, person(skin="light", hair="#9a9a9a", style="bald", shirt="#6a8a3a", trousers="#4d4a3a",
                           right=[(170, 214), (200, 270), (214, 262)], front=paper))


# Farm ----------------------------------------------------------------------------------

def woman_feeding_hens():
    """A woman scattering grain from a bowl."""
    grains = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#e0b040" stroke="none"/>'
                     for x, y in [(230, 380), (250, 420), (236, 460), (262, 500), (244, 540), (274, 450), (284, 520)])
    bowl = '<path d="M20 300 Q60 346 110 300 Z" fill="#c98a3c"/>'
    return svg(300, person(skin="light", hair="#c06a30", style="long", shirt="#e07a30", skirt="#4d79b8",
                           left=[(70, 214), (56, 280), (64, 300)], right=[(170, 214), (210, 280), (232, 330)],
                           front=bowl + grains))


def woman_collecting_eggs():
    """A woman carrying a basket of eggs."""
    basket = ('<path d="M150 330 H290 L274 420 H166 Z" fill="#c98a3c"/><path d="M160 330 Q220 250 280 330" fill="none" stroke-width="8"/>'
              + "".join(f'<ellipse cx="{x}" cy="322" rx="18" ry="24" fill="#fbf4e4"/>' for x in (188, 222, 256)))
    return svg(300, person(skin="medium", hair="#3a2a20", style="bun", shirt="#d9609a", skirt="#3f7a4a",
                           right=[(170, 214), (196, 290), (190, 340)], front=basket))


def farmer_milking():
    """A farmer sitting on a stool milking into a pail."""
    face = SKIN["tan"][0]
    body = ('<path d="M70 400 H170 L196 500 V596 H170 V520 H110 L100 596 H74 L80 500 Z" fill="#4d79b8"/>'
            '<rect x="60" y="510" width="150" height="24" fill="#b0763c"/><path d="M80 534 V600 M190 534 V600" stroke-width="14"/>'
            + '<g transform="translate(0 150)">' + torso("#c0504d") + head("tan", "#6b4a32", "short") + '</g>'
            + '<path d="M230 480 H310 L300 600 H240 Z" fill="#c9d2da"/><path d="M230 480 H310" stroke-width="6"/>'
            + arm([(170, 364), (220, 420), (260, 440)], "#c0504d", face, bare_from=2)
            + arm([(70, 364), (120, 440), (240, 450)], "#c0504d", face, bare_from=2))
    return svg(320, body)


# Restaurant ----------------------------------------------------------------------------

def diner(skin, hair, style, shirt, holding="", right=None, mouth="smile"):
    """A person seen from the waist up behind a table (height 360)."""
    face = SKIN[skin][0]
    r_arm = right or [(170, 214), (200, 280), (190, 330)]
    return svg(320, torso(shirt) + head(skin, hair, style, mouth)
               + arm([(70, 214), (50, 280), (70, 330)], shirt, face) + arm(r_arm, shirt, face) + holding, height=360)


def hungry_man():
    """A man holding his empty stomach, mouth open."""
    return svg(240, person(skin="light", hair="#6b4a32", shirt="#4d79b8", trousers="#3f4a5a", mouth="open",
                           left=[(70, 214), (80, 290), (110, 300)], right=[(170, 214), (160, 290), (130, 300)]))


def thirsty_man():
    """A man with his hand at his dry throat, mouth open."""
    return svg(240, person(skin="tan", hair="#2a1a10", shirt="#e07a30", trousers="#4d4a5a", mouth="open",
                           right=[(170, 214), (180, 240), (134, 200)]))


def woman_eating_sandwich():
    """A woman biting into a sandwich."""
    bread = ('<path d="M120 118 L196 96 L206 150 L130 170 Z" fill="#e0a050"/>'
             '<path d="M124 134 L200 112 L204 130 L128 152 Z" fill="#8ac040"/>')
    return svg(240, person(skin="light", hair="#c06a30", style="long", shirt="#3a9a8a", skirt="#6b4a32",
                           right=[(170, 214), (210, 200), (190, 150)], front=bread))


def man_drinking():
    """A man lifting a beer mug to his mouth."""
    mug = ('<rect x="128" y="96" width="60" height="80" rx="8" fill="#f2c230"/><rect x="128" y="88" width="60" height="20" rx="8" fill="#ffffff"/>'
           '<path d="M188 112 Q212 116 208 140 Q204 160 188 158" fill="none" stroke-width="8"/>')
    return svg(240, person(skin="medium", hair="#6b4a32", shirt="#c0504d", trousers="#3f4a5a",
                           right=[(170, 214), (214, 200), (196, 150)], front=mug))


def drunk_man():
    """A man swaying with red cheeks and a mug in his hand."""
    mug = ('<rect x="166" y="340" width="54" height="72" rx="8" fill="#f2c230"/><rect x="166" y="332" width="54" height="18" rx="8" fill="#ffffff"/>')
    nose = '<circle cx="120" cy="116" r="10" fill="#e04a4a" stroke="none"/>'
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#dff0fa"/>' for x, y, r in [(190, 60, 12), (214, 30, 9), (232, 6, 6)])
    body = person(skin="light", hair="#9a9a9a", style="bald", shirt="#6a8a3a", trousers="#4d4a3a", mouth="open",
                  left=[(70, 214), (30, 250), (10, 220)], right=[(170, 214), (196, 290), (190, 350)], front=mug)
    return svg(260, f'<g transform="rotate(10 120 600)">{body}{nose}</g>{bubbles}', height=640)


def full_man():
    """A man leaning back behind the table, his hands on his round belly."""
    face = SKIN["medium"][0]
    belly = '<ellipse cx="120" cy="300" rx="74" ry="60" fill="#4d79b8"/>'
    return svg(320, torso("#4d79b8") + belly + head("medium", "#3a2a20", "short", "smile")
               + arm([(70, 214), (70, 290), (110, 300)], "#4d79b8", face)
               + arm([(170, 214), (170, 290), (130, 300)], "#4d79b8", face), height=360)


def chatting_pair():
    """Two neighbours standing face to face, talking with their hands."""
    a = person(skin="light", hair="#9a9a9a", style="bun", shirt="#8a5ab0", skirt="#4d4a5a",
               right=[(170, 214), (206, 250), (220, 200)], mouth="open")
    b = person(skin="dark", hair="#2a1a10", style="short", shirt="#e0a030", trousers="#3f4a5a",
               left=[(70, 214), (34, 250), (20, 200)])
    return svg(500, a + at(260, b))


def woman_with_bags():
    """A woman carrying a full shopping bag in each hand."""
    def bag(x, colour):
        return (f'<path d="M{x} 330 H{x + 90} L{x + 100} 450 H{x - 10} Z" fill="{colour}"/>'
                f'<path d="M{x + 20} 330 Q{x + 45} 290 {x + 70} 330" fill="none" stroke-width="6"/>'
                f'<circle cx="{x + 25}" cy="322" r="16" fill="#e04a4a"/><path d="M{x + 60} 330 L{x + 70} 296" stroke="#6aa845" stroke-width="10"/>')
    return svg(320, at(40, person(skin="tan", hair="#3a2a20", style="long", shirt="#c0504d", skirt="#2f4f8a",
                                   left=[(70, 214), (40, 280), (40, 330)], right=[(170, 214), (200, 280), (200, 330)],
                                   front=bag(-5, "#f2c230") + bag(156, "#6ab0e0"))))


def woman_with_pram():
    """A woman pushing a pram."""
    pram = (f'<path d="M300 330 H520 Q520 470 410 470 Q300 470 300 330 Z" fill="#3a84c0"/>'
            f'<path d="M300 330 Q300 250 380 240 L400 330 Z" fill="#2f6aa0"/>'
            f'<path d="M300 340 L250 290 L214 296" fill="none" stroke="{INK}" stroke-width="10"/>'
            f'<circle cx="340" cy="540" r="46" fill="#4a4a4a"/><circle cx="480" cy="540" r="46" fill="#4a4a4a"/>'
            f'<path d="M340 470 V520 M480 470 V520" stroke-width="8"/>')
    return svg(540, person(skin="light", hair="#d8a64a", style="long", shirt="#3a9a8a", trousers="#3f4a5a",
                           right=[(170, 214), (200, 270), (216, 296)]) + pram)


# Directions -------------------------------------------------------------------------------

def man_holding_ladder():
    """A man at the foot of a ladder that leans up to his right, both hands on its near rail."""
    return svg(270, person(skin="light", hair="#6d4c41", style="short", shirt="#1fb59a",
                           trousers="#7d7d7d", shoes="#3b5ba5",
                           left=[(70, 214), (130, 292), (240, 300)],
                           right=[(170, 214), (222, 246), (252, 205)], bare=2))


DRAWINGS = {
    "town-chatting-pair": chatting_pair,
    "town-woman-bags": woman_with_bags,
    "town-woman-pram": woman_with_pram,
    "restaurant-hungry-man": hungry_man,
    "restaurant-thirsty-man": thirsty_man,
    "restaurant-woman-sandwich": woman_eating_sandwich,
    "restaurant-man-drinking": man_drinking,
    "restaurant-drunk-man": drunk_man,
    "restaurant-full-man": full_man,
    "restaurant-diner-man": lambda: diner("light", "#6b4a32", "short", "#3f7a4a", right=[(170, 214), (210, 270), (230, 320)]),
    "restaurant-diner-woman": lambda: diner("tan", "#3a2a20", "long", "#d9609a", right=[(170, 214), (210, 270), (230, 320)]),
    "restaurant-diner-girl": lambda: diner("light", "#d8a64a", "bun", "#f2c230", right=[(170, 214), (210, 270), (230, 320)]),
    "depstore-man-mirror": man_at_mirror,
    "depstore-couple-price-tag": couple_price_tag,
    "depstore-escalator-riders": escalator_riders,
    "station-conductor": conductor,
    "station-porter-case": porter_with_case,
    "station-wheelchair": man_pushing_wheelchair,
    "station-backpacker": lambda: svg(290, traveller(backpack=True, case=True, skin="medium", hair="#3a2a20",
                                                     shirt="#e07a30", trousers="#4d79b8")),
    "station-man-case": lambda: svg(300, traveller(case=True, skin="dark", shirt="#d08a2a", hair="#2a1a10")),
    "station-woman-case": lambda: svg(300, traveller(case=True, skin="tan", hair="#3a2a20", style="long",
                                                     shirt="#8a5ab0", skirt="#2f4f8a")),
    "station-waving-woman": lambda: svg(240, traveller(waving=True, skin="light", hair="#d8a64a", style="long",
                                                       shirt="#d9609a", skirt="#4d79b8")),
    "station-man-ticket": man_with_ticket,
    "station-waving-man": lambda: svg(240, traveller(waving=True, skin="tan", hair="#2a1a10", shirt="#3a84c0",
                                                     trousers="#6b4a32")),
    "station-clerk": lambda: diner("light", "#c06a30", "bun", "#2f3f6a"),
    "station-man-paper": man_buying_paper,
    "farm-woman-feeding": woman_feeding_hens,
    "farm-woman-eggs": woman_collecting_eggs,
    "farm-farmer-milking": farmer_milking,
    "going-man-holding-ladder": man_holding_ladder,
}

if __name__ == "__main__":
    write_drawings(DRAWINGS)
