"""The paints that the human models share."""

from modelling.shapes import Dye, Face, Mesh, Paint, rgb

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


def painted_in(mesh, material, dyes):
    """Every face of a figure that is never dressed again in its final colour, from the dyes of `dyes` by dye and by
    the roles "skin", "hair", "eye" and "lip"."""
    painted = Mesh()
    for face, weigh in mesh.faces:
        paint = face.paint
        tinted_as = {"brow": "hair", "eye": "eye", "lip": "lip"}.get(paint.role, paint.material)
        dye = dyes[tinted_as] if tinted_as in ("skin", "hair", "eye", "lip") else dyes.get(paint.dye, (1, 1, 1))
        color = tuple(own * tint for own, tint in zip(paint.color, dye))
        painted.faces.append((Face(face.points, Paint(material, color), face.normals), weigh))
    return painted
