// The character creator, a picture for each page and for each kind of list.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "engine/base/Random.h"
#include "engine/scene/Frame.h"
#include "logic/items/ItemData.h"
#include "logic/menu/MenuSystem.h"
#include "net/messages/players/Appearance.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuStripGroup.h"

namespace Tarvish::Gallery {
namespace {

/// A new character is made in the prologue's scene, which has none of the main scene's menus: the upright screen's
/// strip of menus along the bottom, which the gallery's main scene would show under the creator, is not there.
constexpr const char* PrologueKey = "GalleryPrologue";

void ShowMainMenuStrip(bool show) {
    if (auto* strip = UIManager::FindScript<PortraitBottomMenuGroup>()) strip->SetVisible(show, PrologueKey);
}

void Click(Node& screen, const std::vector<std::string>& names) {
    for (const std::string& name : names) screen.FindDescendant(name)->Get<Selectable>()->OnClick();
}

/// `clicks` are the nodes of the last page to click. A gender left out is drawn at random.
bool AddPage(std::string variant, std::size_t page, std::vector<std::string> clicks = {},
             std::optional<bool> isMale = {}) {
    const auto fill = [page, clicks, isMale](Node& screen) {
        ShowMainMenuStrip(false);
        LoadModels();
        Random::Seed(static_cast<std::uint32_t>(page + clicks.size()));
        screen.Get<EditPlayerDisplayGroup>()->OpenCreateCharacter(isMale, {}, {}, {});
        constexpr std::array Buttons{"RegionPage/Next", "PresetPage/Next", "CostumePage/Next"};
        for (const char* button : std::span(Buttons).first(page)) screen.Find(button)->Get<Selectable>()->OnClick();
        Click(screen, clicks);
    };
    Samples().push_back({"ui/screens/creator/EditPlayerDisplayGroup", std::move(variant), fill, {}, false, [](Node&) {
                             ShowMainMenuStrip(true);
                         }});
    return true;
}

std::string Swatch(std::string_view palette, int index) {
    return ToHex(ColorTableLoader::GetAll(palette).at(index));
}

/// The appearance editor that a ticket opens for the local player from the bag, with the gender slider of a ticket that
/// may change it too, and of the colours only those of the figure itself.
bool AddEditor(std::string variant, std::vector<std::string> clicks) {
    static Messages::PlayerDisplay worn;
    static bool hadBag = false;
    const auto fill = [clicks](Node& screen) {
        ShowMainMenuStrip(false);
        LoadModels();
        PlayerBehavior& me = BeLocalPlayer("sample_me");
        worn = std::exchange(me.Display, {.DefaultInner = PlayerCostumeTable::DeaultInnerMaleBody,
                                          .Hair = "Models/PC/Male/Hair/m_hair_spiky",
                                          .Body = "Models/PC/Male/Body/m_body_farmer.fbx",
                                          .Beard = "Models/PC/Male/Beard/m_beard_goatee.fbx",
                                          .SkinColor = Swatch(ColorTableLoader::SkinFile, 3),
                                          .HairColor = Swatch(ColorTableLoader::HairFile, 4),
                                          .EyeColor = Swatch(ColorTableLoader::EyeFile, 2),
                                          .LipColor = Swatch(ColorTableLoader::LipMaleFile, 1),
                                          .Portrait = 15,
                                          .VoiceType = 3,
                                          .BodySize = 1});
        hadBag = MenuSystem::Instance()->IsEnabled(MenuType::Inventory);
        MenuSystem::Instance()->EnableMenu(MenuType::Inventory, true);
        MenuHelper::Open(MenuType::Inventory, true);
        ItemData ticket;
        ticket.Id = "sample_ticket";
        ticket.Name = "Ticket";
        ticket.SetTags({{"gender_changes"}});
        screen.Get<EditPlayerDisplayGroup>()->OpenEditPlayerCostume(&ticket);
        Click(screen, clicks);
    };
    Samples().push_back({"ui/screens/creator/EditPlayerDisplayGroup", std::move(variant), fill, {}, false, [](Node&) {
                             ShowMainMenuStrip(true);
                             if (PlayerBehavior* me = PlayerBehavior::LocalPlayer()) me->Display = worn;
                             MenuSystem::Instance()->EnableMenu(MenuType::Inventory, hadBag);
                         }});
    return true;
}

const bool registered =
    AddPage("region", 0) && AddPage("job", 1) && AddPage("portrait", 2) && AddPage("hair", 2, {"DisplayTab"}) &&
    AddPage("patterns", 2, {"SubTab_1"}) && AddPage("beards", 2, {"DisplayTab", "SubTab_1"}, true) &&
    AddPage("voices", 2, {"DisplayTab", "SubTab_1"}, false) && AddPage("colors", 2, {"ColorTab", "SubTab_2"}) &&
    AddPage("hair_colors", 2, {"ColorTab", "SubTab_0"}) && AddPage("skin_colors", 2, {"ColorTab", "SubTab_1"}) &&
    AddPage("eye_colors", 2, {"ColorTab", "SubTab_5"}) && AddPage("lip_colors", 2, {"ColorTab", "SubTab_6"}) &&
    AddPage("name", 3) && AddEditor("editor", {"DisplayTab"}) && AddEditor("editor_colors", {"ColorTab"});

} // namespace
} // namespace Tarvish::Gallery
