// The status effects of one entity. Each new list from the server turns into notices of what was added and removed.
#pragma once

#include "engine/base/Event.h"
#include "logic/status/StatusEffect.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Logic {

class StatusEffects {
public:
    explicit StatusEffects(std::string entityId) : EntityId(std::move(entityId)) {}

    const std::vector<StatusEffect>& List() const { return _list; }
    /// -1 when none.
    int IndexOf(std::string_view id, std::optional<int> level = {}) const;
    const StatusEffect* GetStatusEffect(std::string_view id, std::optional<int> level = {}) const;

    /// A list of another entity is ignored; effects without a template are skipped.
    void SetStatusEffects(const std::string& entityId, const std::vector<Messages::StatusEffect>& records);
    /// Effects that the client makes.
    void SetStatusEffects(std::vector<StatusEffect> effects);

    Event<StatusEffects*> StatusEffectsUpdated;
    Event<const std::string&, const std::string&> StatusEffectAdded;
    Event<const std::string&, const std::string&> StatusEffectRemoved;
    std::string EntityId;

private:
    void BeginChange();
    void RemoveInvalid();
    void OnChanged();

    std::vector<StatusEffect> _list;
    std::vector<std::pair<std::string, bool>> _changedList;
};

} // namespace Tarvish::Logic
