#!/usr/bin/env python3
"""Draws the people of the Body sentence pictures as SVG files in assets/art/.

Tall and short, stout and slim people in whole figure, and head-and-shoulder portraits
for glasses, beard, moustache, curly and straight hair and a bald head. The body parts
are those of the job pages' people. Run it from the repository root:
python3 tools/art/body_people.py
"""
import pathlib

from job_people import INK, SKIN, arm, at, head, legs, svg, torso

BEARD = ('<path d="M72 104 Q70 178 120 182 Q170 178 168 104 Q160 124 150 130 Q136 120 120 122 '
         'Q104 120 90 130 Q80 124 72 104 Z" fill="{hair}"/>')
MOUSTACHE = ('<path d="M100 128 Q108 114 120 122 Q132 114 140 128 Q130 126 120 130 Q110 126 100 128 Z" '
             'fill="{hair}"/>')
GLASSES = ('<g fill="#dff1fb" fill-opacity="0.5" stroke="#2d2a2e" stroke-width="4.5">'
           '<circle cx="103" cy="104" r="15"/><circle cx="137" cy="104" r="15"/></g>'
           '<path d="M118 102 Q120 98 122 102 M88 102 L73 98 M152 102 L167 98" fill="none" '
           'stroke="#2d2a2e" stroke-width="4.5"/>')


CURLS = "".join(f'<circle cx="{x}" cy="{y}" r="17" fill="{{hair}}"/>' for x, y in
                [(66, 100), (62, 126), (64, 152), (72, 176), (174, 100), (178, 126), (176, 152),
                 (168, 176), (70, 74), (170, 74)])


def portrait(skin, hair, style, shirt, extra="", mouth="smile", behind=""):
    """Head and shoulders, large enough that glasses and beards read at once."""
    body = torso(shirt) + behind + head(skin, hair, style, mouth) + extra
    # The shirt is cut off at the picture's bottom edge, inside the drawing's box.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 180 240">\n'
            f'<clipPath id="box"><rect width="180" height="240"/></clipPath>\n'
            f'<g clip-path="url(#box)"><g transform="translate(-30 -14)" stroke="{INK}" stroke-linejoin="round" '
            f'stroke-linecap="round" stroke-width="3">\n{body}\n</g></g>\n</svg>\n')


def man(shirt="#4f86c6", trousers="#3f4a5a", hair="#5b3e2a", style="short"):
    skin = SKIN["light"][0]
    return svg(240, legs(trousers, "#3a2a20") + torso(shirt) + head("light", hair, style)
               + arm([(70, 214), (58, 290), (66, 336)], shirt, skin, bare_from=2)
               + arm([(170, 214), (182, 290), (174, 336)], shirt, skin, bare_from=2))


def woman(dress="#e85a8a", hair="#c9763c", style="long", skin_name="tan"):
    skin = SKIN[skin_name][0]
    lower = (f'<path d="M100 430 V584 M140 430 V584" stroke="{INK}" stroke-width="26"/>'
             f'<path d="M100 430 V584 M140 430 V584" stroke="{skin}" stroke-width="20"/>'
             '<path d="M82 580 H112 Q116 600 104 602 H84 Q74 600 82 580 Z" fill="#b0306a"/>'
             '<path d="M128 580 H158 Q166 600 156 602 H136 Q126 600 128 580 Z" fill="#b0306a"/>')
    frock = (f'<path d="M76 196 Q120 180 164 196 L170 250 L160 256 L176 440 H64 L80 256 L70 250 Z" '
             f'fill="{dress}"/>')
    return svg(240, lower + frock + head(skin_name, hair, style)
               + arm([(76, 212), (62, 290), (70, 336)], dress, skin, bare_from=2)
               + arm([(164, 212), (178, 290), (170, 336)], dress, skin, bare_from=2))


def stout_man():
    """A man with a round belly and wide trousers."""
    skin = SKIN["medium"][0]
    shirt = "#6aa84f"
    lower = ('<path d="M50 400 H118 V586 H60 Z" fill="#3f4a5a"/><path d="M122 400 H190 L180 586 H122 Z" fill="#3f4a5a"/>'
             '<path d="M54 580 H118 Q120 604 108 606 H62 Q48 604 54 580 Z" fill="#3a2a20"/>'
             '<path d="M122 580 H186 Q192 604 178 606 H132 Q120 604 122 580 Z" fill="#3a2a20"/>')
    belly = (f'<path d="M62 196 Q120 176 178 196 Q262 300 216 414 H24 Q-22 300 62 196 Z" fill="{shirt}"/>'
             '<path d="M120 200 V412" stroke-width="2"/><circle cx="120" cy="250" r="4" fill="#ffffff"/>'
             '<circle cx="120" cy="305" r="4" fill="#ffffff"/><circle cx="120" cy="360" r="4" fill="#ffffff"/>')
    body = (lower + belly + head("medium", "#2d2a2e", "short")
            + arm([(62, 214), (4, 300), (14, 360)], shirt, skin, bare_from=2)
            + arm([(178, 214), (236, 300), (226, 360)], shirt, skin, bare_from=2))
    return svg(300, at(30, body))


def slim_woman():
    """A slim woman in a narrow dress."""
    skin = SKIN["light"][0]
    lower = (f'<path d="M108 440 V584 M132 440 V584" stroke="{INK}" stroke-width="22"/>'
             f'<path d="M108 440 V584 M132 440 V584" stroke="{skin}" stroke-width="16"/>'
             '<path d="M92 580 H116 Q120 600 110 602 H94 Q86 600 92 580 Z" fill="#6b4a32"/>'
             '<path d="M124 580 H148 Q154 600 146 602 H130 Q122 600 124 580 Z" fill="#6b4a32"/>')
    frock = '<path d="M92 196 Q120 184 148 196 L150 300 L156 450 H84 L90 300 Z" fill="#8a6cc0"/>'
    return svg(240, lower + frock + head("light", "#f2d16b", "long")
               + arm([(92, 210), (84, 290), (88, 340)], skin, skin)
               + arm([(148, 210), (156, 290), (152, 340)], skin, skin))


DRAWINGS = {
    "body-tall-man": lambda: man(),
    "body-short-woman": lambda: woman(),
    "body-stout-man": stout_man,
    "body-slim-woman": slim_woman,
    "body-man-glasses": lambda: portrait("light", "#5b3e2a", "short", "#4f86c6", GLASSES),
    "body-man-beard": lambda: portrait("light", "#8a4b2a", "short", "#6aa84f",
                                       BEARD.format(hair="#8a4b2a") + MOUSTACHE.format(hair="#8a4b2a")),
    "body-man-moustache": lambda: portrait("tan", "#2d2a2e", "short", "#e0a030",
                                           MOUSTACHE.format(hair="#2d2a2e")),
    "body-woman-curly": lambda: portrait("dark", "#2d2a2e", "curly", "#e85a8a",
                                         behind=CURLS.format(hair="#2d2a2e")),
    "body-woman-straight": lambda: portrait("light", "#f2d16b", "long", "#8a6cc0"),
    "body-man-bald": lambda: portrait("light", "#9a8070", "none", "#d8343f"),
}

if __name__ == "__main__":
    out = pathlib.Path("assets/art")
    for name, draw in DRAWINGS.items():
        (out / f"{name}.svg").write_text(draw())
        print(out / f"{name}.svg")
