// The part of a look that a player chooses, as the gateway takes it when a character is created.
#pragma once

#include "engine/reflect/Fields.h"
#include "net/messages/players/Appearance.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Tarvish {

// Copies a chosen look out of a PlayerDisplay with Of and onto one with ApplyTo; both go through
// Chosen, so they cover the same fields.
class ModelInfo {
    // std::tie yields references, so assigning one tuple to another copies field by field, in this
    // order, into the left object. A field left out here would still compile but be copied in
    // neither direction.
    static auto Chosen(auto& of) {
        return std::tie(of.Hair, of.BodyColor, of.HeadColor, of.SkinColor, of.HairColor, of.LipColor, of.EyeColor,
                        of.Portrait, of.PortraitBg, of.PortraitBgColor, of.Beard, of.VoiceType, of.BodySize);
    }

public:
    std::string Hair;
    std::optional<std::vector<std::string>> BodyColor, HeadColor;
    std::optional<std::string> SkinColor, HairColor, LipColor, EyeColor;
    int Portrait = 0;
    int PortraitBg = 0;
    std::optional<std::string> PortraitBgColor, Beard;
    int VoiceType = 0;
    float BodySize = 0;
    SNAKE_FIELDS(Hair, BodyColor, HeadColor, SkinColor, HairColor, LipColor, EyeColor, Portrait, PortraitBg,
                 PortraitBgColor, Beard, VoiceType, BodySize)

    static ModelInfo Of(const Messages::PlayerDisplay& display) {
        ModelInfo info;
        Chosen(info) = Chosen(display);
        return info;
    }

    void ApplyTo(Messages::PlayerDisplay& display) const { Chosen(display) = Chosen(*this); }
};

} // namespace Tarvish
