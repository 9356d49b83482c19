#!/usr/bin/env python3
"""Draws the zoo animals that the emoji set only has as faces (or not at all) as
whole animals, side view, standing on the bottom edge: SVG files in assets/art/.

Run it from the repository root: python3 tools/art/zoo_animals.py
"""

from drawing import INK, eye, svg, write_all


def bear(fur, dark=None, paler=None, snout="#d9b48a"):
    """A bear walking to the right on all fours. dark: legs, ears and eye patches
    (the panda); paler: the belly and muzzle."""
    legs = dark or fur
    s = (f'<path d="M58 120 L54 188 Q54 196 64 196 H80 Q88 196 86 186 L86 126 Z" fill="{legs}"/>'
         f'<path d="M150 122 L150 188 Q150 196 160 196 H176 Q184 196 182 186 L178 122 Z" fill="{legs}"/>'
         f'<path d="M30 110 Q22 56 90 50 H150 Q196 48 204 96 Q208 138 176 146 H64 Q32 146 30 110 Z" fill="{fur}"/>')
    if dark:  # the panda's black shoulders
        s += f'<path d="M150 52 Q184 56 190 96 Q180 124 150 136 Q136 96 150 52 Z" fill="{dark}"/>'
    s += (f'<path d="M76 126 L74 190 Q74 198 84 198 H102 Q110 198 108 188 L106 130 Z" fill="{legs}"/>'
          f'<path d="M166 124 L168 190 Q168 198 178 198 H196 Q204 198 202 188 L196 124 Z" fill="{legs}"/>'
          f'<circle cx="26" cy="100" r="9" fill="{fur}"/>'
          f'<circle cx="196" cy="52" r="13" fill="{dark or fur}"/>'
          f'<circle cx="232" cy="56" r="13" fill="{dark or fur}"/>'
          f'<path d="M184 84 Q176 46 214 44 Q250 44 252 76 L266 88 Q272 104 258 110 H224 Q190 112 184 84 Z" fill="{fur}"/>'
          f'<path d="M242 82 L266 88 Q272 104 258 110 H236 Q226 96 242 82 Z" fill="{paler or snout}"/>')
    if dark:
        s += f'<ellipse cx="226" cy="74" rx="11" ry="14" fill="{dark}" stroke="none" transform="rotate(-25 226 74)"/>'
    s += (eye(228, 72, 5) + f'<ellipse cx="266" cy="92" rx="7" ry="6" fill="#2d2a2e"/>'
          f'<path d="M260 104 Q252 110 244 104" fill="none" stroke-width="3"/>')
    return svg(276, 200, s)


def canine(fur, belly, tail_tip, ears_tip, tall_ears=22):
    """A wolf or a fox standing to the right, tail out behind."""
    s = (f'<path d="M8 70 Q6 120 40 112 Q62 106 70 92 L60 80 Q44 96 30 92 Q18 86 8 70 Z" fill="{fur}"/>'
         f'<path d="M8 70 Q12 96 28 100 Q20 84 8 70 Z" fill="{tail_tip}"/>'
         f'<path d="M74 108 L70 176 Q70 182 78 182 H90 L88 112 Z" fill="{fur}"/>'
         f'<path d="M160 108 L162 176 Q162 182 170 182 H182 L176 108 Z" fill="{fur}"/>'
         f'<path d="M60 96 Q58 66 100 64 H160 Q196 62 196 96 Q194 120 170 120 H86 Q60 120 60 96 Z" fill="{fur}"/>'
         f'<path d="M96 118 Q130 104 168 116 Z" fill="{belly}" stroke="none"/>'
         f'<path d="M92 110 L92 178 Q92 184 100 184 H114 L110 112 Z" fill="{fur}"/>'
         f'<path d="M176 108 L180 178 Q180 184 188 184 H200 L194 104 Z" fill="{fur}"/>'
         f'<path d="M170 96 Q168 58 190 44 L206 40 L230 58 L258 70 Q262 80 252 84 L224 88 Q206 100 196 104 Z" fill="{fur}"/>'
         f'<path d="M222 88 L252 84 Q260 82 258 74 L236 76 Q224 80 222 88 Z" fill="{belly}"/>'
         f'<path d="M190 46 L194 {40 - tall_ears} L212 44 Z" fill="{fur}"/>'
         f'<path d="M194 44 L195 {44 - tall_ears * 0.7} L206 44 Z" fill="{ears_tip}" stroke="none"/>'
         f'<ellipse cx="258" cy="72" rx="6" ry="5" fill="#2d2a2e"/>'
         + eye(216, 58, 4.5))
    return svg(266, 190, s)


def lion(roaring=False):
    """A lion standing to the right with a mane; roaring: mouth wide open."""
    fur, mane = "#e8b04a", "#b8672a"
    s = (f'<path d="M36 92 Q10 100 14 140 Q16 154 6 158" fill="none" stroke="{INK}" stroke-width="10"/>'
         f'<path d="M36 92 Q10 100 14 140 Q16 154 6 158" fill="none" stroke="{fur}" stroke-width="5"/>'
         f'<ellipse cx="6" cy="160" rx="9" ry="11" fill="{mane}"/>'
         f'<path d="M54 110 L50 186 Q50 194 60 194 H74 L76 116 Z" fill="#d89a3a"/>'
         f'<path d="M150 110 L152 186 Q152 194 162 194 H176 L172 110 Z" fill="#d89a3a"/>'
         f'<path d="M34 100 Q34 66 80 66 H160 Q198 66 198 102 Q196 130 170 130 H70 Q34 130 34 100 Z" fill="{fur}"/>'
         f'<path d="M74 118 L72 188 Q72 196 82 196 H98 L98 120 Z" fill="{fur}"/>'
         f'<path d="M168 116 L172 188 Q172 196 182 196 H198 L192 112 Z" fill="{fur}"/>'
         f'<path d="M150 70 Q140 20 190 14 Q246 10 252 56 Q258 110 210 118 Q164 122 150 70 Z" fill="{mane}"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{mane}"/>' for x, y in
                   [(158, 40), (176, 18), (204, 10), (232, 20), (250, 44), (252, 78), (238, 106), (210, 120), (178, 112), (156, 92)])
         + f'<path d="M176 66 Q176 34 210 34 Q242 36 244 64 L252 74 Q256 96 236 100 Q210 104 186 94 Q176 84 176 66 Z" fill="{fur}"/>'
         f'<circle cx="190" cy="36" r="9" fill="{fur}"/>'
         f'<ellipse cx="248" cy="72" rx="7" ry="6" fill="#6b3f2a"/>' + eye(222, 58, 4.5))
    if roaring:
        s += ('<path d="M214 82 Q236 76 254 84 Q252 116 230 118 Q212 112 214 82 Z" fill="#b03a3a"/>'
              '<path d="M220 84 L224 92 L228 84 M244 84 L246 92 L250 84" fill="#fff" stroke-width="2"/>'
              '<path d="M232 112 Q236 104 242 112" fill="#e88a8a" stroke="none"/>')
    else:
        s += '<path d="M246 80 Q240 90 230 86 M246 80 Q250 90 254 88" fill="none" stroke-width="3"/>'
    return svg(262, 200, s)


def leopard():
    """A leopard walking to the right: spotted golden coat and a very long tail that
    curls up at its tip."""
    fur, dark = "#f2b84a", "#d99a32"
    tail = "M40 96 Q-40 110 -60 170 Q-70 200 -40 196 Q-20 190 -30 170"
    spots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="none" stroke="#5a3a1e" stroke-width="4"/>' for x, y in
                    [(60, 90), (88, 80), (116, 86), (144, 80), (70, 112), (100, 108), (130, 110), (158, 104), (190, 90)])
    tail_spots = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#5a3a1e" stroke="none"/>' for x, y in
                         [(20, 100), (-4, 108), (-26, 122), (-44, 142), (-56, 166)])
    s = (f'<g transform="translate(80 0)">'
         f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="16"/><path d="{tail}" fill="none" stroke="{fur}" stroke-width="10"/>' + tail_spots
         + f'<path d="M54 110 L50 186 Q50 194 60 194 H74 L76 116 Z" fill="{dark}"/>'
         f'<path d="M150 110 L152 186 Q152 194 162 194 H176 L172 110 Z" fill="{dark}"/>'
         f'<path d="M34 100 Q34 66 80 66 H170 Q206 66 206 100 Q204 130 176 130 H70 Q34 130 34 100 Z" fill="{fur}"/>' + spots
         + f'<path d="M74 118 L72 188 Q72 196 82 196 H98 L98 120 Z" fill="{fur}"/>'
         f'<path d="M168 116 L172 188 Q172 196 182 196 H198 L192 112 Z" fill="{fur}"/>'
         f'<circle cx="204" cy="44" r="11" fill="{fur}"/><circle cx="238" cy="46" r="11" fill="{fur}"/>'
         f'<path d="M188 80 Q184 40 220 40 Q254 40 256 76 Q258 104 226 106 Q194 106 188 80 Z" fill="{fur}"/>'
         f'<path d="M236 80 Q256 78 258 92 Q250 104 232 100 Z" fill="#fff2d8"/>'
         f'<ellipse cx="254" cy="82" rx="6" ry="5" fill="#5a3a2a"/>' + eye(232, 66, 4.5)
         + '<circle cx="204" cy="70" r="3" fill="#5a3a1e" stroke="none"/><circle cx="212" cy="88" r="3" fill="#5a3a1e" stroke="none"/></g>')
    return svg(346, 204, s)


def walrus():
    """A walrus lying on its belly, head raised, with tusks and whiskers."""
    s = ('<path d="M10 150 Q20 130 40 140 L60 150 Q40 170 10 160 Z" fill="#8a6450"/>'
         '<path d="M30 146 Q40 92 110 80 Q170 60 196 78 Q224 96 220 140 Q214 168 170 168 H60 Q36 168 30 146 Z" fill="#b78a6e"/>'
         '<path d="M120 150 Q126 176 106 180 H78 Q80 166 100 156 Z" fill="#8a6450"/>'
         '<path d="M176 140 Q190 176 210 180 H236 Q232 160 206 146 Z" fill="#8a6450"/>'
         '<path d="M160 70 Q162 30 206 28 Q244 30 246 66 Q248 96 224 104 H186 Q160 100 160 70 Z" fill="#c49a7c"/>'
         '<ellipse cx="200" cy="86" rx="18" ry="14" fill="#d9b59a"/>'
         '<ellipse cx="230" cy="86" rx="18" ry="14" fill="#d9b59a"/>'
         '<path d="M202 98 L198 146 Q204 148 208 144 L212 98 Z" fill="#fffbe8"/>'
         '<path d="M224 98 L226 146 Q232 148 236 142 L234 98 Z" fill="#fffbe8"/>'
         '<path d="M190 82 L174 78 M190 88 L172 90 M240 82 L256 78 M240 88 L258 90" fill="none" stroke-width="2"/>'
         + eye(196, 56, 4.5) + eye(228, 56, 4.5))
    return svg(262, 184, s)


def pelican():
    """A white pelican standing to the right with its long beak and yellow throat pouch."""
    s = ('<path d="M84 150 L80 196 M110 150 L112 196" fill="none" stroke="#e8913a" stroke-width="8"/>'
         '<path d="M66 198 H92 M100 198 H126" fill="none" stroke="#e8913a" stroke-width="8"/>'
         '<path d="M20 120 Q30 80 80 78 Q130 78 144 108 Q146 156 96 160 Q44 160 20 120 Z" fill="#f6f2ec"/>'
         '<path d="M4 116 L30 112 L28 126 Z" fill="#e6e0d8"/>'
         '<path d="M50 96 Q80 84 122 100 Q100 128 60 124 Q40 114 50 96 Z" fill="#d8d2ca"/>'
         '<path d="M124 104 Q120 70 136 50 Q140 40 150 36 L160 50 Q146 72 146 110 Z" fill="#f6f2ec"/>'
         '<circle cx="156" cy="36" r="22" fill="#f6f2ec"/>'
         '<path d="M168 28 L250 46 L244 52 L172 46 Z" fill="#f0b33a"/>'
         '<path d="M172 46 L244 52 Q220 90 178 74 Z" fill="#f7d36b"/>'
         + eye(160, 30, 4))
    return svg(254, 204, s)


def ostrich():
    """An ostrich standing to the right: black body, white tail plumes, long pink neck and legs."""
    s = ('<path d="M88 150 L82 246 L66 252 M112 150 L124 246 L140 252" fill="none" stroke="#7a5c50" stroke-width="14"/>'
         '<path d="M88 150 L82 246 L66 252 M112 150 L124 246 L140 252" fill="none" stroke="#e7a99a" stroke-width="8"/>'
         '<path d="M30 106 Q4 100 8 128 Q30 128 40 120 Z" fill="#ffffff"/>'
         '<path d="M28 116 Q36 72 96 74 Q150 78 156 112 Q154 158 96 158 Q40 156 28 116 Z" fill="#3b3438"/>'
         '<path d="M60 100 Q96 86 136 104" fill="none" stroke="#5c5258" stroke-width="3"/>'
         '<path d="M134 86 Q150 50 150 22 L164 20 Q166 56 152 98 Z" fill="#e7a99a"/>'
         '<ellipse cx="160" cy="18" rx="16" ry="13" fill="#e7a99a"/>'
         '<path d="M172 14 L192 20 L172 26 Z" fill="#e8c07a"/>'
         + eye(162, 14, 3.5))
    return svg(196, 258, s)


def panda_eating():
    """A panda sitting up, holding a bamboo stem with leaves to its mouth."""
    white, black = "#fbfbf7", "#2d2a2e"
    s = (f'<ellipse cx="70" cy="196" rx="30" ry="18" fill="{black}"/>'
         f'<ellipse cx="150" cy="196" rx="30" ry="18" fill="{black}"/>'
         f'<path d="M48 190 Q30 110 110 100 Q190 110 172 190 Q110 210 48 190 Z" fill="{white}"/>'
         f'<path d="M60 118 Q110 96 160 118 L164 140 Q110 126 56 140 Z" fill="{black}"/>'
         f'<circle cx="70" cy="30" r="16" fill="{black}"/>'
         f'<circle cx="150" cy="30" r="16" fill="{black}"/>'
         f'<ellipse cx="110" cy="64" rx="52" ry="46" fill="{white}"/>'
         f'<ellipse cx="90" cy="58" rx="11" ry="15" fill="{black}" transform="rotate(25 90 58)"/>'
         f'<ellipse cx="130" cy="58" rx="11" ry="15" fill="{black}" transform="rotate(-25 130 58)"/>'
         f'<circle cx="91" cy="58" r="4" fill="#fff" stroke="none"/><circle cx="129" cy="58" r="4" fill="#fff" stroke="none"/>'
         f'<ellipse cx="110" cy="78" rx="8" ry="6" fill="{black}"/>'
         '<path d="M178 10 L132 150" fill="none" stroke="#7a5c50" stroke-width="12"/>'
         '<path d="M178 10 L132 150" fill="none" stroke="#8cc152" stroke-width="7"/>'
         '<path d="M168 40 Q194 24 212 34 Q192 48 168 40 Z M160 64 Q186 62 198 78 Q176 82 160 64 Z M172 24 Q168 10 176 2 Q184 14 172 24 Z" fill="#5fae3c" stroke-width="3"/>'
         '<path d="M122 92 Q128 96 132 92" fill="#e07070" stroke-width="3"/>'
         f'<ellipse cx="140" cy="118" rx="18" ry="14" fill="{black}"/>'
         f'<ellipse cx="152" cy="96" rx="16" ry="14" fill="{black}"/>')
    return svg(220, 214, s)


def main():
    write_all({
        "zoo-bear": bear("#9a6238", paler="#d9b48a"),
        "zoo-polar-bear": bear("#f7f5ee", paler="#ffffff"),
        "zoo-panda": bear("#fbfbf7", dark="#2d2a2e", paler="#ffffff"),
        "zoo-wolf": canine("#8e949c", "#e6e8ea", "#5d636b", "#5d636b"),
        "zoo-fox": canine("#e8782e", "#fff8ef", "#ffffff", "#3a2a20", tall_ears=26),
        "zoo-lion": lion(),
        "zoo-lion-roaring": lion(roaring=True),
        "zoo-leopard": leopard(),
        "zoo-walrus": walrus(),
        "zoo-pelican": pelican(),
        "zoo-ostrich": ostrich(),
        "zoo-panda-eating": panda_eating(),
    })


if __name__ == "__main__":
    main()
