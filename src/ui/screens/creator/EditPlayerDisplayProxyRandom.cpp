// The random appearances of EditPlayerDisplayProxy.
#include "actors/player/PlayerBehavior.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "engine/base/Random.h"

#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include <algorithm>

namespace Tarvish {
namespace {

// One count serves body and head alike, so both color lists have as many entries as a body costume
// needs dyes.
constexpr int DyeCount = ToRequiredColorCount(CostumeType::Body);

std::string RandomColorText(std::string_view palette) {
    return ToHex(ColorTableLoader::GetRandom(palette));
}

// Compares squared distances, which rank the same as true ones without a root. If one channel
// alone differs, a wanted 0.5 takes an offered 0.4 (0.01) over 0.8 (0.09).
Color NearestClothColor(Color wanted) {
    return Collections::MinBy(ColorTableLoader::GetAll(ColorTableLoader::ClothFile),
                              [wanted](Color offered) { return SqrMagnitude(offered - wanted); });
}

/// A portrait of the gender that wears the hair and beard, or the hair alone should no face have both; the current
/// one when it does, or when no face wears the hair.
int PortraitWearing(bool isMale, std::string_view hair, std::string_view beard, int current) {
    const PortraitBuilder* builder = PortraitBuilder::Instance();
    if (!builder) return current;
    const std::string_view hairStyle = PortraitBuilder::StyleOf(hair, "_hair_");
    std::vector<int> types = builder->TypesWearing(isMale, hairStyle, PortraitBuilder::StyleOf(beard, "_beard_"));
    if (types.empty()) types = builder->TypesWearing(isMale, hairStyle, std::nullopt);
    // Staying with a current face that already fits spares a needless change. The empty check also
    // has to come before the draw below, which would otherwise index an empty list.
    if (types.empty() || std::ranges::find(types, current) != types.end()) return current;
    // The integer range leaves out its upper bound, so three types give an index of 0, 1 or 2.
    return types[static_cast<std::size_t>(Random::Range(0, static_cast<int>(types.size())))];
}

} // namespace

// Everything is drawn into one message, which SetDisplay then takes over in a single step. Without
// a job, the fills here draw no cloth colors.
void EditPlayerDisplayProxy::RandomCostume() {
    Messages::PlayerDisplay display = MakeDisplay();
    if (const auto& job = Job.Value())
        FillRandomPlayerDisplayData(Gender, *job, display);
    else
        FillRandomPlayerDisplayData(Gender, display);
    // The order matters: the portrait is first drawn from all of the gender's, then kept or
    // replaced according to the hair and beard filled in above. The other way round, the free draw
    // would overwrite the match.
    FillRandomPortrait(Gender, display);
    MatchPortraitToHair(Gender, display);
    SetDisplay(display);
    RandomVoice();
}

void EditPlayerDisplayProxy::RandomVoice() {
    // Voices are numbered from 1, so the draw, which starts at 0, is shifted by one.
    VoiceType = 1 + Random::Range(0, MaleVoiceTypeCount);
}

// Draws the looks that do not depend on a job. The costume table must be loaded by now. Clothes
// colors and portrait are left as they came, for the other fills to set.
void EditPlayerDisplayProxy::FillRandomPlayerDisplayData(bool isMale, Messages::PlayerDisplay& display) {
    using Category = PlayerCostumeTable::Category;
    const PlayerCostumeTable& table = *PlayerCostumeTable::Instance();
    display.Hair = table.GetRandom(Category::Hair, isMale).AssetBundlePathBase;
    display.Beard = table.GetRandom(Category::Beard, isMale).AssetBundlePathBase;
    display.BodySize = Random::Range(PlayerBehavior::MinBodySizeRatio, PlayerBehavior::MaxBodySizeRatio);
    display.HairColor = RandomColorText(ColorTableLoader::HairFile);
    display.SkinColor = RandomColorText(ColorTableLoader::SkinFile);
    display.EyeColor = RandomColorText(ColorTableLoader::EyeFile);
    display.LipColor = RandomColorText(isMale ? ColorTableLoader::LipMaleFile : ColorTableLoader::LipFemaleFile);
}

// Adds the clothes to the job-free looks. The body prefers the job's own palettes and falls back
// on random dyes only if the job yields no list at all; the head is random in either case.
void EditPlayerDisplayProxy::FillRandomPlayerDisplayData(bool isMale, Shared::Player::Job job,
                                                         Messages::PlayerDisplay& display) {
    FillRandomPlayerDisplayData(isMale, display);
    display.BodyColor = GetSuitableClothColor(static_cast<int>(job));
    if (!display.BodyColor) display.BodyColor = GetRandomClothColor(DyeCount);
    display.HeadColor = GetRandomClothColor(DyeCount);
}

// Without a builder there are no counts to draw from, so the portrait, its background and the
// background's color keep their values.
void EditPlayerDisplayProxy::FillRandomPortrait(bool isMale, Messages::PlayerDisplay& display) {
    const PortraitBuilder* builder = PortraitBuilder::Instance();
    if (!builder) return;
    display.Portrait = Random::Range(0, builder->GetPortraitCount(isMale));
    display.PortraitBg = Random::Range(0, builder->GetPortraitBgCount());
    display.PortraitBgColor = RandomColorText(ColorTableLoader::PortraitBg);
}

// A missing beard is passed on as empty text, since the search takes plain text for both styles.
void EditPlayerDisplayProxy::MatchPortraitToHair(bool isMale, Messages::PlayerDisplay& display) {
    display.Portrait = PortraitWearing(isMale, display.Hair, display.Beard.value_or(""), display.Portrait);
}

// Does the same on the proxy's own properties instead of a message, so the face can follow a hair
// or beard that is set there.
void EditPlayerDisplayProxy::MatchPortraitToHair() {
    Portrait = PortraitWearing(Gender, Hair.Value(), Beard.Value(), Portrait.Value());
}

// Goes from the job's number to its body model and from there to that model's palettes, one per
// dye channel. A job without a model, or a model without palettes, gives no value, which tells the
// caller to choose colors itself.
std::optional<EditPlayerDisplayProxy::ColorTexts> EditPlayerDisplayProxy::GetSuitableClothColor(int jobIndex) {
    const std::string_view model = Collections::Get(PlayerCostumeTable::NormalBodyModels, jobIndex);
    if (model.empty()) return std::nullopt;
    const std::vector<std::string>* palettes = ColorTableLoader::FindClothTableNames(model);
    if (!palettes) return std::nullopt;

    // Sized beforehand so that an entry's position stays its channel. With palettes for channels 0
    // and 2 only, entry 1 remains empty text instead of entry 2 moving up.
    ColorTexts colors(DyeCount);
    for (int channel = 0; channel < DyeCount; ++channel) {
        const std::string palette = Collections::Get(*palettes, channel);
        // The palette's color is only a wish: it is replaced by the nearest one in the cloth file,
        // so the result is a color that file offers.
        if (!palette.empty()) colors[channel] = ToHex(NearestClothColor(ColorTableLoader::GetRandom(palette)));
    }
    return colors;
}

EditPlayerDisplayProxy::ColorTexts EditPlayerDisplayProxy::GetRandomClothColor(int count) {
    ColorTexts texts;
    for (const Color color : Collections::ShuffleTake(ColorTableLoader::GetAll(ColorTableLoader::ClothFile), count))
        texts.push_back(ToHex(color));
    return texts;
}

} // namespace Tarvish
