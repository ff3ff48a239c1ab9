"""Shapes as fragments of SVG. Lengths are in the units of the 480x320 layout; angles in degrees."""

import numpy as np
from scipy.interpolate import CubicSpline


def element(tag, content="", **attributes):
    written = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag} {written}>{content}</{tag}>"


def group(*parts, **style):
    return element("g", "".join(parts), **style)


def at(x, y, *parts, scale=1, turn=0, flip=False, **style):
    across = -scale if flip else scale
    transform = f"translate({x} {y}) rotate({turn}) scale({across} {scale})"
    return group(*parts, transform=transform, **style)


def mirrored(*parts):
    """The parts and their reflection in x = 0."""
    return group(*parts) + at(0, 0, *parts, flip=True)


def around(count, *parts):
    return "".join(at(0, 0, *parts, turn=360 * i / count) for i in range(count))


def path(outline, **style):
    return element("path", d=outline, **style)


def line(outline, width, colour="white", **style):
    return path(outline, fill="none", stroke=colour, stroke_width=width, **style)


def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, rx, ry, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **style)


def stroked(width, colour="white"):
    """The style of a shape that is outlined and not filled."""
    return {"fill": "none", "stroke": colour, "stroke_width": width}


def text(words, x, y, size, family="Averia Serif GWF", **style):
    font = {"font_family": family, "font_size": size, "font_weight": "bold"}
    return element("text", words, x=x, y=y, text_anchor="middle", **font, **style)


def through(corners, closed=True):
    """The outline that joins the corners with straight lines."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in corners) + ("Z" if closed else "")


def star(outer, inner, tips=5, **style):
    angles = np.arange(2 * tips) * np.pi / tips
    radii = np.tile([outer, inner], tips)
    return path(through(zip(radii * np.sin(angles), -radii * np.cos(angles))), **style)


def points(listed):
    """Reads points written as SVG writes them: "x,y x,y"."""
    return np.array([pair.split(",") for pair in listed.split()], float)


def spline(knots, samples=240):
    """Evenly spaced places on a smooth curve through the knots."""
    knots = np.array(knots, float)
    lengths = np.r_[0, np.cumsum(np.hypot(*np.diff(knots, axis=0).T))]
    return CubicSpline(lengths, knots, bc_type="natural")(np.linspace(0, lengths[-1], samples))


def gradient(name, *colours):
    """Defines a top-to-bottom gradient, for use as fill="url(#name)"."""
    last = len(colours) - 1
    stops = (element("stop", offset=i / last, stop_color=c) for i, c in enumerate(colours))
    return element("linearGradient", "".join(stops), id=name, x2=0, y2=1)


def clipped(name, shape, *parts):
    return element("clipPath", shape, id=name) + group(*parts, clip_path=f"url(#{name})")
