"""The eight instruments, low-poly and flat-shaded like the props: where they sit is where the hands of a playing
character are, a little in front of its chest or its waist."""

import math

import numpy as np

from modelling.maths import about_x, about_y, about_z
from modelling.shapes import Paint, blob, box, moved, rgb, tube


def _paint(color):
    return Paint("prop", rgb(color))


SPRUCE, ROSEWOOD, DARK = _paint("e0b57a"), _paint("7a4a2c"), _paint("2e2a26")
IVORY, EBONY, BRASS = _paint("f2ecdc"), _paint("24211d"), _paint("e0b04a")
RED, BLUE, STEEL, SKIN = _paint("b8473a"), _paint("3f6f9c"), _paint("b9bec4"), _paint("efe4cc")
BAR_COLOURS = [_paint(color) for color in ("d9534f", "f0ad4e", "e8d44d", "7dbb52", "4fb0c6", "5b7fd1", "9a6ad0")]


def _strung(body, neck_length, head, neck_paint, tilt):
    """A guitar's body, neck and head, held across the chest with the neck to the character's left, rising."""
    shape = (blob((0, -14, 0), (19, 17, 6), body, sides=10) + blob((0, 10, 0), (14, 13, 5.5), body, sides=10)
             + tube([(0, -2, 6.2, 4.5), (0, -2, 6.6, 4.5)], DARK, sides=10)
             + box((0, 18 + neck_length / 2, 1), (6, neck_length, 3), neck_paint)
             + box((0, 22 + neck_length, 1), (8, 12, 3), head))
    return moved(shape, (8, 108, 24), about_z(tilt) @ about_x(-12))


def guitar():
    return _strung(SPRUCE, 42, ROSEWOOD, ROSEWOOD, 62)


def bass():
    return _strung(RED, 58, DARK, DARK, 60)


def _legs(width, height, depth, paint):
    return sum((tube([(x, 0, z, 1.6), (x, height, z, 1.4)], paint) for x in (-width / 2, width / 2)
                for z in (-depth / 2, depth / 2)), [])


def xylophone():
    frame = _legs(66, 70, 20, ROSEWOOD) + box((0, 72, 0), (70, 4, 24), ROSEWOOD)
    bars = []
    for index in range(7):
        length = 24 - index * 1.8
        bars += box((-27 + index * 9, 76, 0), (7, 2.5, length), BAR_COLOURS[index])
    mallets = (tube([(-10, 92, -14, 0.8), (-18, 79, 2, 0.8)], ROSEWOOD) + blob((-18, 79, 2), (2, 2, 2), IVORY)
               + tube([(10, 92, -14, 0.8), (16, 79, 2, 0.8)], ROSEWOOD) + blob((16, 79, 2), (2, 2, 2), IVORY))
    return moved(frame + bars + mallets, (0, 0, 42))


def _keys(width, depth, height, black_height):
    keys = box((0, height, 0), (width, 2, depth), IVORY)
    step = width / 15
    for index in range(15):
        if index % 7 in (2, 6):
            continue
        keys += box((-width / 2 + step * (index + 1), height + 1.5, -depth / 6), (step * 0.55, black_height, depth * 0.6),
                    EBONY)
    return keys


def pianoelec():
    stand = (tube([(-26, 0, -10, 1.5), (26, 74, 10, 1.5)], STEEL) + tube([(26, 0, -10, 1.5), (-26, 74, 10, 1.5)], STEEL)
             + tube([(-26, 0, 10, 1.5), (26, 74, -10, 1.5)], STEEL) + tube([(26, 0, 10, 1.5), (-26, 74, -10, 1.5)], STEEL))
    body = box((0, 77, 0), (78, 5, 26), DARK) + _keys(70, 16, 80, 2) + box((0, 82, -10), (70, 3, 4), BLUE)
    return moved(stand + body, (0, 0, 40))


def piano():
    case = box((0, 58, -18), (96, 116, 34), ROSEWOOD) + box((0, 74, 6), (96, 6, 18), ROSEWOOD)
    legs = tube([(-44, 0, 10, 2.4), (-44, 72, 10, 2.4)], ROSEWOOD) + tube([(44, 0, 10, 2.4), (44, 72, 10, 2.4)], ROSEWOOD)
    return moved(case + legs + _keys(88, 16, 78, 2.5) + box((0, 100, 0), (60, 24, 2), DARK), (0, 0, 62))


def _drum(centre, radius, depth, shell):
    x, y, z = centre
    return (tube([(x, y - depth / 2, z, radius), (x, y + depth / 2, z, radius)], shell, sides=12)
            + tube([(x, y + depth / 2, z, radius * 0.96), (x, y + depth / 2 + 0.6, z, radius * 0.96)], SKIN, sides=12))


def smalldrum():
    stand = tube([(0, 0, 0, 1.4), (0, 62, 0, 1.2)], STEEL) + sum(
        (tube([(0, 2, 0, 1), (math.sin(a) * 18, 0, math.cos(a) * 18, 1)], STEEL) for a in (0.5, 2.6, 4.7)), [])
    sticks = tube([(-8, 90, -10, 0.7), (-4, 74, 8, 0.7)], SPRUCE) + tube([(8, 90, -10, 0.7), (5, 74, 8, 0.7)], SPRUCE)
    return moved(stand + _drum((0, 68, 0), 16, 12, RED) + sticks, (0, 0, 34))


def drum():
    kick = moved(_drum((0, 0, 0), 24, 20, BLUE), (0, 24, 48), about_x(90))
    toms = _drum((-20, 62, 40), 10, 10, BLUE) + _drum((20, 62, 40), 10, 10, BLUE)
    snare = _drum((-26, 56, 22), 13, 8, STEEL)
    stand = tube([(34, 0, 30, 1.2), (34, 86, 30, 1)], STEEL)
    return kick + toms + snare + stand


#: Where the drum kit's cymbal sits on its stand: a model of its own, so that it can wobble when struck.
CYMBAL_PLACE = (34, 86, 30)


def drum_cymbal():
    """The cymbal about its own middle, a slight dome of brass."""
    return tube([(0, 0, 0, 17), (0, 1.5, 0, 14)], BRASS, sides=12) + tube([(0, 1.5, 0, 4), (0, 3, 0, 2.5)], BRASS)


def horn():
    coil = moved(tube([(0, 0, 0, 9), (0, 2.5, 0, 9)], BRASS, sides=12), (0, 0, 0), about_x(90))
    pipe = tube([(0, 0, -2, 1.2), (-4, 10, 4, 1.6), (-6, 22, 6, 2.6)], BRASS)
    bell = tube([(-6, 22, 6, 2.6), (-7, 28, 7, 6), (-8, 31, 8, 11)], BRASS, sides=12)
    mouthpiece = tube([(4, 0, 0, 0.8), (12, 4, -10, 0.6)], BRASS)
    return moved(coil + pipe + bell + mouthpiece, (4, 118, 22), about_y(-30) @ about_z(-20))


INSTRUMENTS = {build.__name__: build for build in (guitar, bass, xylophone, pianoelec, piano, smalldrum, drum, horn,
                                                   drum_cymbal)}
