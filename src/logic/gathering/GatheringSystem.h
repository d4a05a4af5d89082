// Gathering from collectibles: the collect entries of the touched object, the best tool for each, the collect request
// under a predicted timer and its motion, the outcome as a reward alarm, and what to do when a tool or skill is
// missing. It also keeps which shared loot the player may take from.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "logic/gathering/GatheringData.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tarvish {

class InteractionMenuList;
class InteractionObject;

namespace Logic::Timer {
class PredictTimer;
}

namespace Messages {
struct CollectibleDisplay;
struct Collected;
struct Item;
struct ToolNeeded;
} // namespace Messages

class GatheringSystem : public GameSystem<GatheringSystem> {
    COMPONENT(GatheringSystem, GameSystem)

public:
    /// How long after its gauge has run out a gathering waits for the server's outcome before it ends unheard: the
    /// outcome is due as the gauge ends, and may be that much late on a slow link.
    static constexpr float OutcomeGraceSeconds = 5;

    Event<const Messages::Item&> ItemCollected;
    Event<const Messages::SkillNeeded&> SkillNeeded;
    Event<const std::string&, bool> CollectiblePermissionChanged;
    Event<> TargetRunOut;
    Event<> GatheringFailed;

    const std::shared_ptr<GatheringData>& CurrentGatheringData() const { return _currentGatheringData; }
    /// A different record stops the collect timer with its end event.
    void SetCurrentGatheringData(std::shared_ptr<GatheringData> data);
    bool IsGathering() const { return _currentGatheringData != nullptr; }
    const std::vector<std::shared_ptr<GatheringData>>& GatheringList() const { return _gatheringList; }

    /// Rebuilds the records and the collect entries for the target's collectible; another entity's is ignored.
    void SetCollectible(const Messages::Collectible& collectible, InteractionMenuList& menuList);
    bool HasCollectiblePermission(const std::string& entityId) const {
        return _hasCollectiblePermissionEntities.contains(entityId);
    }
    void UpdateCollectibleDisplay(const std::string& entityId, const Messages::CollectibleDisplay* display);
    int GatheringDataIndexOf(const std::string& generatorId) const;
    std::shared_ptr<GatheringData> FindGatheringData(const std::string& generatorId) const;

    void Gathering(const std::string& generatorId);
    void Gathering(std::shared_ptr<GatheringData> data);
    static void GiveUpDistribution(const std::string& entityId, Point2 tile);
    /// The missing-tool popup, offering to craft one of the recipes or to buy on the market.
    static void ShowRequireTagPopup(const std::vector<std::string>& recipeIds, const OrderedMap<std::string, int>& tags,
                                    int level, const std::string& text);
    /// The text of the missing-tool popup for a refusal.
    static std::string RequireToolText(const Messages::ToolNeeded& reply, int& level);
    /// True when a running timer was paused.
    bool PauseCollectTimer();
    void PlayCollectTimer(float duration);
    void StopCollectTimer();

private:
    void OnAwake() override;
    void MakeCollectTimer();
    void DoGathering(std::shared_ptr<GatheringData> data, std::shared_ptr<ItemData> tool);
    void ReadyForGathering();
    void MakePredictGatheringTimer();
    void OnCollected(const Messages::Collected& collected);
    void PlayCollectedAlarm(const Messages::Collected& collected);
    void OnGatheringFailed();
    void OnToolNeeded(const Messages::ToolNeeded& reply);
    /// The gauge has run out: the outcome has a grace time to come in, or the gathering ends without it.
    void AwaitOutcome();

    std::vector<std::shared_ptr<GatheringData>> _gatheringList;
    std::shared_ptr<GatheringData> _currentGatheringData;
    std::shared_ptr<ItemData> _currentGatheringTool;
    std::string _lastGatherSize;
    std::unordered_set<std::string> _hasCollectiblePermissionEntities;
    std::shared_ptr<Logic::Timer::PredictTimer> _collectTimer;
    /// The low-energy question of the running request is open.
    bool _confirming = false;
    /// Counts the gatherings begun and the collect requests sent, so that a late wait for an outcome knows whether its
    /// gathering still runs.
    int _collectRequests = 0;
};

} // namespace Tarvish
