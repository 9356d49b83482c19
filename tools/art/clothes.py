#!/usr/bin/env python3
"""Draws the clothes of the clothes shop that the emoji set lacks (laid out flat,
front view, tops with a hanger hook) and the people of its sentence pictures:
SVG files in assets/art/.

Run it from the repository root: python3 tools/art/clothes.py
"""

from drawing import INK, outlined, svg as drawing, write_all
from job_people import SKIN, arm, head, legs, svg as person_svg


def svg(width, height, body):
    return drawing(width, height, body, stroke_width=3)


HANGER = ('<path d="M100 22 Q100 6 110 6 Q120 6 118 16" fill="none" stroke-width="4"/>'
          '<path d="M100 22 L46 44 M100 22 L154 44" fill="none" stroke="#8a6a3a" stroke-width="6"/>')


def stripes_clip(ident, shape, base, stripe, vertical=False, step=22):
    rows = "".join((f'<path d="M{x} 0 V300" stroke="{stripe}" stroke-width="9"/>' if vertical else
                    f'<path d="M0 {x} H300" stroke="{stripe}" stroke-width="9"/>') for x in range(10, 300, step))
    return (f'<clipPath id="{ident}"><path d="{shape}"/></clipPath><path d="{shape}" fill="{base}"/>'
            f'<g clip-path="url(#{ident})" stroke="none">{rows}</g><path d="{shape}" fill="none"/>')


def top_shape(length=180, sleeve=150, width=46):
    """A garment's body and sleeves as one outline: shoulders at y 36, hem at length."""
    l, r = 100 - width, 100 + width
    return (f"M84 32 L{l} 44 L{l - 30} {sleeve} L{l - 8} {sleeve + 8} L{l + 4} 96 L{l + 4} {length} "
            f"H{r - 4} L{r - 4} 96 L{r + 8} {sleeve + 8} L{r + 30} {sleeve} L{r} 44 L116 32 Q100 46 84 32 Z")


def top(fill, length=180, sleeve=150, extra="", width=46, ident=None, stripe=None):
    shape = top_shape(length, sleeve, width)
    body = stripes_clip(ident, shape, fill, stripe, vertical=True) if stripe else f'<path d="{shape}" fill="{fill}"/>'
    return svg(200, max(length, sleeve) + 14, HANGER + body + extra)


def shirt():
    return top("#ffffff", 176, 150, '<path d="M84 32 L94 54 L100 40 L106 54 L116 32" fill="#eef2f6"/>'
               '<path d="M100 44 V176" fill="none"/>' + "".join(f'<circle cx="106" cy="{y}" r="3" fill="#c9ced3"/>' for y in range(70, 170, 24))
               + '<path d="M130 70 H146 V86 H130 Z" fill="none" stroke-width="2"/>')


def jacket():
    return top("#8a6a4a", 170, 150, '<path d="M84 32 L96 84 L100 170 M116 32 L104 84 L100 170" fill="none"/>'
               '<path d="M84 32 L74 60 L96 84 M116 32 L126 60 L104 84" fill="#9d7c5a"/>'
               '<path d="M64 130 H88 M112 130 H136" stroke-width="4"/><circle cx="104" cy="110" r="4" fill="#5a4030"/><circle cx="104" cy="140" r="4" fill="#5a4030"/>')


def anorak():
    hood = '<path d="M78 40 Q70 4 100 2 Q130 4 122 40 Q100 26 78 40 Z" fill="#3aa06a"/><path d="M84 36 Q100 20 116 36" fill="#2d7a50"/>'
    return top("#3aa06a", 176, 152, hood + '<path d="M100 40 V176" stroke-width="4"/><path d="M100 40 V176" stroke="#c9ced3" stroke-width="2" stroke-dasharray="4 4"/>'
               '<path d="M60 110 H86 V136 H60 Z M114 110 H140 V136 H114 Z" fill="#2d8a58"/><path d="M56 164 H144" stroke="#2d7a50" stroke-width="6"/>')


def cardigan():
    return top("#e0a64a", 170, 150, '<path d="M84 32 L100 100 L116 32" fill="#ffffff"/><path d="M100 100 V170" fill="none"/>'
               + "".join(f'<circle cx="104" cy="{y}" r="4" fill="#8a5a20"/>' for y in (110, 132, 154))
               + '<path d="M54 160 H146 M26 140 L46 148 M174 140 L154 148" stroke="#c08a3a" stroke-width="6"/>')


def jumper():
    return top("#4a7fd0", 168, 150, '<path d="M84 32 Q100 52 116 32" fill="none" stroke="#3a68b0" stroke-width="8"/>'
               '<path d="M56 156 H144 M28 138 L48 146 M172 138 L152 146" stroke="#3a68b0" stroke-width="8"/>'
               '<path d="M70 90 L80 100 L90 90 L100 100 L110 90 L120 100 L130 90" fill="none" stroke="#ffffff" stroke-width="4"/>')


def waistcoat():
    shape = "M80 34 L60 44 L58 96 L60 160 L96 170 L100 110 L104 170 L140 160 L142 96 L140 44 L120 34 L100 96 Z"
    return svg(200, 184, HANGER + f'<path d="{shape}" fill="#6a4a8a"/>'
               + "".join(f'<circle cx="106" cy="{y}" r="3.5" fill="#f0d070"/>' for y in (116, 136, 156))
               + '<path d="M70 120 H88 M112 120 H130" stroke-width="3"/>')


def bathrobe():
    shape = top_shape(230, 150, 50)
    return svg(200, 244, HANGER.replace("M100 22 L46 44 M100 22 L154 44", "M100 22 L44 44 M100 22 L156 44")
               + f'<path d="{shape}" fill="#8fc8e8"/>'
               '<path d="M84 32 L70 120 L100 180 M116 32 L124 100" fill="none" stroke-width="4"/>'
               '<path d="M84 32 Q70 80 100 130 Q120 80 116 32" fill="#b7dcf0"/>'
               '<path d="M54 128 H146" stroke="#5a9ac8" stroke-width="10"/><path d="M96 130 L84 168 M104 130 L114 170" stroke="#5a9ac8" stroke-width="8"/>')


def nightdress():
    shape = ("M84 32 L58 44 L40 84 L58 92 L66 80 L44 226 H156 L134 80 L142 92 L160 84 L142 44 L116 32 Q100 50 84 32 Z")
    lace = "".join(f'<circle cx="{x}" cy="226" r="6" fill="#ffffff"/>' for x in range(50, 156, 12))
    return svg(200, 240, HANGER + lace + f'<path d="{shape}" fill="#f6c8dc"/>'
               '<path d="M86 40 Q100 56 114 40" fill="none" stroke="#e48ab0" stroke-width="3"/>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" stroke="none"/>' for x, y in
                         [(80, 120), (120, 110), (100, 160), (70, 190), (130, 196), (96, 90)]))


def dress2():
    shape = "M84 32 L70 40 L74 100 L36 222 H164 L126 100 L130 40 L116 32 Q100 52 84 32 Z"
    return svg(200, 236, HANGER + f'<path d="{shape}" fill="#2fa89a"/>'
               '<path d="M74 100 Q100 110 126 100" fill="none" stroke="#ffffff" stroke-width="6"/>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffd54a" stroke="none"/>' for x, y in
                         [(70, 150), (110, 140), (90, 190), (130, 190), (60, 200), (140, 160), (96, 60)]))


def pyjamas():
    top_part = top_shape(150, 124, 40).replace("M84", "M84", 1)
    trousers = "M112 120 H186 L194 236 H156 L150 150 L146 236 H106 Z"
    return svg(200, 244, stripes_clip("pjt", trousers, "#cfe4f7", "#4a7fd0", vertical=True, step=16)
               + f'<g transform="translate(-10 0) scale(0.8 1)">{stripes_clip("pjs", top_part, "#cfe4f7", "#4a7fd0", vertical=True, step=16)}</g>'
               '<path d="M72 34 L80 60 L88 34" fill="none" stroke="#4a7fd0" stroke-width="3"/>')


def apron():
    shape = "M72 40 H128 V90 Q150 92 154 110 L150 220 H50 L46 110 Q50 92 72 90 Z"
    return svg(200, 232, '<path d="M72 40 Q100 0 128 40" fill="none" stroke="#e2574c" stroke-width="6"/>'
               '<path d="M46 104 Q20 110 14 140 M154 104 Q180 110 186 140" fill="none" stroke="#e2574c" stroke-width="6"/>'
               f'<path d="{shape}" fill="#fbeee0"/>'
               '<path d="M76 140 H124 V180 H76 Z" fill="#f6d8c0"/><path d="M100 140 V180" fill="none"/>'
               '<path d="M50 210 H150" stroke="#e2574c" stroke-width="8"/>')


def skirt():
    return svg(200, 200, '<path d="M62 20 H138 L176 178 Q100 194 24 178 Z" fill="#d8436a"/>'
               '<rect x="60" y="16" width="80" height="16" rx="4" fill="#b0304f"/>'
               '<path d="M80 32 L66 182 M100 32 V188 M120 32 L134 182" fill="none" stroke="#b0304f" stroke-width="3"/>')


def trousers(fill="#6b7a8a", seam="#56636f", width=200, height=240):
    return svg(width, height, f'<path d="M56 18 H144 L156 230 H108 L100 84 L92 230 H44 Z" fill="{fill}"/>'
               f'<rect x="54" y="14" width="92" height="18" rx="3" fill="{seam}"/>'
               f'<path d="M100 32 V70 M72 40 Q80 60 70 70 M128 40 Q120 60 130 70" fill="none" stroke="{seam}" stroke-width="3"/>')


def tights():
    """Tights laid flat: a waistband and two slim legs with the feet turned out."""
    return svg(200, 250, '<path d="M62 16 H138 L132 120 L128 206 L150 222 Q160 236 144 238 H110 L106 120 H94 L90 238 H56 Q40 236 50 222 L72 206 L68 120 Z" fill="#c0405a"/>'
               '<rect x="60" y="12" width="80" height="16" rx="4" fill="#a03048"/>'
               '<path d="M100 30 V110" fill="none" stroke="#a03048" stroke-width="3"/>')


def belt():
    return svg(240, 80, '<path d="M10 30 H230 V50 H10 Z" fill="#7a4a2a"/>'
               + "".join(f'<circle cx="{x}" cy="40" r="3" fill="#3a2a20" stroke="none"/>' for x in range(130, 220, 20))
               + '<rect x="40" y="22" width="40" height="36" rx="6" fill="none" stroke="#e0b040" stroke-width="7"/>'
               '<path d="M60 40 H86" stroke="#e0b040" stroke-width="5"/>')


def bow_tie():
    return svg(160, 90, '<path d="M80 45 L14 12 Q4 45 14 78 Z M80 45 L146 12 Q156 45 146 78 Z" fill="#d8343f"/>'
               '<rect x="66" y="30" width="28" height="30" rx="8" fill="#b02a34"/>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" stroke="none"/>' for x, y in [(30, 32), (40, 58), (120, 32), (130, 58), (46, 40), (114, 44)]))


def tie():
    """A long tie with white spots."""
    return svg(80, 240, '<path d="M28 8 H52 L58 36 H22 Z" fill="#1f5fb0"/>'
               '<path d="M24 36 H56 L70 200 L40 234 L10 200 Z" fill="#1f5fb0"/>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" stroke="none"/>' for x, y in
                         [(40, 22), (32, 60), (50, 84), (28, 112), (48, 136), (24, 170), (46, 180), (60, 200), (36, 210)]))


def woolly_hat():
    return svg(160, 150, '<circle cx="80" cy="24" r="20" fill="#ffffff"/>'
               '<path d="M24 110 Q20 36 80 38 Q140 36 136 110 Z" fill="#d8343f"/>'
               '<path d="M50 50 V110 M80 40 V110 M110 50 V110" fill="none" stroke="#b02a34" stroke-width="4"/>'
               '<rect x="16" y="104" width="128" height="36" rx="10" fill="#f0f0ea"/>'
               '<path d="M30 112 V134 M46 112 V134 M62 112 V134 M78 112 V134 M94 112 V134 M110 112 V134 M126 112 V134" stroke="#d8d8d0" stroke-width="3"/>')


def scarf():
    """A long striped scarf with fringes, folded over."""
    shape = "M40 20 H120 V60 H90 V220 H50 V60 H40 Z"
    fringe = "".join(f'<path d="M{x} 220 V238" stroke-width="3"/>' for x in range(54, 90, 8))
    return svg(160, 244, fringe + stripes_clip("scarf", shape, "#ffffff", "#d8343f", step=26)
               + '<path d="M120 20 L132 40 V130 H104 V60 Z" fill="#d8343f"/><path d="M104 130 H132 M108 130 V146 M116 130 V146 M124 130 V146" stroke-width="3"/>')


def bra():
    return svg(200, 110, '<path d="M20 30 Q30 100 96 70 Q80 20 40 20 Z M180 30 Q170 100 104 70 Q120 20 160 20 Z" fill="#f6a8c0"/>'
               '<path d="M96 70 H104 M20 36 Q6 60 10 80 M180 36 Q194 60 190 80" fill="none" stroke-width="5"/>'
               '<path d="M40 20 L56 4 M160 20 L144 4" stroke="#e48aa8" stroke-width="5"/>')


def slippers():
    one = ('<path d="M10 90 Q8 60 40 56 H110 Q150 60 148 90 Q140 104 110 104 H30 Q10 104 10 90 Z" fill="#8a5a9a"/>'
           '<path d="M70 56 Q100 36 140 70 Q148 86 146 92 Q110 80 70 84 Z" fill="#b77ac8"/>'
           '<path d="M84 60 Q110 50 132 70" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="2 10"/>')
    return svg(320, 110, one + f'<g transform="translate(160 0)">{one}</g>')


def suit():
    jacket_shape = top_shape(150, 140, 46)
    return svg(200, 250, HANGER + '<path d="M62 130 H138 L146 240 H106 L100 170 L94 240 H54 Z" fill="#3b4a66"/>'
               f'<path d="{jacket_shape}" fill="#3b4a66"/>'
               '<path d="M84 32 L100 96 L116 32 Z" fill="#ffffff"/><path d="M96 40 H104 L106 90 L100 98 L94 90 Z" fill="#d8343f"/>'
               '<path d="M84 32 L72 60 L100 104 M116 32 L128 60 L100 104" fill="#4a5a78"/>'
               '<path d="M100 104 V150" fill="none"/><circle cx="104" cy="124" r="4" fill="#2d3448"/>')


def woman_long_skirt():
    """A woman in a blouse and a long skirt reaching to her ankles."""
    skin = SKIN["light"][0]
    body = ('<path d="M100 560 L98 596 H80 Q70 604 76 606 H118 L114 560 Z M126 560 L126 596 H144 Q160 604 150 606 H118 Z" fill="#5a3a2a"/>'
            '<path d="M76 320 H164 L200 580 Q120 600 40 580 Z" fill="#4a6fc0"/>'
            '<path d="M100 330 L80 580 M120 330 V590 M140 330 L160 580" fill="none" stroke="#3a5aa0" stroke-width="3"/>'
            '<path d="M68 196 Q120 176 172 196 L184 250 L170 256 L166 330 H74 L70 256 L56 250 Z" fill="#f6f2ec"/>'
            + head("light", "#8a4a2a", "long")
            + arm([(72, 210), (56, 280), (70, 330)], "#f6f2ec", skin)
            + arm([(168, 210), (184, 280), (170, 330)], "#f6f2ec", skin))
    return person_svg(240, body)


def man_dressing():
    """A man in his vest and pants pulling his trousers up; a jumper waits on the chair."""
    skin, _ = SKIN["medium"]
    body = ('<path d="M82 380 L80 586 H118 V380 Z M122 380 V586 H160 L158 380 Z" fill="' + skin + '"/>'
            '<path d="M72 580 H120 Q122 604 110 606 H76 Q66 604 72 580 Z M120 580 H168 Q174 604 164 606 H130 Q118 604 120 580 Z" fill="#f6f2ec"/>'
            '<path d="M72 330 H168 L166 380 H124 L120 360 L116 380 H74 Z" fill="#ffffff"/>'
            '<path d="M66 430 H174 L170 590 H126 L122 470 L118 590 H70 Z" fill="#3b4a66"/>'
            '<rect x="64" y="428" width="112" height="16" fill="#2d3448"/>'
            '<path d="M76 196 Q120 182 164 196 L166 340 H74 Z" fill="#ffffff"/>'
            '<path d="M96 196 Q120 230 144 196" fill="none"/>'
            + head("medium", "#3a2a20", "short")
            + arm([(78, 206), (48, 330), (70, 432)], skin, skin)
            + arm([(162, 206), (192, 330), (170, 432)], skin, skin))
    chair = (outlined("M250 600 V470 M340 600 V470 M250 470 H340 M340 470 V330", "#b98b5e", 8)
             + '<path d="M250 470 L256 420 Q296 400 336 420 L340 470 Z" fill="#4a7fd0"/>'
             '<path d="M256 420 L236 470 M336 420 L350 470" stroke="#4a7fd0" stroke-width="18"/>')
    return person_svg(370, body + chair)


def man_undressing():
    """A man pulling his jumper off over his head, arms up; his shirt lies on the floor."""
    skin, _ = SKIN["medium"]
    body = (legs("#3b4a66", "#5a3a2a")
            + '<path d="M76 196 Q120 182 164 196 L168 340 H72 Z" fill="#ffffff"/>'
            '<path d="M96 196 Q120 230 144 196" fill="none"/>'
            + head("medium", "#3a2a20", "short")
            + '<path d="M60 170 Q62 110 120 100 Q178 110 180 170 L170 200 Q120 180 70 200 Z" fill="#e2574c"/>'
            + arm([(80, 206), (60, 110), (90, 20)], "#e2574c", skin)
            + arm([(160, 206), (180, 110), (150, 20)], "#e2574c", skin)
            + '<path d="M70 150 Q120 60 170 150 Q150 40 120 36 Q90 40 70 150 Z" fill="#e2574c"/>'
            '<path d="M230 600 Q220 570 260 566 H330 Q360 570 350 600 Z" fill="#8fc8e8"/>'
            '<path d="M262 566 L280 584 L296 566" fill="none"/>')
    return person_svg(370, body)


def girl_socks():
    """A girl sitting on a stool with one foot lifted onto her other knee's height, pulling a sock
    over it; the other foot stands on the floor in its sock."""
    skin = SKIN["light"][0]
    body = ('<rect x="70" y="400" width="140" height="30" rx="8" fill="#b98b5e"/>'
            + outlined("M84 430 V600 M196 430 V600", "#b98b5e", 10)
            + outlined("M112 400 L112 586", skin, 28)
            + '<path d="M92 566 H128 V590 Q150 592 152 604 H92 Z" fill="#f6f2ec"/>'
            '<path d="M94 572 H128" stroke="#d8436a" stroke-width="6"/>'
            + '<path d="M88 330 H176 L186 410 H80 Z" fill="#d8436a"/>'
            + outlined("M150 396 L238 372 L252 450", skin, 28)
            + outlined("M252 450 L290 462", skin, 24)
            # The sock is on the toes and half the foot, its cuff still open at the heel.
            + '<path d="M262 440 L300 452 Q314 462 306 474 Q298 482 282 478 L256 470 Z" fill="#f6f2ec"/>'
            '<path d="M262 442 L258 470" stroke="#d8436a" stroke-width="6"/>'
            '<path d="M84 196 Q130 182 176 196 L184 340 H84 Z" fill="#ffd54a"/>'
            + head("light", "#b8622e", "long")
            + arm([(90, 210), (160, 312), (252, 438)], "#ffd54a", skin)
            + arm([(172, 210), (222, 300), (262, 458)], "#ffd54a", skin))
    return person_svg(320, body)


def boy_laces():
    """A boy sitting on the floor, legs stretched out, tying the laces of his trainer."""
    skin = SKIN["tan"][0]
    trouser = "#3b6fb0"
    body = (outlined("M120 470 H290 M130 500 H296", trouser, 40)
            + '<path d="M60 520 Q60 440 120 440 H150 L160 530 Z" fill="' + trouser + '"/>'
            '<path d="M296 526 L300 430 Q310 414 330 420 L360 490 Q376 524 350 530 Z" fill="#ffffff"/>'
            '<path d="M300 528 H352" stroke="#d8343f" stroke-width="8"/>'
            '<path d="M312 450 L336 444 M314 470 L340 462 M316 490 L346 480" stroke="#7a5c50" stroke-width="3"/>'
            '<path d="M318 440 Q296 410 318 404 Q330 410 318 440 Q344 414 352 428 Q340 440 318 440" fill="none" stroke="#d8343f" stroke-width="4"/>'
            '<path d="M66 262 Q120 244 170 262 L184 320 L176 450 H70 Z" fill="#5fae3c"/>'
            + f'<g transform="translate(0 90)">{head("tan", "#2d2a2e", "curly")}</g>'
            + arm([(160, 280), (240, 340), (310, 432)], "#5fae3c", skin)
            + arm([(80, 284), (200, 380), (300, 446)], "#5fae3c", skin))
    return person_svg(380, body)


def main():
    write_all({
        "clothes-shirt": shirt(),
        "clothes-jacket": jacket(),
        "clothes-anorak": anorak(),
        "clothes-cardigan": cardigan(),
        "clothes-jumper": jumper(),
        "clothes-waistcoat": waistcoat(),
        "clothes-bathrobe": bathrobe(),
        "clothes-nightdress": nightdress(),
        "clothes-dress": dress2(),
        "clothes-pyjamas": pyjamas(),
        "clothes-apron": apron(),
        "clothes-skirt": skirt(),
        "clothes-trousers": trousers(),
        "clothes-tights": tights(),
        "clothes-belt": belt(),
        "clothes-bow-tie": bow_tie(),
        "clothes-tie": tie(),
        "clothes-woolly-hat": woolly_hat(),
        "clothes-scarf": scarf(),
        "clothes-bra": bra(),
        "clothes-slippers": slippers(),
        "clothes-suit": suit(),
        "clothes-woman-long-skirt": woman_long_skirt(),
        "clothes-man-dressing": man_dressing(),
        "clothes-man-undressing": man_undressing(),
        "clothes-girl-socks": girl_socks(),
        "clothes-boy-laces": boy_laces(),
    })


if __name__ == "__main__":
    main()
