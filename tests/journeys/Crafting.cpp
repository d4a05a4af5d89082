// Crafting against the online test world: three ropes, each unit sent after the last one's answer, then a big failure.
// A rope liked while the server keeps silent is given up with a notice, and its heart can be pressed again.
#include "net/messages/crafting/Crafting.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Sources.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/ItemWindowProgressGauge.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Bag::Held;

/// Watches the craft requests as they leave: the sequence of each estimate, and how many units had been answered
/// when each craft left.
class CraftWatch final : public Network::IConnectionHook, public Owner {
public:
    // Success and failure both raise Answered, since either one is an answer that lets the next
    // unit leave. Made after the island is reached, the watch sees nothing of the traffic before
    // that.
    CraftWatch() {
        Connections::Frontend().AddHook(this);
        CraftSystem::Instance()->CraftSucceed.Add(this,
                                                  [this](const std::string&, const Messages::Crafted&) { ++Answered; });
        CraftSystem::Instance()->CraftFailed.Add(
            this, [this](const std::string&, const Messages::ActionInfo&) { ++Answered; });
    }
    // The connection was given a pointer to this object, so the hook has to be taken off before
    // the object goes.
    ~CraftWatch() { Connections::Frontend().RemoveHook(this); }

    // It returns false for every message, as it only looks on: the crafts seen here still reach
    // the world, where the journey counts them.
    bool HookSendingMessage(Network::Connection&, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::EstimateCraft>()) Estimates.push_back(sequence);
        // Stores how many answers had come at the moment of sending. Three units that wait for
        // each other give 0, 1, 2; three sent in one go would give 0, 0, 0.
        if (msg.As<Messages::Craft>()) AnsweredBeforeCraft.push_back(Answered);
        return false;
    }

    // In order of sending, so the front is the oldest estimate, which the journey answers once
    // more, too late.
    std::vector<uint32_t> Estimates;
    std::vector<int> AnsweredBeforeCraft;
    int Answered = 0;
};

/// How an alarm reads, as a name for Find.
template <class... Arguments>
std::string Shown(std::string_view format, const Arguments&... arguments) {
    // The text goes through the same translation as the game's own and loses its symbols, as the
    // screen is read without them. The quotes mark it as text to look for, not as the name of a
    // node.
    return Concat("'", TesselText::StripSymbols(L10N::T::_(format, arguments...)), "'");
}

/// The result panel names a chance of success once the server's estimate is in.
void WaitForEstimate(Player& player) {
    // The node is looked for before it is read, as it may not be there yet. Any percent sign will
    // do; the chance itself is not checked.
    player.WaitUntil("the estimate's chance of success", [&] {
        return player.Find("CraftGroup/Content/Result/Rate/Value") &&
               player.Read("CraftGroup/Content/Result/Rate/Value").find('%') != std::string::npos;
    });
}

// Starts from the open island with the reeds already in the bag and ends on the rope's crafting
// screen. It leaves the rope liked and pinned, and the last step of craft_ropes needs the pinned
// card.
void OpenRopeScreen(Player& player) {
    Road::ChooseFromMenu(player, "Craft");
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("밧줄")));
    player.Expect(RecipeSystem::CanCraftNow(*RecipeSystem::GetRecipe("rope")), "the rope to be craftable now");
    player.Step("liking the rope");
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Head/Like");
    // The recipe's flag, the notice and the favourites heading are awaited one by one, because the
    // data can be right while the screen is not.
    player.WaitUntil("the rope to be liked", [] { return RecipeSystem::GetRecipe("rope")->Like; });
    player.WaitFor(Concat("'",
                          TesselText::StripSymbols(L10N::T::_("<em>{0}</em>{0:-이} 즐겨찾기에 추가되었습니다.",
                                                              RecipeSystem::GetRecipe("rope")->Name)),
                          "'"));
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("즐겨찾기")));

    player.Step("pinning the rope to the to-do list");
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Body/View/Content/Materials_0/Title/Pin");
    // The answer stands as a tooltip beside the pin, not as a message across the screen.
    player.WaitUntil("the pin's tooltip", [] {
        // The tooltip is looked up at each poll and may be absent at first. One label with exactly
        // this text is enough, whatever else the tooltip holds.
        const auto* tip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return tip && tip->IsVisible() &&
               std::ranges::any_of(tip->GetNode()->GetAllInChildren<UILabel>(), [](const UILabel* label) {
                   return label->GetText() == L10N::T::_("할 일 목록에 고정되었습니다.");
               });
    });
    player.Expect(RecipeSystem::Instance()->TrackingTarget() == "rope", "the rope to be tracked");
    // The first line of the card stands for the rope's first place, the fibres. At least 3 is
    // asked, not 12, so the check holds whether the card shows all the reeds held or stops at the
    // number needed.
    player.WaitUntil("the rope's card on the to-do list, counting the fibres held", [] {
        const auto& list = *Logic::PlayGuide::ToDoListSystem::Instance();
        for (int index = 0; index < list.CollectionCount(); ++index) {
            const auto& card = *list.GetCollection(index);
            if (card.Key() == "rope" && !card.ToDoList.empty() && card.ToDoList.front()->CurrentProgress >= 3)
                return true;
        }
        return false;
    });
    player.Look("rope pinned");
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");
    player.WaitFor("CraftGroup/Content/Result/Confirm");
}

} // namespace

// The twelve reeds set the plan: a rope takes three, so three ropes use nine and the failure the
// last three. A change to the recipe or to the fixture's bag upsets the counts at several steps.
JOURNEY(craft_ropes) {
    Online::OnlineWorld world(Online::Fixture::Named("craft_ropes"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // It is declared after the island is reached and before any crafting, so its first estimate
    // and its first craft are those of this journey.
    CraftWatch watch;

    player.Step("choosing the rope");
    // The bag is filled by the server, and whether the rope can be crafted now depends on it, so
    // the screen is opened only once the reeds are there.
    player.WaitUntil("the reeds in the bag", [] { return Held("reed") == 12; });
    OpenRopeScreen(player);
    player.Look("rope chosen");

    player.Step("filling three units");
    // One button serves for filling and for crafting. This press fills the places; the two steps
    // up then raise the count to three.
    player.Click("CraftGroup/Content/Result/Confirm");
    player.Click("CraftGroup/Content/Result/Quantity/Stepper/Up");
    player.Click("CraftGroup/Content/Result/Quantity/Stepper/Up");

    player.Step("asking for more than the reeds in the bag make, and hearing why not");
    // Read from the screen at every call, as the count changes with each click.
    const auto quantity = [&] { return player.Read("CraftGroup/Content/Result/Quantity/Stepper/Value"); };
    // The refusal must name the very count that the stepper shows, so both are compared in one go.
    const auto refusal = [&](const std::string& most) {
        return TesselText::StripSymbols(L10N::T::_("가방에 있는 재료로는 {0}개까지 만들 수 있습니다.", most));
    };
    // The number of clicks is not fixed, as the refusal comes only with a step beyond the limit.
    // From 3, one click gives 4, and the next stays at 4 and brings the message. The bound of
    // three clicks ends the loop if no message ever comes; the check below then reports it.
    for (int click = 0; click < 3 && player.Read().find(refusal(quantity())) == std::string::npos; ++click) {
        player.Click("CraftGroup/Content/Result/Quantity/Stepper/Up");
        player.Wait(0.3);
    }
    player.Expect(player.Read().find(refusal(quantity())) != std::string::npos,
                  Concat("the reason that the count stops at ", quantity(), ", not ", player.Read()));
    player.Expect(quantity() == "3" || quantity() == "4",
                  Concat("the count within the twelve reeds, not ", quantity()));
    player.Look("count at the bag's limit");
    // Back to three units, so that three reeds are left over for the craft that is to fail.
    while (quantity() != "3") {
        player.Click("CraftGroup/Content/Result/Quantity/Stepper/Down");
        player.Wait(0.2);
    }
    // The label tells what the button will do next. After the change of count it must offer
    // filling again, or the click below would start the craft instead of filling the places for
    // three units.
    player.WaitFor(Player::Label("자동 채우기"));
    player.Click("CraftGroup/Content/Result/Confirm");
    WaitForEstimate(player);
    const auto level = [&] { return player.Read("CraftGroup/Content/Result/Head/Name"); };
    // Levels are compared as the game writes them, formatted through the same pattern, and not as
    // bare digits, which could also match the number of ropes.
    const auto levelOf = [](int level) { return TesselText::StripSymbols(L10N::T::_("{0:lv:}", level)); };
    player.Expect(level().find(levelOf(3)) != std::string::npos,
                  Concat("the estimate of the filled places, not ", level()));
    // The same line of the result also carries the quantity, so a total for one unit alone would
    // be noticed here.
    player.Expect(level().find(TesselText::StripSymbols(L10N::T::_("{0}개", 3))) != std::string::npos,
                  Concat("the three ropes that the three units make, not ", level()));

    player.Step("an estimate that comes late");
    player.Expect(!watch.Estimates.empty(), "an estimate asked for");
    // The packet carries the sequence of the oldest estimate and a level of 9, which differs from
    // the 3 on the screen. If answers were taken by arrival and not by sequence, the result would
    // turn to 9.
    Connections::Frontend().PushPacket(
        Messages::CraftEstimationInfo{.CraftLevel = 1, .CraftEstimation = Messages::CraftEstimation{.Level = 9}},
        watch.Estimates.front());
    // An ignored packet changes nothing that could be awaited, so a fixed time is given for it to
    // be handled.
    player.Wait(0.5);
    // Both halves are needed: without the second, a result that had gone blank would pass as well.
    player.Expect(level().find(levelOf(9)) == std::string::npos && level().find(levelOf(3)) != std::string::npos,
                  Concat("a late answer to an earlier estimate to be ignored, not ", level()));
    player.Look("ready");

    player.Step("crafting three ropes");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntilGone("CraftGroup/Content/Result/Confirm");
    // The gauge has to be playing and to have its pairs before the first one is read; each
    // condition guards the next.
    player.WaitUntil("the rope's materials under the crafting gauge", [] {
        const auto* gauge = Scene::Find<ItemWindowProgressGauge>();
        return gauge && gauge->IsPlaying() && !gauge->Pairs().empty() && gauge->Pairs().front().Item &&
               gauge->Pairs().front().Item->PrototypeId == "reed";
    });
    player.Look("crafting");
    player.WaitUntil("three ropes in the bag", [] { return Held("rope") == 3; });
    // One entry for each craft sent, so this also shows that exactly three left.
    player.Expect(watch.AnsweredBeforeCraft == std::vector<int>{0, 1, 2},
                  "each unit to leave only after the last one's answer");
    // The last item of the list is taken for the rope just made. Its own name may be empty, and
    // then the prototype's name stands in, which the check below requires to be there.
    const ItemData& made = *InventorySystem::Instance()->PlayerItemList().back();
    const std::string rope = made.Name.empty() ? made.PrototypeName : made.Name;
    player.Expect(!rope.empty(), "the rope to have a name");
    player.WaitFor("Rewards/Banner");
    player.Expect(player.Read("Rewards/Banner").find(rope) != std::string::npos,
                  Concat("the success banner to name the rope, not ", player.Read("Rewards/Banner")));
    player.Look("crafted");

    player.Step("failing badly");
    // The ropes can be in the bag while the gauge still runs, so the end of crafting is awaited
    // separately before the repeat button is used.
    player.WaitUntil("the crafting gauge to run out", [] { return !CraftSystem::Instance()->IsCrafting(); }, 30);
    player.Click("Repeat");
    // The repeat button opens the crafting screen filled already.
    WaitForEstimate(player);
    player.Click("CraftGroup/Content/Result/Confirm");
    // The whole failure line is compared, with the recipe's name in it, because the banner of the
    // success before it named the rope too.
    player.WaitUntil("the failure banner", [&] {
        return player.Find("Rewards/Banner") &&
               player.Read("Rewards/Banner")
                       .find(TesselText::StripSymbols(L10N::T::_(
                           "<em>{0}</em> 제작 실패", RecipeSystem::GetRecipe("rope")->Name))) != std::string::npos;
    });
    player.Look("failed");
    const std::string banner = player.Read("Rewards/Banner");
    // The skill's name is taken from the game's texts by its category, so the check follows a
    // renaming. The chance has to agree with what the fixture answers.
    player.Expect(banner.find("35%") != std::string::npos &&
                      banner.find(LocalizeUtil::Get(Shared::Skill::Category::Process)) != std::string::npos,
                  Concat("the chance it had and the skill it rested on under the failure, not ", banner));
    // Three successes and one failure, counted where the server receives them: repeating must have
    // sent a single unit.
    player.Expect(std::ranges::count(world.FrontendHeard(), std::string("Craft")) == 4, "four crafts sent");
    // Four crafts of three reeds use up all twelve, while the ropes stay at the three made before.
    player.Expect(Held("reed") == 0 && Held("rope") == 3, "the failure to use up the reeds and make nothing");

    player.Step("the rope's card, with no fibres left, explaining its fibre place and leading back to the rope");
    // The list may be folded or already open. The tab is clicked only when no icon can be found,
    // as a click on an open list might fold it.
    if (!player.Find("ToDoListGroup/Column/Icons/Icon")) player.Click("ToDoListGroup/Tab");
    const Crafting::Recipe& ropeRecipe = *RecipeSystem::GetRecipe("rope");
    const std::string card = Concat("ToDoListGroup/Column/Detail/", Player::Label(ropeRecipe.Name));
    if (!player.Find(card)) player.Click("ToDoListGroup/Column/Icons/Icon");
    player.WaitFor(card);
    // The pinned card has to stay after the ropes were made, and its first line has to follow the
    // bag down to 0 and not keep the earlier progress as done.
    player.WaitUntil("the fibre line back to none held", [] {
        const auto card = Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection("rope");
        return card && !card->ToDoList.empty() && card->ToDoList.front()->CurrentProgress == 0 &&
               !card->ToDoList.front()->IsCompleted;
    });
    // The line on the card bears the name of the recipe's first place, and the popup's title is
    // checked against that same name.
    player.Click(Concat("ToDoListGroup/Column/Detail/", Player::Label(ropeRecipe.Slots.front().Name)));
    player.WaitFor(Concat("SlotInfoPopup/Title/", Shown(ropeRecipe.Slots.front().Name)));
    player.Look("fibre place from the card");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("SlotInfoPopup/Title");
    player.Click("ToDoListGroup/Column/Detail/Help");
    // An open recipe window is not enough: it must have the rope selected, which shows that the
    // card passed on its own recipe.
    player.WaitUntil("the recipes open at the rope", [] {
        const auto* selector = UIManager::FindMade<RecipeSelectorGroup>();
        return selector && selector->IsOpened() && selector->SelectedRecipeId() == "rope";
    });
    // The recipes are closed first, as the menu is needed for quitting.
    player.Press(KeyCode::Escape);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// The rope's fibre place explained from the crafting screen's help link, then searched for on the market.
JOURNEY(online_slot_info) {
    // A world of its own, with nothing liked, pinned or crafted before, so this journey does not
    // depend on the one above.
    Online::OnlineWorld world(Online::Fixture::Named("slot_info"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the rope's crafting screen");
    player.WaitUntil("the reeds in the bag", [] { return Held("reed") == 12; });
    Road::ChooseFromMenu(player, "Craft");
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("밧줄")));
    // It goes straight to the crafting screen without OpenRopeScreen, since liking and pinning
    // play no part here.
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");
    player.WaitFor("CraftGroup/Content/Result/Confirm");

    player.Step("asking what the fibre place takes");
    player.Click("CraftGroup/Content/Materials/Upper/Row1/Help");
    // The first place of the recipe is the one behind the help link of Row1, so its name is what
    // the popup's title must show.
    const Crafting::RecipeSlot& fibre = RecipeSystem::GetRecipe("rope")->Slots.front();
    player.WaitFor(Concat("SlotInfoPopup/Title/", Shown(fibre.Name)));
    // The place asks for level 1 or higher, and the text is built from the same pattern as the
    // popup's.
    player.WaitFor(Concat("SlotInfoPopup/Info/Level/", Shown("{0:lv:} 이상", 1)));
    const std::string source = player.Read("SlotInfoPopup/Sources");
    // The reed's name comes from the game's data, so the sources are checked against the item
    // itself and not against a word written here.
    const std::string reed = Yaml::GeneratorYaml::Get("reed")->name;
    player.Expect(source.find(reed) != std::string::npos, Concat("the reeds named as the source, not ", source));
    player.Wait(0.3);
    player.Look("fibre place explained");

    player.Step("searching the market for fibres");
    // The search leads away from the crafting screen: the popup has to close before the market's
    // goods are awaited.
    player.Click("SlotInfoPopup/Info/Search/Button");
    player.WaitUntilGone("SlotInfoPopup/Title");
    player.WaitFor("MarketGroup/Content/Goods");
    player.WaitUntil("the reeds on sale listed", [&] {
        return player.Read("MarketGroup/Content/Goods").find(world.Say("갈대")) != std::string::npos;
    });
    // At least one, because the number of searches that opening the market takes is not what is
    // tested here.
    player.Expect(world.TimesGranted("SearchProducts") >= 1, "the market searched for fibres");
    player.Look("market searched");
    player.Click("MarketGroup/Title/Close");
    player.WaitUntilGone("MarketGroup/Content/Goods");
    if (!WillStay()) Road::QuitFromMenu(player);
}

// The first like gets no answer and the second does, so both outcomes of the same button are seen
// in one world.
JOURNEY(online_unanswered_recipe_like) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_recipe_like"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("liking the rope while the server keeps silent");
    Road::ChooseFromMenu(player, "Craft");
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("밧줄")));
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Head/Like");
    // The request does reach the world and counts as 1 there; only its answer is missing.
    ExpectGivenUp(player, world, "SetRecipeLike", 1, "recipe_like_unanswered");
    // The heart follows the server's answer and not the click, so after the silence the recipe
    // must still be unliked.
    player.Expect(!RecipeSystem::GetRecipe("rope")->Like, "the rope not liked without an answer");
    // Waiting for the notice to go keeps it apart from whatever the second press brings.
    AwaitNoticeGone(player);

    player.Step("liking it again, which the server answers");
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Head/Like");
    player.WaitUntil("the rope to be liked", [] { return RecipeSystem::GetRecipe("rope")->Like; });
    // Exactly 2: the silent ask and this one. A request repeated by the client on its own would
    // make it 3.
    player.Expect(world.TimesHeard("SetRecipeLike") == 2, "a second ask");
    // The favourites heading shows that the list was rebuilt with the rope in it, beyond the flag
    // on the recipe.
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("즐겨찾기")));
    player.Wait(0.4);
    player.Look("recipe_like_answered");
    player.Click("RecipeSelectorGroup/Title/Close");
    // The recipe window was opened from the menu, so it has to be gone before the menu behind it
    // is closed.
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
