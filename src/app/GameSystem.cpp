#include "app/GameSystem.h"

#include "engine/base/Log.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(GameSystemBase);

namespace GameSystemUtil {
namespace {

/// Systems wake in this order, which is also that of their subscriptions. One that is not named here comes last.
constexpr std::string_view CreationOrder[] = {
    "ArchipelagoMissionSystem",
    "BuildSystem",
    "CargoWarpholeSystem",
    "ClanSystem",
    "CombatSystem",
    "CPRSystem",
    "CraftSystem",
    "CustomerServiceSystem",
    "EngagementSystem",
    "EquipSystem",
    "EstateSystem",
    "EventSystem",
    "ExploreSystem",
    "FactionSystem",
    "FarmingEncyclopediaSystem",
    "FatigueSystem",
    "GatheringSystem",
    "InputSystem",
    "InteractionSystem",
    "InventorySystem",
    "LearningGuideSystem",
    "MailSystem",
    "MapSystem",
    "MarketSystem",
    "MemoSystem",
    "MenuSystem",
    "NoticeSystem",
    "OptionSystem",
    "PartySystem",
    "PlayerSelectionSystem",
    "PlayGuideSystem",
    "PunchingLeaderboardSystem",
    "PvpIslandSystem",
    "QuestSystem",
    "RecipeSystem",
    "RegionCoOpSystem",
    "RepairSystem",
    "ResearchSystem",
    "SeasonSystem",
    "SendReportSystem",
    "ShopSystem",
    "SkillSystem",
    "SocialSystem",
    "StatisticsSystem",
    "StatusEffectSystem",
    "TechSupportSystem",
    "TimerSystem",
    "ToDoListSystem",
    "TutorialIslandSystem",
    "WarpAcceleratorSystem",
    "WarpRushSystem",
    "WebEventSystem",
    "PrologueGuideSystem",
    "PrologueToDoListSystem",
};

Ref<Node> root;

std::vector<const ComponentType*> SystemTypes() {
    std::vector<const ComponentType*> types = ComponentType::All();
    std::erase_if(types, [](const ComponentType* type) {
        return type->IsAbstract() || !type->DerivesFrom(GameSystemBase::Type);
    });
    std::ranges::stable_sort(types, {},
                             [](const ComponentType* type) { return std::ranges::find(CreationOrder, type->Name()); });
    return types;
}

} // namespace

Node* Transform() {
    if (!root) {
        root = Node::Create("GameSystem");
        root->KeepAcrossScenes();
    }
    return root;
}

void Reset() {
    // The screens hook into the systems that they find as they are made, and would be left listening to the old ones:
    // the game makes its systems again only on the title, after the island's interface has gone.
    if (UIManager::HasInstance())
        Log::Error("The game's systems were made again under live screens, whose hooks stay with the old ones");
    if (Node* old = std::exchange(root, nullptr)) old->DestroyNow();
    for (const ComponentType* type : SystemTypes()) {
        // An earlier system may have asked for this one already.
        if (!Transform()->Find(type->Name())) Create(*type);
    }
}

void Create(const ComponentType& type) {
    Node::Create(std::string(type.Name()), Transform())->Add(type.Create());
}

} // namespace GameSystemUtil
} // namespace Tarvish
