// A faction mission's steps as to-do cards: one card per started mission, kept in step with the server's mission
// list, with the world marker of the step to do now and the button that finishes a tutorial mission at once.
#pragma once

#include "core/shared/Faction.h"
#include "engine/math/Vector.h"

#include "logic/playguide/ToDoCollection.h"
#include "net/messages/clan/Missions.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Logic::PlayGuide {
class GuideEvent;
}

namespace Tarvish::Logic::Faction {

/// One step of a mission; its label counts down the mission's time limit.
class MissionToDo : public PlayGuide::ToDoBase {
public:
    std::optional<double> ExpiresAt;
    std::string Id;
    /// The label without the time left.
    std::string DisplayText;
    /// The zero vector for none.
    Vector2 TargetTile{0, 0};
    Shared::Faction::FactionType FactionType = Shared::Faction::FactionType::Invalid;
    Shared::Faction::MissionTodoType MissionType = Shared::Faction::MissionTodoType::Invalid;
    Shared::Faction::MissionTodoOrder MissionOrder = Shared::Faction::MissionTodoOrder::Invalid;

    bool HasTile() const { return TargetTile != Vector2(0, 0); }
    void Process() override;

private:
    float _lastUpdatedAt = -1000;
};

class MissionToDoCollection : public PlayGuide::ToDoCollection,
                              public std::enable_shared_from_this<MissionToDoCollection> {
public:
    /// The step whose progress is watched, and when the button that finishes the mission appears.
    struct SkippableInfo {
        std::string TodoId;
        int LastProgressCount = -1;
        double DelayedTime = std::numeric_limits<double>::max();
        bool IsNotified = false;
        bool IsEmpty() const { return TodoId.empty(); }
    };

    explicit MissionToDoCollection(Shared::Faction::FactionType factionType);

    const std::string& Id() const { return _mission.Id; }
    Shared::Faction::FactionType FactionType() const { return _factionType; }
    const Messages::Mission& Mission() const { return _mission; }
    bool IsSkippable() const;

    void UpdateMission(const Messages::Mission& mission);
    void UpdateTodos(bool added);
    void UpdateNavigate();
    void UpdateSkippable();
    /// The step to work on now: the first open one, or the first of the group it opens with.
    MissionToDo* GetCurrentToDo() const;

    std::optional<Detail> GetDetail() const override;
    void Update() override;
    void OnAddItem() override;
    void OnRemoveItem() override;
    std::string GetMessage() const override;
    int DisplayOrder() const override { return 0; }

private:
    std::shared_ptr<MissionToDoCollection> Self() { return shared_from_this(); }
    void ClearNavigate() const;

    Shared::Faction::FactionType _factionType;
    std::string _regionName;
    Messages::Mission _mission;
    SkippableInfo _skippableInfo;
};

/// One card per started mission, in the order of the last mission list.
class MissionToDoUpdater {
public:
    using HelperEvents = std::map<std::string, std::shared_ptr<PlayGuide::GuideEvent>, std::less<>>;

    static std::string GenerateKey(Shared::Faction::FactionType faction);
    void Update(const std::vector<Messages::Mission>& missions);
    /// A reconnect begins.
    void Clear();
    const std::vector<std::pair<Shared::Faction::FactionType, std::shared_ptr<MissionToDoCollection>>>&
    Collections() const {
        return _collections;
    }

    static void LoadHelpeEvents(HelperEvents& events);

private:
    int IndexOf(Shared::Faction::FactionType faction, int searchFrom) const;
    void RemoveUnused(int from);
    void UpdateHelper(const std::string& todoId, const std::shared_ptr<MissionToDoCollection>& collection);
    void ForgetLastHelper();

    std::vector<std::pair<Shared::Faction::FactionType, std::shared_ptr<MissionToDoCollection>>> _collections;
    std::optional<HelperEvents> _helperEvents;
    std::shared_ptr<PlayGuide::GuideEvent> _lastHelperEvent;
    std::string _lastHelperId;
};

} // namespace Tarvish::Logic::Faction
