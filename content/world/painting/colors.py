"""Colour ramps and the light that every painted thing shares."""

import numpy as np

# Screen space: x right, y up, z towards the viewer. The sun stands to the upper left.
SUN = np.array([-0.52, 0.72, 0.46]) / np.linalg.norm([-0.52, 0.72, 0.46])


def rgb(text):
    """The colour RRGGBB as three floats in 0..255."""
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], dtype=float)


class Ramp:
    """Evenly spaced colours from deep shade (0) to full sun (1)."""

    def __init__(self, text):
        self.stops = np.array([rgb(stop) for stop in text.split()])

    def __call__(self, light):
        places = np.linspace(0, 1, len(self.stops))
        return np.stack([np.interp(light, places, self.stops[:, channel]) for channel in range(3)], axis=-1)


def unit(vectors):
    """The vectors along the last axis, scaled to length one."""
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


OAK = Ramp("17362f 235232 3d7a37 6da53f aacb55 dde588")
BIRCH = Ramp("2b4d30 467334 77a23c a9c74c d6e072 f3f0a6")
MAPLE = Ramp("4f2226 8a3128 c4532a e6862f f6b845 fde38a")
CHERRY = Ramp("6b3a5c a85a7e dc8aa4 f4b4c4 fcd9df fff4f0")
PINE = Ramp("0f2b2e 17433a 25623f 438647 79ac58 b2cf7a")
FIR = Ramp("122a35 1a4046 285b52 3f7a60 679c78")
JUNGLE = Ramp("0c302f 124d38 1e753c 3fa040 83c94c cbe977")
PALM = Ramp("123d30 1f6336 3c8f3a 6fb843 add656 e0ee8a")
SAVANNA = Ramp("2c3f27 4a602c 748a35 a2b047 cbcf68 ebe59a")
WILLOW = Ramp("1d3d33 35613b 5a8c45 8ab556 bcd679 e2eda8")
SUCCULENT = Ramp("1c4140 2c6350 458a60 72b074 aed394")
AGAVE = Ramp("25464d 3b6d6c 5f998a 93c2a6 d0e6c4")
STRAW = Ramp("4d3a24 7d6030 ad8a42 d4b45f f0dc94")
HEATHER = Ramp("3e2a4f 68407a 9a5fa3 c98bc4 eec2e0")
SNOW = Ramp("7f98c0 a5bcdc cbdcef eaf2fa ffffff")
MOSS = Ramp("25482e 416f33 6b9a3d a2c455")
BARK = Ramp("2a1d1f 48302a 6e4a35 966c47 bd9565")
PALE_BARK = Ramp("3d302e 655144 917659 bb9f77 e0caa0")
BIRCH_BARK = Ramp("5d626b 8f9397 c4c3ba e9e5d6 fdfaf0")
GREY_WOOD = Ramp("26232b 45404a 6b6365 968b85 c4b8a8")
DRIFTWOOD = Ramp("54473f 7f6f60 ab9b85 d1c3a9 efe5cd")
GRANITE = Ramp("333a4a 555c6b 7f8489 aaa9a1 d3cfbd efe9d6")
SANDSTONE = Ramp("5c3230 8c4c38 bb7447 dc9f60 f1c887 fbe5b2")
SLATE = Ramp("252f42 3c4a60 5e6e83 8998a8 b8c3cb")
BASALT = Ramp("17141d 2a2530 433b45 655a5f 8d8080")
SHORE = Ramp("33363f 55565a 7e7a73 a89f8e d2c7ae")
