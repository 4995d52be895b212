"""The SVG filters behind <outline>, <silhouette> and <recolor>."""

import math
from xml.etree import ElementTree

_EVERYWHERE = (-5000, -5000, 10000, 10000)

# Darker and more saturated; white turns a soft plum grey.
_OWN_SHADE = (
    '<feColorMatrix values=".66 -.08 -.04 0 0  -.06 .56 -.04 0 0  -.06 -.08 .66 0 .02  0 0 0 1 0"/>'
)


def outline(width=2, color=None, region=_EVERYWHERE):
    """Copies of the shape, pushed out all round and laid behind it."""
    width = float(width)
    copies = min(36, 10 + round(2 * width))
    angles = [2 * math.pi * step / copies for step in range(copies)]
    pushed = "".join(
        f'<feOffset in="solid" dx="{width * math.cos(angle):.2f}" '
        f'dy="{width * math.sin(angle):.2f}" result="copy{step}"/>'
        for step, angle in enumerate(angles)
    )
    merged = "".join(f'<feMergeNode in="copy{step}"/>' for step in range(copies))
    return _filter(
        _alpha("SourceGraphic", slope=2.5, intercept=-0.5, result="solid")
        # The inside stays clear, or the outline would darken whatever is see-through.
        + '<feGaussianBlur stdDeviation="1" result="soft"/>'
        + _alpha("soft", slope=8, intercept=-6.8, result="inside")
        + f'{pushed}<feMerge>{merged}</feMerge><feGaussianBlur stdDeviation=".45"/>'
        + '<feComposite in2="inside" operator="out" result="ring"/>'
        + (_flood(color, 1, "ring") if color else _OWN_SHADE)
        + '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        region,
    )


def silhouette(color="#000", opacity=1):
    return _filter(_flood(color, opacity, "SourceAlpha"))


def recolor(hue=0, saturation=1, lightness=0):
    lightness = float(lightness)
    line = f'type="linear" slope="{1 - abs(lightness)}" intercept="{max(lightness, 0)}"'
    return _filter(
        f'<feColorMatrix type="hueRotate" values="{hue}"/>'
        f'<feColorMatrix type="saturate" values="{saturation}"/>'
        f"<feComponentTransfer><feFuncR {line}/><feFuncG {line}/><feFuncB {line}/>"
        "</feComponentTransfer>"
    )


# Each wrapper element's filter, and the attributes that are its arguments.
WRAPPERS = {
    "outline": (outline, ("width", "color")),
    "silhouette": (silhouette, ("color", "opacity")),
    "recolor": (recolor, ("hue", "saturation", "lightness")),
}


def _alpha(source, slope, intercept, result):
    return (
        f'<feComponentTransfer in="{source}" result="{result}">'
        f'<feFuncA type="linear" slope="{slope}" intercept="{intercept}"/></feComponentTransfer>'
    )


def _flood(color, opacity, shape):
    return (
        f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="{shape}" operator="in"/>'
    )


def _filter(primitives, region=_EVERYWHERE):
    x, y, width, height = region
    return ElementTree.fromstring(
        f'<filter filterUnits="userSpaceOnUse" x="{x}" y="{y}" width="{width}" height="{height}" '
        f'color-interpolation-filters="sRGB">{primitives}</filter>'
    )
