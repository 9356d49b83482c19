"""What the drawing scripts of tools/art share: the outline colour, the SVG file
around a drawing, and the eye of the drawn animals."""

INK = "#7a5c50"


def svg(width, height, body, stroke_width=4):
    """A drawing of width by height units, outlined in the house ink with round joins."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n'
            f'<g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round" stroke-width="{stroke_width}">\n'
            f'{body}\n</g></svg>\n')


def eye(x, y, r=5):
    """A dark round eye with a white highlight up and to the right."""
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2d2a2e" stroke="none"/>'
            f'<circle cx="{x + r * 0.4}" cy="{y - r * 0.4}" r="{r * 0.35}" fill="#fff" stroke="none"/>')


def write_all(drawings):
    """Writes each drawing {name: svg text} to assets/art/<name>.svg."""
    import pathlib
    out = pathlib.Path("assets/art")
    for name, text in drawings.items():
        (out / f"{name}.svg").write_text(text)


def outlined(d, colour, width, fill="none"):
    """A thick stroke along the path d in colour, with the house outline around it
    (legs, tubes, stands)."""
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width + 6}"/>'
            f'<path d="{d}" fill="{fill}" stroke="{colour}" stroke-width="{width}"/>')
