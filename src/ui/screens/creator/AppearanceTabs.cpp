/*
 * Describes the appearance page's sub-tabs through one table and a set of functions that switch on
 * the sub-tab. The table ties a colour tab to the display value it edits and to its palette; the
 * other tabs take their items from the portrait builder, the costume table or the voice counts.
 * CountItems, ChosenItem and ChooseItem share one numbering from 0, so an index from one is valid
 * in the others as long as the gender stays the same.
 */
#include "ui/screens/creator/AppearanceTabs.h"

#include "actors/portraits/PortraitBuilder.h"
#include "core/collections/Collections.h"
#include "core/colors/ColorTableLoader.h"
#include "core/text/L10N.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"

namespace Tarvish::AppearanceTabs {
namespace {

using L10N::T::N_;
using Proxy = EditPlayerDisplayProxy;

// What sets a colour tab apart is a non-null EditedColor; such a row has no icon, and the other
// rows have no palette.
struct Row {
    const char* Label;
    const char* Icon = "";
    // A pointer to a member, so the constant table can name a value without holding a display. It
    // is applied to the display that the caller passes in.
    Observable<Color> Proxy::* EditedColor = nullptr;
    std::string_view Palette;
};

/// By sub-tab.
constexpr Row Rows[] = {
    {N_("초상화"), "icon_face"},
    {N_("패턴"), "icon_pattern"},
    {N_("배경색"), "", &Proxy::PortraitBgColor, ColorTableLoader::PortraitBg},
    {N_("hairstyle\x04머리"), "icon_hair"}, // with its context: elsewhere, the head
    {N_("수염"), "icon_beard"},
    {N_("목소리"), "icon_voice"},
    {N_("머리색"), "", &Proxy::HairColor, ColorTableLoader::HairFile},
    {N_("피부색"), "", &Proxy::SkinColor, ColorTableLoader::SkinFile},
    {N_("의상색1"), "", &Proxy::BodyColor1, ColorTableLoader::ClothFile},
    {N_("의상색2"), "", &Proxy::BodyColor2, ColorTableLoader::ClothFile},
    {N_("의상색3"), "", &Proxy::BodyColor3, ColorTableLoader::ClothFile},
    {N_("눈색"), "", &Proxy::EyeColor, ColorTableLoader::EyeFile},
    {N_("입술색"), "", &Proxy::LipColor, ColorTableLoader::LipFemaleFile},
};

// The sub-tab's number is the index, so the rows must stay in the order of the SubTab enum and
// match it in number.
const Row& RowOf(SubTab tab) {
    return Rows[static_cast<std::size_t>(tab)];
}

/// The hairs or the beards.
const std::vector<PlayerCostumeTable::PreviewableDatum>& ModelsOf(SubTab tab, const Proxy& display) {
    using Category = PlayerCostumeTable::Category;
    // Any tab but Hair gets the beards, so callers have to rule out other tabs first. Beards are
    // looked up as for a man whatever the display's gender, while hairs follow it.
    const PlayerCostumeTable& table = *PlayerCostumeTable::Instance();
    return tab == SubTab::Hair ? table.GetDataArray(Category::Hair, display.Gender)
                               : table.GetDataArray(Category::Beard, true);
}

// The display stores a model's asset path, not its place in the list, so the place is found by
// comparing paths.
int IndexOfModel(SubTab tab, const Proxy& display, const std::string& path) {
    return Collections::IndexOf(ModelsOf(tab, display),
                                [&](const auto& model) { return model.AssetBundlePathBase == path; });
}

} // namespace

// The order returned is the order of the buttons, and the page turns a clicked button's index back
// into a sub-tab through it. Costume colours sit in the middle, so leaving them out shifts the eye
// and lip tabs forward.
std::vector<SubTab> SubTabsOf(MainTab tab, bool isMale, bool canEditCostumeColor) {
    using enum SubTab;
    if (tab == MainTab::Portrait) return {Portarit, Pattern, BgColor};
    if (tab == MainTab::Display) return isMale ? std::vector{Hair, Beard, Voice} : std::vector{Hair, Voice};
    if (canEditCostumeColor) return {HairColor, SkinColor, Body1Color, Body2Color, Body3Color, EyeColor, LipColor};
    return {HairColor, SkinColor, EyeColor, LipColor};
}

Look LookOf(SubTab tab, const Proxy& display) {
    const Row& row = RowOf(tab);
    // The label may carry a context before the \x04 character, so it goes through the call that
    // parses the id rather than a plain lookup.
    Look look{L10N::T::ParseMsgIdAndGetString(row.Label), row.Icon};
    if (row.EditedColor) look.Swatch = (display.*row.EditedColor).Value();
    return look;
}

bool IsColor(SubTab tab) {
    return RowOf(tab).EditedColor != nullptr;
}

const std::vector<Color>& PaletteOf(SubTab tab, const Proxy& display) {
    // The table's row names the women's lip colours; a man's lips are the one case where the
    // palette depends on the gender.
    const bool isMansLips = tab == SubTab::LipColor && display.Gender;
    return ColorTableLoader::GetAll(isMansLips ? ColorTableLoader::LipMaleFile : RowOf(tab).Palette);
}

std::shared_ptr<Texture> PictureOf(SubTab tab, const Proxy& display, int index) {
    // The builder is used unchecked here: CountItems reports no patterns without one, so a caller
    // that stays within the count doesn't get this far.
    return tab == SubTab::Pattern ? PortraitBuilder::Instance()->GetBgTexture(index)
                                  : ModelsOf(tab, display).at(index).PreviewTexture();
}

std::shared_ptr<Texture> HairOf(SubTab tab, const Proxy& display, int index) {
    // Needed because ModelsOf would answer with beards for a pattern or a portrait.
    if (tab != SubTab::Hair && tab != SubTab::Beard) return nullptr;
    return ModelsOf(tab, display).at(index).PreviewHairTexture();
}

int CountItems(SubTab tab, const Proxy& display) {
    const PortraitBuilder* portraits = PortraitBuilder::Instance();
    switch (tab) {
    case SubTab::Portarit: return portraits ? portraits->GetPortraitCount(display.Gender) : 0;
    case SubTab::Pattern: return portraits ? portraits->GetPortraitBgCount() : 0;
    case SubTab::Hair:
    case SubTab::Beard: return static_cast<int>(ModelsOf(tab, display).size());
    case SubTab::Voice: return display.Gender ? Proxy::MaleVoiceTypeCount : Proxy::FemaleVoiceTypeCount;
    default: return static_cast<int>(PaletteOf(tab, display).size());
    }
}

int ChosenItem(SubTab tab, const Proxy& display) {
    switch (tab) {
    case SubTab::Portarit: return display.Portrait;
    case SubTab::Pattern: return display.PortraitBg;
    case SubTab::Hair: return IndexOfModel(tab, display, display.Hair);
    case SubTab::Beard: return IndexOfModel(tab, display, display.Beard);
    // Voice types count from 1 and items from 0, so type 3 is item 2; ChooseItem adds the 1 back.
    case SubTab::Voice: return display.VoiceType - 1;
    default: return Collections::IndexOf(PaletteOf(tab, display), (display.*RowOf(tab).EditedColor).Value());
    }
}

void ChooseItem(SubTab tab, Proxy& display, int index) {
    // Looked up on demand, since for other tabs the index may lie beyond the models, and at()
    // would throw.
    const auto modelPath = [&] { return ModelsOf(tab, display).at(index).AssetBundlePathBase; };
    switch (tab) {
    case SubTab::Portarit: return display.Portrait.Set(index);
    case SubTab::Pattern: return display.PortraitBg.Set(index);
    case SubTab::Hair: return display.Hair.Set(modelPath());
    // A woman's beard is stored as an empty path, whatever the index.
    case SubTab::Beard: return display.Beard.Set(display.Gender ? modelPath() : "");
    case SubTab::Voice: return display.VoiceType.Set(index + 1);
    default: return (display.*RowOf(tab).EditedColor).Set(PaletteOf(tab, display).at(index));
    }
}

} // namespace Tarvish::AppearanceTabs
