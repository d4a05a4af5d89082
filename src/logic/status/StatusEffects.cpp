/*
 * Replaces an entity's list by mark and sweep. BeginChange marks every effect invalid, the
 * incoming ones are matched by id and level and become valid again or are appended, RemoveInvalid
 * drops the rest, and OnChanged tells subscribers. The steps share _changedList, so they must run
 * in this order.
 */
#include "logic/status/StatusEffects.h"

#include <algorithm>

namespace Tarvish::Logic {

// Without a level the first effect with the id matches, whatever its level.
int StatusEffects::IndexOf(std::string_view id, std::optional<int> level) const {
    const auto found = std::ranges::find_if(
        _list, [&](const StatusEffect& effect) { return effect.Id == id && (!level || effect.Level == *level); });
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

// The pointer leads into the vector, so don't keep it across a call to SetStatusEffects, which may
// move or erase elements.
const StatusEffect* StatusEffects::GetStatusEffect(std::string_view id, std::optional<int> level) const {
    const int index = IndexOf(id, level);
    return index < 0 ? nullptr : &_list[index];
}

void StatusEffects::SetStatusEffects(const std::string& entityId, const std::vector<Messages::StatusEffect>& records) {
    if (entityId != EntityId) return;
    BeginChange();
    for (const Messages::StatusEffect& record : records) {
        const int index = IndexOf(record.EffectId, record.Level);
        if (index >= 0) {
            // Set makes the effect valid again, which saves it from RemoveInvalid; an update in
            // place raises no added notice.
            _list[index].Set(record);
            continue;
        }
        const Yaml::StatusEffectTemplate* found =
            Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(record.EffectId, record.Level);
        if (!found) continue;
        _list.emplace_back(record, *found);
        _changedList.emplace_back(record.EffectId, true);
    }
    RemoveInvalid();
    OnChanged();
}

void StatusEffects::SetStatusEffects(std::vector<StatusEffect> effects) {
    BeginChange();
    for (StatusEffect& effect : effects) {
        effect.IsValid = true;
        const int index = IndexOf(effect.Id, effect.Level);
        if (index >= 0) {
            _list[index] = std::move(effect);
        } else {
            // The id is noted before the move below empties the effect.
            _changedList.emplace_back(effect.Id, true);
            _list.push_back(std::move(effect));
        }
    }
    RemoveInvalid();
    OnChanged();
}

void StatusEffects::BeginChange() {
    _changedList.clear();
    for (StatusEffect& effect : _list) effect.IsValid = false;
}

void StatusEffects::RemoveInvalid() {
    // Going backwards keeps the indexes still to be visited right after an erase.
    for (std::size_t i = _list.size(); i-- > 0;) {
        if (_list[i].IsValid) continue;
        _changedList.emplace_back(_list[i].Id, false);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void StatusEffects::OnChanged() {
    // The changes are taken out first, so a handler that sets a new list doesn't alter the one
    // being walked. Additions are raised before removals: going from level 1 to level 2 raises
    // both for the same id.
    const auto changes = std::exchange(_changedList, {});
    if (StatusEffectAdded.HasSubscribers())
        for (const auto& [id, added] : changes)
            if (added) StatusEffectAdded.Raise(EntityId, id);
    if (StatusEffectRemoved.HasSubscribers())
        for (const auto& [id, added] : changes)
            if (!added) StatusEffectRemoved.Raise(EntityId, id);
    StatusEffectsUpdated.Raise(this);
}

} // namespace Tarvish::Logic
