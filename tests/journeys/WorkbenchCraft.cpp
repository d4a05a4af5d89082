// Crafting at a workbench against the online test world: the bench's Craft entry opens the recipe selector for that
// bench, and a craft started with too little energy asks first; going on carries the craft out. A craft that the bench
// takes over to make by itself is told, with the bench's effect about its middle.
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "render/particles/ParticleManager.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Bag::Held;

int Heard(const Online::OnlineWorld& world, const char* name) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), std::string(name)));
}

/// What of the craft's gauge, its name or a material, the question about going on lies over: empty for nothing.
std::string GaugeUnderTheQuestion() {
    const Node* root = UIManager::GetUIRoot()->GetNode();
    const Node& popup = *UIManager::Popup()->FindTooltip<ConfirmPopup>()->GetNode();
    const auto drawn = popup.GetAllInChildren<UIRect>();
    Box2 asked = popup.Get<UIRect>()->BoxIn(root);
    for (const UIRect* rect : drawn) asked = asked.Joined(rect->BoxIn(root));
    const auto* gauges = UIManager::FindScript<ProgressGaugeGroup>();
    if (!gauges || gauges->Shown().empty()) return "no gauge at all";
    for (const Node* gauge : gauges->Shown())
        for (const UIRect* rect : gauge->GetAllInChildren<UIRect>())
            if (rect->BoxIn(root).Overlaps(asked)) return rect->GetNode()->Name;
    return {};
}

/// The bench's effect of a craft taken over, where one shows; none otherwise.
std::optional<Vector3> EntrustedEffect() {
    for (const Node* pool : ParticleManager::Instance()->GetNode()->Children())
        if (pool->Name.find("FX_Craft_Entrusted") != std::string::npos)
            for (const Node* instance : pool->Children())
                if (instance->IsActive()) return instance->Position();
    return std::nullopt;
}

} // namespace

JOURNEY(online_workbench_craft) {
    Online::OnlineWorld world(Online::Fixture::Named("workbench_craft"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("the reeds in the bag", [] { return Held("reed") == 12; });

    player.Step("the workbench's Craft entry");
    Artifact& bench = StructureRing::PushBeside(player, world, "bench", 6031, "workbench", {1, 1});
    StructureRing::Choose(player, bench, Interaction::Craft, "bench_ring");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    player.WaitUntil("the selector to craft at this bench", [&] {
        const auto& near = RecipeSystem::Instance()->NearWorkbenches();
        return near.size() == 1 && near.front().Get() == &bench;
    });
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("밧줄")));
    // The list draws the rope as the bag does, dyed, and not its grey mask.
    const Node* name = player.Find(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("밧줄")));
    const auto* rope = name ? name->GetInParents<RecipeItemWidget>() : nullptr;
    const auto* ropeIcon = rope ? rope->GetNode()->GetInChildren<ItemIconTex>() : nullptr;
    player.Expect(ropeIcon && ropeIcon->Icon() == "icon_item_rope" && ropeIcon->GetShader(),
                  "the rope's dyed picture in the recipe list");
    player.Expect(RecipeSystem::CanCraftNow(*RecipeSystem::GetRecipe("rope")), "the rope to be craftable here");
    player.Look("bench_selector");

    player.Step("filling the rope's places");
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the estimate's chance of success", [&] {
        return player.Read("CraftGroup/Content/Result/Rate/Value").find('%') != std::string::npos;
    });
    // The server's estimate of the filled places: nine in ten.
    player.WaitUntil("the estimated success rate",
                     [&] { return player.Read("CraftGroup/Content/Result").find("90%") != std::string::npos; });
    // A rope never wears: its estimate carries no durability, and none is shown rather than a spent "0/0".
    player.Expect(player.Read("CraftGroup/Content/Result").find("0/0") == std::string::npos,
                  "no durability for a rope");
    player.Look("rope_estimate");

    player.Step("crafting with too little energy");
    player.Click("CraftGroup/Content/Result/Confirm");
    const std::string question = Concat(
        "'", TesselText::StripSymbols(L10N::T::_("에너지가 모자라는 상태로 이 행동을 하면 건강이 줄어듭니다.")), "'");
    player.WaitFor(question);
    player.Wait(0.3);
    player.Look("low_energy");
    player.Expect(GaugeUnderTheQuestion().empty(),
                  Concat("the craft's gauge in sight beside the question, not ", GaugeUnderTheQuestion(), " under it"));
    player.Expect(Held("rope") == 0, "nothing made before the answer");
    player.Click(Player::Label("실행"));
    player.WaitUntil("going on to be told", [&] { return Heard(world, "Confirm") == 1; });
    player.WaitUntil("the rope in the bag", [] { return Held("rope") == 1 && Held("reed") == 9; });
    player.Expect(Heard(world, "Craft") == 1, "one craft sent");
    player.WaitUntilGone(question);
    player.Look("crafted_after_warning");
}

JOURNEY(online_entrusted_craft) {
    Online::OnlineWorld world(Online::Fixture::Named("entrusted_craft"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("the reeds in the bag", [] { return Held("reed") == 12; });

    player.Step("the bench's fabric, filled from the bag");
    // A bench of the kind that the fabric asks for.
    Messages::AppearArtifact appear = StructureRing::Completed("bench", 6031, "workbench", {1, 1}, {2, 1});
    appear.Tags._Tags = {{.Id = "workbench", .Level = 1}};
    world.Push(appear);
    player.WaitUntil("the bench", [] { return ArtifactManager::Instance()->Find("bench") != nullptr; });
    player.Wait(1);
    Artifact& bench = *ArtifactManager::Instance()->Find("bench");
    StructureRing::Choose(player, bench, Interaction::Craft);
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    const std::string fabric = RecipeSystem::GetRecipe("fabric")->Name;
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label(fabric)));
    player.Click("RecipeSelectorGroup/Content/Detail/Info/Buttons/Next");
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the estimated success rate",
                     [&] { return player.Read("CraftGroup/Content/Result").find("80%") != std::string::npos; });

    player.Step("the bench taking the fabric over");
    player.Expect(!EntrustedEffect(), "no bench effect before the craft");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitFor(Concat("'", TesselText::StripSymbols(L10N::T::_("제작을 시작했습니다.")), "'"));
    player.Expect(world.TimesGranted("Craft") == 1, "the craft granted at the bench");
    // The player's own craft, guessed to last some ten seconds past the ping, ends with the bench's word.
    player.Expect(!CraftSystem::Instance()->IsCrafting(), "the player's own craft over once the bench took it");
    player.WaitUntil(
        "the player's own gauge gone",
        [] {
            const auto* gauges = UIManager::FindScript<ProgressGaugeGroup>();
            return !gauges || gauges->Shown().empty();
        },
        1);
    player.WaitUntil("the bench's effect", [] { return EntrustedEffect().has_value(); });
    const float off = glm::distance(*EntrustedEffect(), bench.Center());
    player.Expect(off < 1, Concat("the effect about the bench's middle, not ", off, " away"));
    player.WaitUntil("the reeds gone into the bench", [] { return Held("reed") == 7; });
    player.Look("entrusted_craft");
}

} // namespace Tarvish::Testing
