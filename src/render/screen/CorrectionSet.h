// The look of one kind of island over the hours of the day.
#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Tarvish {

struct CorrectionSet {
    /// An island's colour set or tile set.
    std::string Name;
    /// A row for each time of day, from midnight at the bottom.
    std::shared_ptr<Texture> RampTex;
    /// The lens's glow over the screen, in grey: the grading gives it its colour, and reads one channel.
    std::shared_ptr<Texture> OverlayTex;
    /// In place of the ramp's first column, as the light that shaders are told of.
    std::shared_ptr<Texture> WorldLightTex;
    /// The strength of the night over the fraction of the day.
    Curve NightEffectCurve;
    float Contrast = 1;
    Vector3 Hilight;
    Vector3 MidTone;
    Vector3 Shadow;
    float ContrastAtNight = 1;
    Vector3 HilightAtNight;
    Vector3 MidToneAtNight;
    Vector3 ShadowAtNight;

    FIELDS(Name, RampTex, OverlayTex, WorldLightTex, NightEffectCurve, Contrast, Hilight, MidTone, Shadow,
           ContrastAtNight, HilightAtNight, MidToneAtNight, ShadowAtNight)
};

struct CorrectionFilter {
    Vector3 HilightAdd;
    Vector3 MidToneAdd;
    Vector3 ShadowAdd;

    FIELDS(HilightAdd, MidToneAdd, ShadowAdd)
};

} // namespace Tarvish
