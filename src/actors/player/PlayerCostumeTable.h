// The parts that the character creator offers, and the body that goes with each job.
#pragma once

#include "engine/render/Texture.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <array>

namespace Tarvish {

class PlayerCostumeTable : public ResourceSingleton<PlayerCostumeTable> {
public:
    static constexpr auto ResourcePath = "player_costume_table";

    static constexpr auto DeaultMaleBody = "Models/PC/Male/Body/m_body_nothing.FBX";
    static constexpr auto DeaultFemaleBody = "Models/PC/Female/Body/f_body_nothing.FBX";
    static constexpr auto DeaultInnerMaleBody = "Models/PC/Male/Inner/m_inner_basic.FBX";
    static constexpr auto DeaultInnerFemaleBody = "Models/PC/Female/Inner/f_inner_basic.FBX";
    /// The path that stands for no part.
    static constexpr auto NullCostumeKeyword = "none";
    /// By job.
    static constexpr std::array<std::string_view, 8> NormalBodyModels{
        "body_engineer", "body_officelook", "body_school", "body_farmer",
        "body_waiter",   "body_soldier",    "body_house",  "body_hoody"};

    enum class Category { Body, Hair, Head, Beard };
    enum class ClothState { Normal, Torn, Nothing };

    struct SimpleDatum {
        std::string BaseName;
        /// What a change of costume asks for.
        std::string AssetBundlePathBase;
        std::string FileDirectory;

        FIELDS(BaseName, AssetBundlePathBase, FileDirectory)
    };
    struct PreviewableDatum : SimpleDatum {
        std::string PreviewPath;
        /// The preview's dyed hair alone, in white, to be tinted with a hair colour over the preview; may be none.
        std::string PreviewHairPath;

        FIELDS_WITH_BASE(SimpleDatum, Keyed("PreviewTexture", PreviewPath),
                         Keyed("PreviewHairTexture", PreviewHairPath))

        std::shared_ptr<Texture> PreviewTexture() const { return Texture::Load(PreviewPath); }
        std::shared_ptr<Texture> PreviewHairTexture() const {
            return PreviewHairPath.empty() ? nullptr : Texture::Load(PreviewHairPath);
        }
    };

    /// A hair, or a man's beard; anything else is an empty entry.
    PreviewableDatum GetRandom(Category type, bool isMale) const;
    /// The hairs of a gender, or the beards. Throws for the other categories.
    const std::vector<PreviewableDatum>& GetDataArray(Category type, bool isMale) const;
    /// Empty when the table has no such body.
    std::string GetPlayerDefaultBodyModelAssetBundlePath(bool isMale, int job, ClothState clothState) const;

    std::vector<PreviewableDatum> MaleHairs, MaleBeards, FemaleHairs;
    std::vector<SimpleDatum> MaleBodies, MaleHeads, FemaleBodies, FemaleHeads;

    FIELDS(MaleHairs, MaleBeards, FemaleHairs, MaleBodies, MaleHeads, FemaleBodies, FemaleHeads)
};

} // namespace Tarvish
