"""The paints that the human models share."""

from modelling.shapes import Dye, Paint, rgb

SKIN = Paint("skin", dye=Dye.FIRST)
HAIR = Paint("hair", dye=Dye.FIRST)
DYE_1 = Paint("cloth", dye=Dye.FIRST)
DYE_2 = Paint("cloth", dye=Dye.SECOND)
DYE_3 = Paint("cloth", dye=Dye.THIRD)


def plain(color):
    """Cloth that takes no dye."""
    return Paint("cloth", rgb(color))


WHITE = plain("f6f2e8")
LEATHER = plain("7a4e30")
DARK_LEATHER = plain("45352f")
BRASS = plain("e8b84a")
STEEL = plain("b9c2c9")
