"""What people wear. Dye 1 is an outfit's main garment, dye 2 the other one and dye 3 its accent."""

from dataclasses import replace

from modelling.shapes import Dye, Paint, blob, both_sides, box, oval, rectangle, rgb, trimming, tube

from .hair import cap, hair_weights
from .paints import BRASS, DARK_LEATHER, DYE_1, DYE_2, DYE_3, LEATHER, SKIN, STEEL, WHITE, plain
from .tailor import CROPPED_LEG, ROLLED_SLEEVE, SHORT_LEG, SHORT_SLEEVE, Outfit


def _belt(tailor, paint, buckle=BRASS):
    tailor.band(paint, 88.5, 93.5)
    tailor.attach(trimming(box((0, 91, tailor.front(91) + 0.9), (5.4, 4.6, 1.6), buckle)))


def _open_neck(tailor, paint, depth, width=6.5):
    tailor.print([(0, depth), (width, 137.5), (-width, 137.5)], paint, layer=2)


def _necktie(tailor, paint, end):
    tailor.print([(0, end), (2.6, end + 3.5), (1.2, 133), (-1.2, 133), (-2.6, end + 3.5)], paint, layer=3)
    tailor.print(oval(0, 134, 2.3, 2.3, 4), paint.shaded(0.85), layer=4)


def _bow(tailor, paint):
    depth = tailor.front(133) + 0.8
    tailor.attach(both_sides(tube([(0, 133, depth, 1.1), (5.8, 133, depth - 0.4, 3.4)], paint, sides=4)))


def _buttons(tailor, heights, paint=BRASS):
    for height in heights:
        tailor.print(oval(0, height, 1.3, 1.3, 4), paint, layer=3)


def _bib(tailor, paint):
    """The front of dungarees or of an apron, with its straps."""
    tailor.print([(-11.5, 90), (11.5, 90), (9, 120), (-9, 120)], paint)
    tailor.print(rectangle(-4.5, 106, 4.5, 114), paint.shaded(0.82), layer=2)
    for back in (False, True):
        tailor.print([(5, 90 if back else 119), (9, 90 if back else 119), (12, 138), (8, 138)], paint, 1, back, True)


def _engineer(tailor):
    for back in (False, True):
        tailor.print(rectangle(-22, 104, 22, 108), DYE_3, back=back)
        tailor.print([(7.5, 108), (11.5, 108), (12.5, 138), (8.5, 138)], DYE_3, 1, back, paired=True)
    tailor.print(rectangle(-0.6, 92, 0.6, 128), DYE_1.shaded(0.65), layer=2)
    _open_neck(tailor, WHITE, 126, 5)
    tailor.collar(DYE_1.shaded(0.85))
    _belt(tailor, LEATHER, STEEL)
    if not tailor.torn:
        tailor.attach(trimming(box((14.5, 85, 9.5), (8, 10, 6), LEATHER) + box((14.5, 93, 10.5), (2, 9, 2), STEEL)))
        tailor.attach_to_legs(trimming(blob((tailor.build.hip_x, 44, 5.6), (5.2, 6.2, 3.4), DYE_2.shaded(0.7))))


def _office(tailor):
    tailor.print([(0, 101), (10.5, 131), (8, 137.5), (-8, 137.5), (-10.5, 131)], DYE_1.shaded(0.78))
    _open_neck(tailor, WHITE, 107)
    tailor.collar(WHITE)
    _necktie(tailor, DYE_3, 111 if tailor.build.male else 118)
    _buttons(tailor, (98, 91), DARK_LEATHER)
    tailor.print([(10, 119), (14, 119), (12, 122)], WHITE, layer=2)


def _school(tailor):
    _open_neck(tailor, WHITE, 120, 8)
    tailor.print([(0, 116.5), (10.5, 137.5), (-10.5, 137.5)], DYE_3)
    tailor.collar(WHITE)
    tailor.print([(8, 117), (10.5, 113.5), (13, 117), (13, 120.5), (8, 120.5)], BRASS)
    if tailor.build.male:
        _necktie(tailor, DYE_3, 120)
    else:
        _bow(tailor, DYE_3)
    if not tailor.torn:
        tailor.band(DYE_1.shaded(0.8), 86, 90)
        pack = blob((0, 114, -17), (14.5, 18, 9), DYE_3, sides=8, bands=4)
        tailor.attach(pack + box((0, 108, -25), (14, 10, 3.5), DYE_3.shaded(0.78)))


def _farmer(tailor):
    _bib(tailor, DYE_2)
    tailor.print(oval(7, 118, 1.6, 1.6, 6), BRASS, layer=3, paired=True)
    tailor.print(rectangle(-14, 90, 14, 103), DYE_2, layer=2, back=True)
    tailor.collar(DYE_3, height=3)
    tailor.print([(0, 125), (7, 137), (-7, 137)], DYE_3, layer=3)


def _waiter(tailor):
    _open_neck(tailor, WHITE, 112, 8.5)
    tailor.collar(WHITE)
    _bow(tailor, DYE_3)
    _buttons(tailor, (108, 102, 96))
    tailor.band(WHITE, 89.5, 93.5)
    tailor.apron(WHITE, 54)


def _soldier(tailor):
    for index, (x, y) in enumerate(((-11, 128), (9, 101), (-7, 99), (12, 130), (0, 116), (-12, 112), (12, 114))):
        tailor.print(oval(x, y, 5, 3, 5), DYE_1.shaded(0.74), back=index >= 4 or index == 0)
    tailor.print(rectangle(4.5, 112, 12.5, 122), DYE_1.shaded(0.82), layer=2, paired=True)
    tailor.print(rectangle(4, 120, 13, 123.5), DYE_3, layer=3, paired=True)
    _open_neck(tailor, DYE_3, 127, 5)
    tailor.collar(DYE_1.shaded(0.8))
    _belt(tailor, DYE_3, STEEL)
    if not tailor.torn:
        tailor.attach(both_sides(box((11.5, 88, 11), (6.5, 8, 5), DYE_3.shaded(0.85))))
        tailor.attach_to_legs(box((tailor.build.hip_x + 7.8, 60, 0), (3, 11, 9), DYE_2.shaded(0.8)))


def _house(tailor):
    _bib(tailor, DYE_3)
    tailor.print(oval(0, 137.5, 6.5, 7), SKIN, layer=2)
    tailor.print(oval(0, 110, 2.2, 2.2, 6), WHITE, layer=3)
    tailor.band(DYE_3.shaded(0.86), 90, 94)
    tailor.apron(DYE_3, 56)
    back = -tailor.build.torso.measure(92)[1] - 3
    tailor.attach(both_sides(tube([(0, 92, back, 1.4), (8, 92.5, back, 4)], DYE_3.shaded(0.86), sides=4)))


def _hoody(tailor):
    tailor.print(rectangle(2.8, 117, 4.2, 134), DYE_3, layer=2, paired=True)
    tailor.print(oval(0, 117, 7.5, 7.5, 6), DYE_3, back=True)
    tailor.collar(DYE_1.shaded(0.85), height=5)
    if tailor.torn:
        tailor.attach(blob((0, 132, -12), (12, 8, 6.5), DYE_1.shaded(0.9), sides=8))
        return
    tailor.print([(-11, 91), (11, 91), (7.5, 104), (-7.5, 104)], DYE_1.shaded(0.82))
    tailor.band(DYE_3, 81, 85)
    edge = ((0, 170), (30, 168.5), (45, 164), (60, 146), (75, 139), (180, 136))
    peak = tube([(0, 166, -14, 10), (0, 165, -25, 1.5)], DYE_1.shaded(0.92), sides=5)
    tailor.mesh.add(cap(edge, 3.8, DYE_1, tuck=0.42, strands=0) + peak, hair_weights)
    tailor.attach_to_legs(tailor.build.leg.shell(DYE_3, 11, 15, padding=2.2))


def _castaway(tailor):
    _open_neck(tailor, SKIN, 126)
    tailor.band(plain("a8834f"), 89.5, 92.5)
    tailor.attach(trimming(tube([(6, 91, tailor.front(91) + 1, 1.8), (8, 80, tailor.front(80) + 1.5, 1)], plain("a8834f"),
                                4)))


def _undyed(color, dye):
    """Cloth with a colour of its own, for the bodies that are worn with white dyes."""
    return Paint("cloth", rgb(color), dye)


def job_outfits(build):
    """By model name, in the order of the jobs."""

    def skirted(outfit, end, legs=SKIN):
        return outfit if build.male else replace(outfit, leg_end=None, skirt_end=end, legs=legs)

    sneakers = {"shoes": plain("e9e4d8"), "sole": plain("b0a898")}
    return {
        "engineer": Outfit(DYE_1, DYE_2, ROLLED_SLEEVE, cuff=DYE_1.shaded(0.8), shoes=LEATHER, boot_top=20,
                           trim=_engineer),
        "officelook": skirted(Outfit(DYE_1, DYE_2, cuff=WHITE, hem=81, trim=_office), 52, plain("5d4c4c")),
        "school": skirted(Outfit(DYE_1, DYE_2, SHORT_SLEEVE, sleeve=WHITE, hem=87, trim=_school, **sneakers), 57),
        "farmer": Outfit(DYE_1, DYE_2, ROLLED_SLEEVE, cuff=DYE_1.shaded(0.8), shoes=plain("4d6b45"), boot_top=30,
                         trim=_farmer),
        "waiter": skirted(Outfit(DYE_1, DYE_2, sleeve=WHITE, cuff=DYE_3, trim=_waiter), 52),
        "soldier": Outfit(DYE_1, DYE_2, cuff=DYE_1.shaded(0.8), boot_top=26, trim=_soldier),
        "house": skirted(Outfit(DYE_1, DYE_2, SHORT_SLEEVE, cuff=WHITE, leg_end=CROPPED_LEG, shoes=DYE_3.shaded(0.9),
                                trim=_house), 50),
        "hoody": Outfit(DYE_1, DYE_2, cuff=DYE_3, hem=82, trim=_hoody, **sneakers),
    }


def castaway_outfit():
    """Worn when no clothes are equipped."""
    return Outfit(_undyed("e8dcc0", Dye.FIRST), _undyed("9c8062", Dye.SECOND), sleeve_end=120, hem=85, leg_end=50,
                  shoes=None, trim=_castaway)


def underwear(build):
    cloth = plain("cfd6dc")
    if build.male:
        return Outfit(None, plain("6f8aa6"), sleeve_end=None, leg_end=SHORT_LEG + 4, shoes=None)
    return Outfit(cloth, plain("6f8aa6"), sleeve_end=None, hem=104, leg_end=SHORT_LEG + 8, shoes=None,
                  trim=lambda tailor: tailor.print(oval(0, 138, 8, 11), SKIN))
