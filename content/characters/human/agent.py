"""The agent whom the online story has wait on an island: a man in the agency's field uniform, olive, slate and boot
black, as the agent on the prologue's train wears it, painted in his own colours."""

from modelling.shapes import Dye, rgb

from . import hair
from .build import MAN
from .face import EYES_UNCHOSEN, Features, unchosen_lips
from .outfits import job_outfits
from .paints import painted_in
from .tailor import Tailor

AGENT_SKIN = rgb("c98f6a")
DYES = {"skin": AGENT_SKIN, "hair": rgb("2a2018"), "eye": EYES_UNCHOSEN, "lip": unchosen_lips(AGENT_SKIN),
        Dye.FIRST: rgb("4f5a3c"), Dye.SECOND: rgb("3a4048"), Dye.THIRD: rgb("1e2024")}
# A level, watchful look under heavy brows: he is on duty.
FEATURES = Features(eye_height=2.8, brow_weight=1.9, brow_slant=0.15, mouth_width=3.6)


def figure(material):
    mesh = Tailor(MAN, job_outfits(MAN)["soldier"], features=FEATURES).mesh
    mesh.faces += hair.styles(MAN)["side"].mesh().faces
    return painted_in(mesh, material, DYES)
