// Composes portraits: one material tints a face's layered textures with a character's colours, over a background.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

namespace Messages {
struct PlayerDisplay;
}

class Material;
class UITexture;

class PortraitBuilder : public ResourceSingleton<PortraitBuilder> {
public:
    using Argument = PortraitArgument;

    static constexpr auto ResourcePath = "portrait_builder";
    static constexpr float DefaultGMaskRatio = 0.5f;

    struct Face {
        std::shared_ptr<Texture> Ramped;
        std::shared_ptr<Texture> Mask;
        /// The mask's green at which neither eyes nor lips are tinted.
        float GMaskRatio = DefaultGMaskRatio;
    };

    static Argument MakeArgument(int type, int background, Color backgroundColor, bool male, PortraitEmotion emotion,
                                 Color skin, Color hair, Color eye, Color lip);
    static Argument MakeArgument(const Messages::PlayerDisplay& display, const std::string& entityId, bool isMale);
    /// The same face for the same key, for speakers who are not players.
    static Argument MakeRandomArgument(bool isMale, int key);
    /// Unless both have been chosen, derives both from the entity id.
    static void FillEmptyBackground(const std::string& entityId, int& background, Color& backgroundColor);

    /// Null for a preset.
    static std::shared_ptr<Material> CreateMaterial(const Argument& argument);
    /// Whether anything had to change.
    static bool RefreshPortraitMaterial(Material& material, const Argument& argument);
    static void Set(const Argument& argument, UITexture& widget);
    static void SetPresetPortrait(UITexture& widget, std::string_view preset);

    int GetPortraitCount(bool male) const { return static_cast<int>(GroupsOf(male).size()); }
    int GetPortraitBgCount() const { return static_cast<int>(_bgTextures.size()); }
    int GetRandomPortraitType(bool male, int hashKey) const;
    /// A type beyond the last is the last.
    Face GetTexture(int type, bool isMale, PortraitEmotion emotion) const;
    std::shared_ptr<Texture> GetBgTexture(int index) const;
    /// The face types of the gender that wear that hair style and that beard style (empty for none), or any beard
    /// when it is not given.
    std::vector<int> TypesWearing(bool male, std::string_view hair, std::optional<std::string_view> beard) const;
    /// The style a hair or beard model is named for: "spiky" of ".../m_hair_spiky" or ".../m_hair_spiky_01" with
    /// `kind` "_hair_"; empty for a model of another kind, or none.
    static std::string_view StyleOf(std::string_view model, std::string_view kind);

private:
    struct PortraitTextures {
        std::string Mask;
        std::string Ramped;
        float GMaskRatio = DefaultGMaskRatio;

        FIELDS(Mask, Ramped, GMaskRatio)
    };
    struct PortraitTexturesGroup {
        /// By emotion.
        std::vector<PortraitTextures> Textures;
        /// The style of the hair and of the beard that the face wears, as the hair and beard models name them;
        /// empty for none or unknown.
        std::string Hair, Beard;

        FIELDS(Textures, Hair, Beard)
    };

    const std::vector<PortraitTexturesGroup>& GroupsOf(bool male) const {
        return male ? _maleTextureGroup : _femaleTextureGroup;
    }

    // Paths, so that only the faces that are shown get loaded.
    std::vector<PortraitTexturesGroup> _maleTextureGroup;
    std::vector<PortraitTexturesGroup> _femaleTextureGroup;
    std::vector<std::string> _bgTextures;
    /// Its colours are the defaults.
    std::string _portraitMaterial;
    std::string _defaultMask;

public:
    FIELDS(_maleTextureGroup, _femaleTextureGroup, _bgTextures, _portraitMaterial, _defaultMask)
};

} // namespace Tarvish
