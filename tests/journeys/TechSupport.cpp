// Tech support against the online world: the ring's entry on a tech bench opens its screen, which asks the estimates
// of the items that can take it; a knife's estimate is asked for with one tag locked, its rows finish one by one, and
// the tech support is carried out on the crafting screen, which the success alarm follows.
#include "net/messages/items/TechSupport.h"
#include "actors/structures/Artifact.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/items/ItemData.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/techsupport/TechSupportEstimateEffectsAndMaterialsWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePopup.h"
#include "ui/screens/techsupport/TechSupportGroup.h"
#include "ui/screens/techsupport/TechSupportListPopup.h"
#include "ui/screens/techsupport/TechSupportTag.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Rareness = Shared::Item::TagLevelRareness;
using UI::Popup::TechSupportEstimatePopup;

// A screen that exists but is not open counts as none, so a plain null test tells whether the
// player can use it. Code that follows the pointer has to wait for it first.
UI::TechSupportGroup* Screen() {
    auto* screen = UIManager::FindScript<UI::TechSupportGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

// Visibility is part of the answer, so the same call serves to wait for the popup to come and,
// further down, for it to go.
TechSupportEstimatePopup* EstimatePopup() {
    auto* popup = UIManager::Popup()->FindTooltip<TechSupportEstimatePopup>();
    return popup && popup->IsVisible() ? popup : nullptr;
}

// Compares whole names, so the earlier "RequestTechSupportEstimate" does not pass for the
// "RequestTechSupport" that is waited for at the end. It tells only that such a request came at
// least once, not how often.
bool Heard(Online::OnlineWorld& world, std::string_view name) {
    return std::ranges::find(world.FrontendHeard(), name) != world.FrontendHeard().end();
}

/// The knife's new estimate, valid for two hours from now; it is only answered when the sturdiness is locked.
Online::Fixture WithEstimate() {
    // The stored fixture is changed in memory because the estimate's end depends on the present
    // time.
    Online::Fixture fixture = Online::Fixture::Named("tech_support");
    // The sharpness level of 4 is the value that the journey later waits to see in the popup. The
    // validity is 7200 + 600 = 7800 seconds, ten minutes more than two hours, so that two whole
    // hours are still left while the journey runs.
    const Messages::TechSupportEstimateResult result{
        .Estimate = {.Index = 0,
                     .RecipeId = "reform_sharpen",
                     .Tags = {{.Id = "sharp", .Level = 4}, {.Id = "sturdy", .Level = 3}},
                     .TagRareness = {{"sharp", Rareness::Rare}, {"sturdy", Rareness::Bad}},
                     .ValidUntil = Time::Unix() + 2 * 3600 + 600},
        .RequestCount = 1};
    // Tells which request the reply is meant for: one for the knife with the sturdiness as its
    // locked tag. This ties the popup's lock to the answer, as a request without it does not fit.
    const JsonValue when(
        JsonValue::Object{{"ItemId", "knife-1"}, {"TagsToLock", JsonValue(JsonValue::Array{JsonValue("sturdy")})}});
    // Goes ahead of the replies that the fixture already has. The answer holds its own shared copy
    // of the result, so it outlives this function's local one, and it is given for one request
    // only.
    fixture.Frontend.Replies.insert(
        fixture.Frontend.Replies.begin(),
        Online::Reply{.To = "RequestTechSupportEstimate",
                      .When = when,
                      .Answer =
                          Messages::AnyRecord(Messages::TechSupportEstimateResult::CompiledType(),
                                              std::make_shared<const Messages::TechSupportEstimateResult>(result)),
                      .Times = 1});
    return fixture;
}

/// Its confirmation is the first button; on the PC the space bar answers it.
void ConfirmQuestion(Player& player, std::string_view look) {
    // Waits for the question first, so the key or click does not come before there is anything to
    // answer. The wait at the end keeps the next step from starting with this box still up.
    player.WaitUntil("the question", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.5);
    player.Look(look);
    if (player.IsMobile())
        player.Click("MessageBox/Box/Content/Button");
    else
        player.Press(KeyCode::Space);
    player.WaitUntil("the question answered", [] { return !UIManager::GetMessageBox()->IsShow(); });
}

} // namespace

// The steps lean on each other: the knife has to be on the page before an estimate can be asked
// for, the estimate brings the materials, and only then is the work carried out on the crafting
// screen. The references to the item list, the page and the popup are kept across steps, so the
// screen has to stay open until the crafting begins.
JOURNEY(online_tech_support) {
    Online::OnlineWorld world(WithEstimate());
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a tech bench beside the player, and tech support chosen in its ring");
    const Artifact& bench = StructureRing::PushBeside(player, world, "tech-bench", 6130, "tech_workbench", {2, 1});
    StructureRing::Choose(player, bench, Interaction::OpenTechSupport, "tech_support_ring");
    player.WaitUntil("the tech-support screen", [] { return Screen() != nullptr; });
    player.WaitUntil("the estimates", [] { return TechSupportSystem::Instance()->EstimatesLoaded(); });
    const auto& asked = TechSupportSystem::Instance()->AskedItemIds();
    // Compares the whole list, order included: the knife first, then the axe. A further item, such
    // as the hammer, would fail it.
    player.Expect(asked == std::vector<std::string>{"knife-1", "axe-1"},
                  "only the items with a reform recipe asked about");

    player.Step("the knife chosen: its reform, without an estimate");
    ItemList& items = Screen()->Items();
    // Both halves are needed. A list that is still empty has no hammer either, so its absence
    // means something only once the knife is there.
    player.WaitUntil("the knife offered, the hammer not",
                     [&] { return items.FindIcon("knife-1") && !items.FindIcon("hammer-1"); });
    player.ClickAt(Player::CenterOf(*items.FindIcon("knife-1")->GetNode()));
    UI::TechSupportEstimatePageWidget& page = Screen()->Page();
    // The item is tested before its id is read, because the page may have nothing chosen, as it
    // does again after the axe's reform is removed.
    player.WaitUntil("the knife on the page", [&] { return page.Target.Item && page.Target.Item->Id == "knife-1"; });
    // The state to compare with later: the materials missing here are what shows that the estimate
    // has reached the page.
    player.Expect(page.Effects().Tags().Count() == 2 && !page.Effects().ShowsMaterials(),
                  "two tags and no materials before an estimate");
    player.Wait(0.5);
    player.Look("tech_support_page");

    player.Step("the help: which recipes change each tag, and the help cards");
    player.Click("TechSupportGroup/Content/Page/Help");
    player.WaitUntil("the list of tags", [] {
        const auto* list = UIManager::Popup()->FindTooltip<UI::Popup::TechSupportListPopup>();
        return list && list->IsVisible() && list->RowCount() == 3;
    });
    player.Wait(0.5);
    player.Look("tech_support_list");
    player.Click("TechSupportListPopup/Close");
    // Reads the visibility of the popup it finds, so it counts on a closed popup still being
    // found, only hidden. The cards below are waited for in the same way.
    player.WaitUntil("the list gone",
                     [] { return !UIManager::Popup()->FindTooltip<UI::Popup::TechSupportListPopup>()->IsVisible(); });
    player.Click("TechSupportGroup/Content/Page/CardNews");
    player.WaitUntil("the help cards", [] {
        const auto* cards = UIManager::Popup()->FindTooltip<CardNewsPopup>();
        return cards && cards->IsVisible();
    });
    player.Wait(0.5);
    player.Look("tech_support_cards");
    player.Click("CardNewsPopup/Controls/Close");
    player.WaitUntil("the cards gone", [] { return !UIManager::Popup()->FindTooltip<CardNewsPopup>()->IsVisible(); });

    player.Step("the axe's reform removed, after the question with its price");
    player.ClickAt(Player::CenterOf(*items.FindIcon("axe-1")->GetNode()));
    player.WaitUntil("the axe on the page", [&] { return page.Target.Item && page.Target.Item->Id == "axe-1"; });
    player.Click("TechSupportGroup/Content/Page/Upper/Reform/Remove");
    ConfirmQuestion(player, "tech_support_remove_question");
    player.WaitUntil("the reset asked for", [&] { return Heard(world, "RequestResetReformSlot"); });
    // The reset leaves the page with no item, which is why the knife has to be chosen a second
    // time before its estimate can be asked for.
    player.WaitUntil("the page back to nothing chosen", [&] { return !page.Target.Item; });
    player.ClickAt(Player::CenterOf(*items.FindIcon("knife-1")->GetNode()));
    player.WaitUntil("the knife on the page again",
                     [&] { return page.Target.Item && page.Target.Item->Id == "knife-1"; });

    player.Step("asking for an estimate with the sturdiness locked");
    player.Click("TechSupportGroup/Content/Page/Upper/Estimate/Issue");
    player.WaitUntil("the estimate popup", [] { return EstimatePopup() != nullptr; });
    player.Wait(0.5);
    TechSupportEstimatePopup& popup = *EstimatePopup();
    // A copy of the text from before the lock. The check below asks only that the price has
    // changed, so it holds whatever the prices are.
    const std::string costBefore = popup.TotalCostText();
    // Found by its tag and not by its place among the rows, so their order does not matter. It
    // stays null when no row has that tag, which the check below catches before the row is used.
    UI::TechSupportTag* sturdy = nullptr;
    for (UI::TechSupportTag* row : popup.Rows())
        if (row->TagId == "sturdy") sturdy = row;
    player.Expect(sturdy != nullptr, "a row for the sturdiness");
    player.ClickAt(Player::CenterOf(*sturdy->GetNode()->Find("Lock")));
    player.WaitUntil("the lock taken", [&] { return sturdy->IsLocked(); });
    player.Expect(popup.TotalCostText() != costBefore, "the price follows the lock");
    player.Look("tech_support_estimate_popup");
    player.ClickAt(Player::CenterOf(*popup.IssueButton().GetNode()));
    ConfirmQuestion(player, "tech_support_estimate_question");
    player.WaitUntil("the request", [&] { return Heard(world, "RequestTechSupportEstimate"); });

    player.Step("the rows finish one by one, then the buttons swap");
    UI::TechSupportTag* sharp = nullptr;
    for (UI::TechSupportTag* row : popup.Rows())
        if (row->TagId == "sharp") sharp = row;
    // Catches the popup in the middle of its reveal. The check after it has to follow without a
    // pause, while the sharpness still has -1, its level before it is revealed; it then turns to
    // the 4 of the fixture's estimate.
    player.WaitUntil("the locked row at once, the other still waiting",
                     [&] { return popup.State() == TechSupportEstimatePopup::WorkState::ShowResult; });
    player.Expect(sharp->AfterLevel() == -1, "the sharpness not revealed at once");
    player.WaitUntil("the sharpness revealed", [&] { return sharp->AfterLevel() == 4; });
    // The button's name is tested along with the state because, after the swap, IssueButton gives
    // the node called "Primary". Buttons are therefore asked for again when needed, as the close
    // button is below, and not kept from before.
    player.WaitUntil("the buttons swapped: the primary asks again, the other closes", [&] {
        return popup.State() == TechSupportEstimatePopup::WorkState::Idle &&
               popup.IssueButton().GetNode()->Name == "Primary";
    });
    player.Wait(0.3);
    player.Look("tech_support_estimate_result");
    player.ClickAt(Player::CenterOf(*popup.CloseButton().GetNode()));
    player.WaitUntil("the popup gone", [] { return EstimatePopup() == nullptr; });
    player.WaitUntil("the page with the estimate and its materials", [&] { return page.Effects().ShowsMaterials(); });
    player.Wait(0.5);
    player.Look("tech_support_page_estimate");

    player.Step("carrying it out on the crafting screen, after the question that a tradable knife asks");
    player.Click("TechSupportGroup/Content/Page/Lower/Reform/Button");
    ConfirmQuestion(player, "tech_support_trade_question");
    // An open crafting screen is not enough, as it has more than one mode; this one has to have
    // been opened for tech support.
    player.WaitUntil("the crafting screen in its tech-support mode", [] {
        const auto* craft = UIManager::FindScript<CraftGroupBase>();
        return craft && craft->IsOpened() && craft->CurrentMode() == CraftGroupBase::Mode::TechSupport;
    });
    const auto& container = CraftSystem::Instance()->SlotContainer();
    // The slot is tested before its target is read, so a container without one fails the check and
    // is not followed.
    player.Expect(container.TechSupportBaseSlot() && container.TechSupportBaseSlot()->Target().Item->Id == "knife-1",
                  "the knife in the base place");
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    // The same button is pressed twice in this step. This first press fills in the stones and
    // brings the container to ReadyToCraft; the second, after the help has been seen, sends the
    // request.
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the stones filled in",
                     [&] { return container.State == CraftSlotContainer::CraftState::ReadyToCraft; });
    player.Wait(0.5);
    player.Look("tech_support_craft");
    player.Click("CraftGroup/Content/Result/Rate");
    // Null unless the tooltip is showing, so it serves for both its coming and its going. A click
    // on the tooltip itself closes it, which is done before Confirm is pressed again.
    const auto help = [] {
        auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return tooltip && tooltip->IsVisible() ? tooltip : nullptr;
    };
    player.WaitUntil("the help: only the reform slot's result is shown", [&] { return help() != nullptr; });
    player.Wait(0.5);
    player.Look("tech_support_rate_help");
    player.ClickAt(Player::CenterOf(*help()->GetNode()));
    player.WaitUntil("the help gone", [&] { return help() == nullptr; });
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the tech support asked for", [&] { return Heard(world, "RequestTechSupport"); });
    player.WaitFor("Rewards/Banner");
    // Looks for the knife's name anywhere in the banner, so the words around it are free to
    // differ.
    player.Expect(player.Read("Rewards/Banner").find(world.Say("돌칼")) != std::string::npos,
                  Concat("the banner to name the knife, not ", player.Read("Rewards/Banner")));
    player.Look("tech_support_done");

    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
