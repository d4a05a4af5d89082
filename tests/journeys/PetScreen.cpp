// The pet screen against the online world: opened from the menu, it lists the held pets by where they are and the
// grazing ones on their own tab, with help cards on pets; a touched pet shows its name, race, level line and gauges, a
// caged one where its cage stands with the island's biome; bringing a grazing pet
// back into a full herd asks which held pet goes out instead; calling one out sends the request and closes the screen.
#include "actors/pets/PetManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Tags.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "net/messages/pets/PetCare.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/controls/tabs/HorizontalTabWidget.h"
#include "ui/framework/controls/tags/TagItemWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/screens/pets/PetPreviewWidget.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

PetGroup* Screen() {
    return UIManager::FindScript<PetGroup>();
}

PetListInfoNode* RowOf(const std::string& name) {
    for (PetListNodeWidget* section : Screen()->List().Sections()) {
        for (PetListInfoNode* row : section->Rows()) {
            if (row->GetNode()->IsActive() && std::string(row->Pet.Name) == name) return row;
        }
    }
    return nullptr;
}

void Pick(Player& player, const std::string& name) {
    player.WaitUntil("the row of " + name, [&] { return RowOf(name) != nullptr; });
    // On a phone held upright the later pets lie past the screen's right edge: the strip is dragged along to them.
    for (int drag = 0; drag < 4 && !Road::IsReachable(RowOf(name)->GetNode()); ++drag) {
        const Vector2 from(static_cast<float>(::Tarvish::Screen::Width()) * 0.7f,
                           Player::CenterOf(*RowOf(name)->GetNode()).y);
        player.Drag(from, from - Vector2(250, 0), 0.3);
        player.Wait(0.3);
    }
    player.ClickAt(Player::CenterOf(*RowOf(name)->GetNode()));
    player.WaitUntil(name + " chosen", [&] { return Screen()->SelectedPetId() == RowOf(name)->Pet.EntityId; });
    player.Wait(0.4);
}

void ShowTab(Player& player, PetOwnType tab) {
    player.ClickAt(Player::CenterOf(*Screen()->Tabs().Get(static_cast<int>(tab))->GetNode()));
    player.WaitUntil("the tab", [tab] { return Screen()->CurrentTab() == tab; });
    player.Wait(0.4);
}

} // namespace

JOURNEY(online_pet_screen) {
    Online::OnlineWorld world(Online::Fixture::Named("pet_screen"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the pets from the menu");
    Road::ChooseFromMenu(player, "Pet");
    player.WaitUntil("the pet list", [] { return Screen() && Screen()->Info().has_value(); }, 10);
    player.Expect(Screen()->CurrentTab() == PetOwnType::Holding, "the held pets first");
    player.Expect(Screen()->SelectedPetId() == "online-pet-clover", "the first pet by name chosen");
    player.Wait(1);
    player.Look("pet_screen_held");

    player.Step("reading the help on pets");
    player.ClickAt(Player::CenterOf(*Screen()->GetNode()->Find("Content/Header/Help")));
    const auto help = [] { return UIManager::Popup()->FindTooltip<CardNewsPopup>(); };
    player.WaitUntil("the pets' help cards", [&] { return help() && help()->IsVisible() && help()->PageCount() == 4; });
    player.Wait(0.5);
    player.Look("pet_screen_help");
    // Paged to its last card, which has no next page.
    for (int page = 1; page < 4; ++page) {
        player.Click("CardNewsPopup/Controls/Next");
        player.Wait(0.8);
    }
    player.WaitUntilGone("CardNewsPopup/Controls/Next");
    player.Look("pet_screen_help_last");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the help closed", [&] { return !help()->IsVisible(); });
    player.Expect(Screen()->IsOpened(), "the pet screen still open under it");

    player.Step("reading another pet");
    Pick(player, "Dash");
    player.Expect(Screen()->Preview().NameLabel().GetText().find("Dash") != std::string::npos,
                  "its name over the model");
    player.Expect(!Screen()->Preview().InfoLabel().GetText().empty(), "its level and taste");
    player.Expect(Screen()->Information().Actions().front() == PetInfoWidget::PetAction::Spawn, "it can be called");
    player.Look("pet_screen_dash");

    player.Step("how long Dash lives");
    const UILabel& lifespanCaption = Screen()->Information().AgingLabel();
    player.ClickAt(Player::CenterOf(*lifespanCaption.GetNode()));
    const auto lifeCard = [] { return UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); };
    player.WaitUntil("the lifespan explained", [&] { return lifeCard() && lifeCard()->IsVisible(); });
    player.Wait(0.5);
    player.Look("pet_screen_lifespan");
    // It stands on its caption, which stays readable, and leaves the bars below in sight.
    const auto lifeCorners = lifeCard()->Widget().WorldCorners();
    const auto caption = lifespanCaption.WorldCorners();
    player.Expect(std::abs(lifeCorners[0].y - caption[1].y) <= 1, "the explanation's foot on its caption's top");
    player.ClickAt(Player::CenterOf(*lifeCard()->GetNode()));
    player.WaitUntil("the lifespan's explanation put away", [&] { return !lifeCard()->IsVisible(); });

    player.Step("the foods that Dash eats");
    const UILabel& taste = Screen()->Preview().InfoLabel();
    player.ClickAt(Player::CenterOf(*taste.GetNode()));
    const std::string foods = L10N::T::_("초식 사료") + ", " + L10N::T::_("먹을 수 있음");
    const Node& list = player.WaitFor(Player::Label(foods));
    player.Wait(0.5);
    player.Look("pet_screen_foods");
    // It stands on the taste line, which stays readable, and ends where the text ends, not beside the whole label.
    const auto* foodCard = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    player.Expect(foodCard && foodCard->IsVisible() && list.IsUnder(foodCard->GetNode()),
                  "the list of foods as a tooltip");
    const auto corners = foodCard->Widget().WorldCorners();
    const auto line = taste.WorldCorners();
    player.Expect(std::abs(corners[0].y - line[1].y) <= 1, "the list's foot on the taste line's top");
    player.Expect(corners[2].x < line[2].x || taste.PrintedSize().x + 1 >= taste.Width(),
                  "the list ending where the text ends");
    // A touch on it puts it away.
    player.ClickAt(Player::CenterOf(*foodCard->GetNode()));
    player.WaitUntil("the list of foods put away", [foodCard] { return !foodCard->IsVisible(); });

    player.Step("what Dash's trait means");
    const auto described = [] {
        for (TagItemWidget* tag : Screen()->GetNode()->GetAllInChildren<TagItemWidget>())
            if (tag->GetNode()->IsActive() && tag->Tag() && !tag->Tag()->Description.IsEmpty()) return tag;
        return static_cast<TagItemWidget*>(nullptr);
    };
    player.WaitUntil("a trait with a meaning among Dash's", [&] { return described() != nullptr; });
    TagItemWidget& trait = *described();
    // Under Dash's numbers, which on a phone held upright reach below the panel's foot.
    Road::ScrollIntoView(player, *Screen()->Information().GetNode(), *trait.GetNode());
    player.Expect(Road::IsReachable(trait.GetNode()), "the trait in sight");
    player.ClickAt(Player::CenterOf(*trait.GetNode()));
    const std::string meaning = L10N::T::_(trait.Tag()->Description.ToString());
    const auto* traitCard = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    player.WaitUntil("the trait explained with its level", [&] {
        if (!traitCard || !traitCard->IsVisible()) return false;
        const std::string shown = player.Read();
        return shown.find(TesselText::StripSymbols(meaning)) != std::string::npos &&
               shown.find(TesselText::StripSymbols(LocalizeUtil::FormatLevel(trait.Level()))) != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("pet_screen_trait");
    player.ClickAt(Player::CenterOf(*traitCard->GetNode()));
    player.WaitUntil("the trait's explanation put away", [traitCard] { return !traitCard->IsVisible(); });

    player.Step("where a caged pet's cage stands");
    Pick(player, "Bramble");
    const auto* cage = Screen()->GetNode()->GetInChildren<PetCageRegionInfoWidget>();
    player.WaitUntil("the cage's island described", [&] { return cage && !cage->IsWaiting(); }, 10);
    player.Look("pet_screen_cage");

    player.Step("the grazing pets");
    ShowTab(player, PetOwnType::Grazing);
    player.Expect(Screen()->SelectedPetId() == "online-pet-fern", "the grazing pet chosen");
    player.Expect(Screen()->Information().Actions() ==
                      std::vector<PetInfoWidget::PetAction>{PetInfoWidget::PetAction::TakeOutFromStorage},
                  "a grazing pet can only be brought back");
    // Out since two hours ago with twelve days and two hours of life left then, which stand still while it grazes;
    // and the herd shows as full, three of three.
    const std::string lifespan = TimedeltaFormatter::Format(12 * 86400 + 2 * 3600, 2, "sec");
    player.WaitUntil("the grazing pet's lifespan in days",
                     [&] { return player.Read("PetGroup").find(lifespan) != std::string::npos; });
    player.Expect(
        player.Read("PetGroup").find(TesselText::StripSymbols(L10N::T::Format("{0} [FFFFFF7F]/ {1}[-]", 3, 3))) !=
            std::string::npos,
        "three pets held of three");
    player.Look("pet_screen_grazing");

    player.Step("asking to put a held pet out to graze, with none out of a cage");
    // Of the landing's held pets one sits in a cage and the others have no cage to leave, so none can graze.
    const UIWidget* add = Screen()->List().Sections().front()->AddButton();
    player.Expect(add && add->GetNode()->IsActive(), "the grazing section's add button");
    player.ClickAt(Player::CenterOf(*add->GetNode()));
    player.WaitFor(Player::Label("방목 가능한 동물이 없습니다."));

    player.Step("bringing the grazing pet back in exchange for a held one");
    // The statistics allow three pets, all held, so the screen asks which one goes out instead.
    player.ClickAt(Player::CenterOf(*Screen()->Information().ActionButton().GetNode()));
    player.WaitUntil("the swap list", [] {
        auto* popup = UIManager::Popup()->FindTooltip<SelectPetPopup>();
        return popup && popup->IsVisible() && popup->Rows().size() == 2;
    });
    auto* swap = UIManager::Popup()->FindTooltip<SelectPetPopup>();
    player.Wait(0.5);
    const auto rows = swap->Rows();
    const auto dash = std::ranges::find(rows, std::string("online-pet-dash"),
                                        [](const SelectPetItemWidget* row) { return row->Pet.EntityId; });
    player.ClickAt(Player::CenterOf(*(*dash)->GetNode()));
    // Each row tells how much room its pet takes, as the server gives it.
    player.Expect(player.Read("SelectPetPopup").find(L10N::T::_("크기 {0}", 2)) != std::string::npos,
                  "Dash's size of two on the swap list");
    // A notice that passes while a popup shows stands under its card, clear of its heading.
    const std::string passing = L10N::T::_("방목 가능한 동물이 없습니다.");
    UIManager::SystemMsg(passing, 4);
    const Node& notice = player.WaitFor(Player::Label(passing));
    player.Wait(0.5);
    player.Look("pet_screen_swap");
    const Node* back = notice.Parent() ? notice.Parent()->Find("Back") : nullptr;
    const UIRect* box = back ? back->Get<UIRect>() : nullptr;
    const Node* frame = swap->GetNode()->Find("Frame");
    const UIRect* card = frame ? frame->Get<UIRect>() : nullptr;
    player.Expect(box && card, "the notice and the swap list to have a size");
    player.Expect(box->WorldCorners()[1].y <= card->WorldCorners()[0].y + 0.5f,
                  "the notice under the swap list, not over its heading");
    player.ClickAt(Player::CenterOf(*swap->ConfirmButton().GetNode()));
    // The list is read again once the server has put Dash out to graze and brought Fern back.
    player.WaitUntil(
        "Dash grazing in Fern's place", [] { return RowOf("Dash") != nullptr && RowOf("Fern") == nullptr; }, 10);
    player.Wait(0.4);
    player.Look("pet_screen_swapped");

    player.Step("calling a pet out");
    ShowTab(player, PetOwnType::Holding);
    Pick(player, "Clover");
    // The fixture answers only a call of this very pet; a call of another is refused, and the player told so.
    player.ClickAt(Player::CenterOf(*Screen()->Information().ActionButton().GetNode()));
    // The screen closes as the call goes out.
    player.WaitUntil("the screen closed", [] { return !Screen()->IsOpened(); }, 5);
    Road::ExpectNotRefused(player, world, "SpawnPet");
    // The server sends the pet it let out, and the pet comes to its master's side.
    player.WaitUntil(
        "Clover out, on its way to its master",
        [] { return PetManager::HasInstance() && PetManager::Instance()->GetPetObject("online-pet-clover"); }, 15);
    player.Wait(1);
    player.Look("pet_screen_called");
}

/// A pet kept in a cage on another island: the panel names the island and shows its colour and biome.
JOURNEY(online_pet_cage_place) {
    Online::OnlineWorld world(Online::Fixture::Named("pet_cage_place"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the caged pet's island on its panel");
    Road::ChooseFromMenu(player, "Pet");
    player.WaitUntil("the pet list", [] { return Screen() && Screen()->Info().has_value(); }, 10);
    Pick(player, "Bramble");
    player.WaitFor("Cage/'Mossy Cove'");
    const auto* biome = player.WaitFor("Cage/Island/Biome").Get<UISprite>();
    player.WaitUntil("the island's biome", [&] { return biome->GetAlpha() > 0.9f && !biome->GetSpriteName().empty(); });
    player.Look("pet_cage_place");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the screen closed", [] { return !Screen()->IsOpened(); }, 5);
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
