// The character creator, a picture for each page and for each kind of list.
#include "SampleWorld.h"
#include "Samples.h"

#include "engine/base/Random.h"
#include "engine/scene/Frame.h"
#include "net/messages/players/Appearance.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/menu/MenuStripGroup.h"

namespace Tarvish::Gallery {
namespace {

/// A new character is made in the prologue's scene, which has none of the main scene's menus: the upright screen's
/// strip of menus along the bottom, which the gallery's main scene would show under the creator, is not there.
constexpr const char* PrologueKey = "GalleryPrologue";

void ShowMainMenuStrip(bool show) {
    if (auto* strip = UIManager::FindScript<PortraitBottomMenuGroup>()) strip->SetVisible(show, PrologueKey);
}

/// `clicks` are the nodes of the last page to click.
bool AddPage(std::string variant, std::size_t page, std::vector<std::string> clicks = {}) {
    const auto fill = [page, clicks](Node& screen) {
        ShowMainMenuStrip(false);
        LoadModels();
        Random::Seed(static_cast<std::uint32_t>(page + clicks.size()));
        screen.Get<EditPlayerDisplayGroup>()->OpenCreateCharacter({}, {}, {}, {});
        constexpr std::array Buttons{"RegionPage/Next", "PresetPage/Next", "CostumePage/Next"};
        for (const char* button : std::span(Buttons).first(page)) screen.Find(button)->Get<Selectable>()->OnClick();
        for (const std::string& name : clicks) screen.FindDescendant(name)->Get<Selectable>()->OnClick();
    };
    Samples().push_back({"ui/screens/creator/EditPlayerDisplayGroup", std::move(variant), fill, {}, false, [](Node&) {
                             ShowMainMenuStrip(true);
                         }});
    return true;
}

const bool registered =
    AddPage("region", 0) && AddPage("job", 1) && AddPage("portrait", 2) && AddPage("hair", 2, {"DisplayTab"}) &&
    AddPage("colors", 2, {"ColorTab", "SubTab_2"}) && AddPage("hair_colors", 2, {"ColorTab", "SubTab_0"}) &&
    AddPage("skin_colors", 2, {"ColorTab", "SubTab_1"}) && AddPage("eye_colors", 2, {"ColorTab", "SubTab_5"}) &&
    AddPage("lip_colors", 2, {"ColorTab", "SubTab_6"}) && AddPage("name", 3);

} // namespace
} // namespace Tarvish::Gallery
