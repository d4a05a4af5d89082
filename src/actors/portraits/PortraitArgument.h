// Everything that decides how a portrait looks. The default stands for no portrait.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

#include <memory>
#include <string>

namespace Tarvish {

class Texture;

ENUM(PortraitEmotion, None = -1, Normal, Sad, Smile, Count);

struct PortraitArgument {
    /// One of the gender's faces.
    int Type = 0;
    /// -1 when none has been chosen.
    int Background = 0;
    bool Male = false;
    PortraitEmotion Emotion = PortraitEmotion::Normal;
    // A clear colour stands for the builder's default, except in the background.
    Color Skin = Colors::Clear;
    Color Hair = Colors::Clear;
    Color Eye = Colors::Clear;
    Color Lip = Colors::Clear;
    Color BgColor = Colors::Clear;
    /// Its alpha cuts the portrait out; without it the portrait is square.
    std::shared_ptr<Texture> Mask;
    Vector2 MaskScale;
    Vector2 MaskOffset;
    /// A sprite to show instead; then nothing else counts.
    std::string Preset;

    bool operator==(const PortraitArgument&) const = default;
};

} // namespace Tarvish
