/*
 * Looks up titles' texts and bonuses by id, and keeps the set of favourite titles. A Title stores
 * no table data, so each getter goes through Record and falls back to empty text or empty maps for
 * an unknown id. FavoriteTitles objects share one static set; Load and Toggle change it in memory,
 * and only Save leads to sending it.
 */
#include "logic/progression/statistics/Titles.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "data/progress/Modifiers.h"
#include "data/progress/Titles.h"
#include "net/Connections.h"
#include "net/messages/structures/Storage.h"

namespace Tarvish::Logic::Statistics {

namespace {

// Static, because GetAbilities and GetModifiers return references into it that must outlive the
// call.
const Yaml::Title& NoTitle() {
    static const Yaml::Title none;
    return none;
}

} // namespace

const Yaml::Title* Title::Record() const {
    return Yaml::TitleYaml::Get(Id);
}

std::string Title::Name() const {
    const Yaml::Title* record = Record();
    return record ? record->name.ToString() : std::string();
}

std::string Title::Description() const {
    const Yaml::Title* record = Record();
    return record ? record->description.ToString() : std::string();
}

const OrderedMap<Shared::Ability::Basic, int>& Title::GetAbilities() const {
    const Yaml::Title* record = Record();
    return (record ? *record : NoTitle()).abilities;
}

const OrderedMap<std::string, float>& Title::GetModifiers() const {
    const Yaml::Title* record = Record();
    return (record ? *record : NoTitle()).modifiers;
}

int Title::GetAbility(Shared::Ability::Basic ability) const {
    const auto& abilities = GetAbilities();
    const auto found = abilities.find(ability);
    return found == abilities.end() ? 0 : found->second;
}

std::vector<std::string> Title::GetAbilityModifiersText() const {
    std::vector<std::string> lines;
    for (const auto& [ability, bonus] : GetAbilities())
        if (bonus != 0) lines.push_back(L10N::T::Format("{0} {1:+#;-#}", L10N::T::GetName(ability), bonus));
    for (const auto& [id, value] : GetModifiers()) {
        // A zero value skips the lookup and leaves null, so one test below drops both it and
        // unknown ids.
        const Yaml::SkillModifier* modifier = value != 0 ? Yaml::SkillModifierYaml::Get(id) : nullptr;
        if (modifier)
            lines.push_back(L10N::T::Format("{0} {1}", modifier->Name.ToString(),
                                            modifier->GetValueString(value, "={0}", "+{0}", "-{0}")));
    }
    return lines;
}

// The first call also registers the reset handler; later calls only return the set.
std::set<std::string>& FavoriteTitles::Shared() {
    static std::set<std::string> ids;
    // A character that has stored none starts with none, not with the favourites of the one played before it.
    [[maybe_unused]] static const bool forgetsOnReset = (GameManager::Reset.Add(Forever(), [] { ids.clear(); }), true);
    return ids;
}

void FavoriteTitles::Load(const Messages::Storage& storage) {
    const auto stored = storage.Data.find(StorageKey);
    if (stored == storage.Data.end() || stored->second.empty()) return;
    const auto ids = Json::Read<std::vector<std::string>>(stored->second);
    // Unreadable or empty data leaves the current set as it was; otherwise the stored list
    // replaces it.
    if (ids && !ids->empty()) Shared() = {ids->begin(), ids->end()};
}

void FavoriteTitles::Toggle(const std::string& id) {
    if (!Shared().erase(id)) Shared().insert(id);
}

void FavoriteTitles::Save() {
    GameManager::Instance()->AddOnReady(this, &FavoriteTitles::SendStorage);
}

void FavoriteTitles::SendStorage() {
    // The ids are read when this runs, not when Save is called, so toggles made in between are
    // sent too.
    const std::vector<std::string> ids(Shared().begin(), Shared().end());
    Connections::Frontend().Send(Messages::SetStorageItem{.Key = StorageKey, .Value = Json::WriteToBytes(ids)});
}

} // namespace Tarvish::Logic::Statistics
