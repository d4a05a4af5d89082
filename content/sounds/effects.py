"""Footsteps on each kind of ground, the other sounds that a character makes, and a fire burning beside them."""
from synth import glide, mixed, noise, note, seeded, sequence, shaped, struck, swell

VARIANTS = 3
# The band of the scuff, how long it lasts, how many grains crunch in it, and the weight of the heel.
GROUNDS = {
    "grass": (900, 4500, 0.045, 5, 0.8),
    "sand": (500, 2800, 0.07, 2, 0.5),
    "gravel": (1200, 6000, 0.03, 14, 0.8),
    "snow": (600, 2200, 0.05, 26, 0.5),
    "mud": (150, 800, 0.08, 3, 1.2),
    "wood": (200, 1200, 0.02, 0, 2.5),
}


def step(random, low, high, decay, grains, heel):
    parts = [(0, 0.3 * shaped(noise(random, 0.25, low, high), 0.012, decay)),
             (0, heel * shaped(glide(0.15, random.uniform(110, 140), 60), 0.004, 0.025))]
    # The grains start softly, or they would tick like a clock.
    parts += [(random.uniform(0, 0.13), 0.14 * shaped(noise(random, 0.03, low * 1.5, high), 0.003, 0.006))
              for _ in range(grains)]
    return sequence(parts)


def bubble(random, low, high):
    pitch = random.uniform(low, high)
    return shaped(glide(0.07, pitch, pitch * 1.7), 0.003, 0.018) * random.uniform(0.3, 1)


def splash(random, seconds, bubbles):
    wash = 0.3 * shaped(noise(random, seconds, 500, 4500), seconds / 9, seconds / 5)
    drops = [(random.uniform(0.03, seconds * 0.7), 0.3 * bubble(random, 400, 1300)) for _ in range(bubbles)]
    return mixed(seconds, [(0, wash), *drops])


def flock(random):
    """A flock dashing off: light feet pattering ever faster over grass, and a few startled chirps above them."""
    seconds = 2.2
    patter = []
    at = 0.0
    while at < seconds - 0.2:
        patter.append((at, random.uniform(0.08, 0.16) * shaped(noise(random, 0.03, 1400, 5200), 0.002, 0.007)))
        at += random.uniform(0.025, 0.06) * (1.4 - at / seconds)
    chirps = [(start, 0.22 * shaped(glide(0.09, pitch, pitch * 1.35), 0.004, 0.03))
              for start, pitch in ((0.05, 2300), (0.21, 2600), (0.5, 2150), (0.93, 2450))]
    return sequence(patter + chirps)


def fire(random):
    """A loop of a burning fire: the low breath of the flames, a faint hiss, and the wood cracking now and then."""
    seconds = 4.0
    breath = 0.25 * noise(random, seconds, 70, 420) * (0.8 + 0.2 * swell(seconds, 3))
    hiss = 0.04 * noise(random, seconds, 2500, 7000)
    pops = [(random.uniform(0, seconds), random.uniform(0.2, 0.7) * shaped(noise(random, 0.05, 900, 6000), 0.0005,
                                                                             random.uniform(0.004, 0.012)))
            for _ in range(26)]
    return mixed(seconds, [(0, breath), (0, hiss), *pops])


def basket_shut(random):
    """A wicker lid dropping over a catch: a dull knock of the rim, the weave rustling, and a rattle as it settles."""
    knock = shaped(glide(0.12, 170, 75), 0.003, 0.04)
    rustle = 0.2 * shaped(noise(random, 0.18, 1500, 5200), 0.004, 0.05)
    rattle = [(0.09 + index * random.uniform(0.05, 0.08), 0.12 * shaped(noise(random, 0.03, 1800, 6000), 0.002, 0.008))
              for index in range(3)]
    return sequence([(0, knock), (0, rustle), *rattle])


def basket_break(random):
    """A wicker basket giving way: the weave cracking strand by strand, and the frame falling in with a thud."""
    cracks = [(random.uniform(0, 0.35), random.uniform(0.15, 0.35) * shaped(noise(random, 0.04, 900, 6500), 0.001,
                                                                             random.uniform(0.006, 0.015)))
              for _ in range(14)]
    thud = 0.8 * shaped(glide(0.2, 120, 50), 0.004, 0.07)
    return sequence([*cracks, (0.3, thud)])


def pit_fall(random):
    """A pit trap's cover giving way: sticks snapping, leaves and soil sliding in, and a soft thump at the bottom."""
    snaps = [(random.uniform(0, 0.12), random.uniform(0.2, 0.4) * shaped(noise(random, 0.03, 1200, 6000), 0.001,
                                                                           random.uniform(0.005, 0.012)))
             for _ in range(6)]
    slide = 0.18 * shaped(noise(random, 0.4, 300, 2400), 0.03, 0.2)
    thump = 0.9 * shaped(glide(0.22, 95, 45), 0.005, 0.09)
    return sequence([*snaps, (0.05, slide), (0.28, thump)])


def snare_snap(random):
    """A snare springing: the peg knocked free, the sapling whipping up with a swish, and the cord drawn taut."""
    knock = 0.5 * shaped(noise(random, 0.03, 700, 4000), 0.001, 0.01)
    swish = 0.3 * shaped(noise(random, 0.25, 900, 5000), 0.05, 0.12)
    twang = 0.25 * shaped(glide(0.3, 220, 180), 0.003, 0.2)
    return sequence([(0, knock), (0.02, swish), (0.16, twang)])


def jaws_snap(random):
    """A jaw trap snapping shut: a sharp clack of iron on iron, its ring, and the chain rattling after."""
    clack = 0.7 * shaped(noise(random, 0.02, 1500, 8000), 0.0005, 0.006)
    ringing = 0.2 * struck(note(31), 0.25)
    chain = [(0.04 + index * random.uniform(0.03, 0.05), 0.1 * shaped(noise(random, 0.02, 2500, 7000), 0.001, 0.006))
             for index in range(4)]
    return sequence([(0, clack), (0, ringing), *chain])


def sounds():
    random = seeded("effects")
    made = {}
    for variant in range(1, VARIANTS + 1):
        made |= {f"step_{ground}_{variant}": step(random, *recipe) for ground, recipe in GROUNDS.items()}
        made[f"wade_{variant}"] = splash(random, 0.4, 5)
        made[f"swim_{variant}"] = splash(random, 0.9, 12)
    made["whoosh"] = shaped(noise(random, 0.35, 300, 1400), 0.12, 0.08)
    made["crash"] = sequence([(0, 0.5 * shaped(noise(random, 1.2, 1200, 6000), 0.02, 0.25)),
                              (0, 2 * shaped(noise(random, 1.2, 30, 160), 0.01, 0.2))])
    made["warp"] = sequence([(0, 0.4 * shaped(glide(1.6, 180, 1400), 0.7, 0.5)),
                             *((0.3 + index * 0.09, 0.25 * struck(note(12 + tone), 0.2))
                               for index, tone in enumerate([0, 2, 4, 7, 9, 12, 14, 16]))])
    # A point of interest found: three bell notes that climb, over a soft shimmer.
    made["found"] = sequence([(0, 0.15 * shaped(noise(random, 0.9, 2500, 7000), 0.3, 0.5)),
                              *((index * 0.11, 0.3 * struck(note(19 + tone), 0.5))
                                for index, tone in enumerate([0, 7, 12]))])
    made["flock_dash"] = flock(random)
    made["fire"] = fire(random)
    made["basket_shut"] = basket_shut(random)
    made["basket_break"] = basket_break(random)
    made["pit_fall"] = pit_fall(random)
    made["snare_snap"] = snare_snap(random)
    made["jaws_snap"] = jaws_snap(random)
    return made
