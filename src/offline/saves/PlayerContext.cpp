/*
 * Loads, completes and saves a character record. Loading reads the file and then runs the same
 * completion that gives a record without player info a new identity, a random look and full
 * gauges. The path is kept outside the serialised fields, so it has to be set before saving.
 */
#include "offline/saves/PlayerContext.h"

#include "core/enums/Enums.h"
#include "core/json/Json.h"
#include "core/text/LocalizeSystem.h"
#include "core/values/Guid.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "offline/ClientHost.h"
#include "offline/saves/SaveFile.h"

namespace Tarvish::Offline {
namespace {

using Shared::Player::Job;

constexpr int StartingLevel = 60;
constexpr size_t DefaultNameLength = 8;

struct KnownMemos {
    int Key = 0; ///< The client's memo type.
    std::vector<int> Value;
    FIELDS(Key, Value)
};

struct EncyclopediaStorage {
    std::vector<KnownMemos> Memo;
    FIELDS(Memo)
};

// Both ends of the range are included, and an index without a localised text is left out, so the
// client is given no memo that it can't display.
KnownMemos MemosWithText(int type, std::string_view keyPrefix, int first, int last) {
    KnownMemos memos{type};
    for (int index = first; index <= last; ++index) {
        if (LocalizeSystem::Has(Concat(keyPrefix, index))) memos.Value.push_back(index);
    }
    return memos;
}

/// There is nowhere to collect them on a local island, so a character knows them from the start.
Bytes AllMemos() {
    constexpr int Fiction = 0, Tooltip = 1;
    return Json::WriteToBytes(EncyclopediaStorage{
        {MemosWithText(Tooltip, "#shortcut_tooltip_", 0, 227), MemosWithText(Fiction, "#fiction_", 1, 243)}});
}

void MakeNewCharacter(PlayerContext& context) {
    const auto id = NewGuid();
    // The identity must be in place before CompleteAppearance, which reads the entity id from it.
    // The name is the first 8 characters of that id.
    context.PlayerInfo = {
        .PlayerLevel = StartingLevel, .PlayerName = id.substr(0, DefaultNameLength), .PlayerEntityId = id};

    auto& appearance = context.AppearPlayer;
    appearance.Name = context.PlayerInfo->PlayerName;
    appearance.Level = StartingLevel;
    appearance.IsAlive = true;
    appearance.Title._Title = "";
    appearance.Member = {.RoleId = -1};
    appearance.Survival = {};

    const auto jobs = Enums<Job>::Greater(Job::Invalid);
    // Both draws rely on an upper bound that is itself excluded: a range of 0 to 2 gives 0 or 1,
    // and the list's size is never used as an index.
    const Job job = jobs[Random::Range(0, static_cast<int>(jobs.size()))];
    const bool isMale = Random::Range(0, 2) == 1;
    ClientHost::Current().FillRandomPlayerDisplayData(isMale, job, appearance.Display);
    // Follows the random fill so that the default body replaces any body chosen there.
    context.SetDefaultBody(isMale);
    context.CompleteAppearance();
}

} // namespace

std::filesystem::path PlayerContext::MakePath(int slot, const std::string& key) {
    return SaveFile::MakePath(slot, key, Extension);
}

std::optional<PlayerContext> PlayerContext::Load(const std::filesystem::path& path) {
    PlayerContext context;
    if (!SaveFile::Read(path, Reflect::TypeOf<PlayerContext>(), &context)) return std::nullopt;
    context.Initialize(path);
    return context;
}

std::optional<PlayerContext> PlayerContext::FromJson(std::string_view json) {
    return Json::Read<PlayerContext>(json);
}

// Existing player info is left as it is, so a loaded character keeps its identity and look. The
// memos are added only when Storage has no entries at all.
void PlayerContext::Initialize(std::filesystem::path path) {
    Path = std::move(path);
    if (!PlayerInfo) MakeNewCharacter(*this);
    if (Storage.empty()) Storage["encyclopedia"] = AllMemos();
}

std::error_code PlayerContext::Save() const {
    return SaveFile::Write(Path, Reflect::TypeOf<PlayerContext>(), this);
}

std::string PlayerContext::ToJson() const {
    return Json::Write(*this);
}

// Gives the first match. The pointer leads into the vector itself, so adding or removing items can
// invalidate it.
Messages::Item* PlayerContext::FindItem(const std::string& id) {
    const auto found = std::ranges::find(InventoryItems, id, &Messages::Item::Id);
    return found != InventoryItems.end() ? &*found : nullptr;
}

// Ids are overwritten each time, while gauges already present keep their values. Without player
// info the ids become empty.
void PlayerContext::CompleteAppearance() {
    auto& look = AppearPlayer;
    for (auto* id : {&look.EntityId, &look.Title.EntityId, &look.Member.EntityId, &look.Display.EntityId,
                     &look.Move.EntityId, &look.Survival.EntityId})
        *id = EntityId();

    const Gauge full = Gauge::Constant(100, 0, 100);
    if (!look.Survival.Life) look.Survival.Life = full;
    look.Survival.Gauges.try_emplace("stamina", full);
    look.Survival.Gauges.try_emplace("fatigue", Gauge::Constant(100, 0, 0));
}

void PlayerContext::SetDefaultBody(bool isMale) {
    auto& display = AppearPlayer.Display;
    display.DefaultBody =
        isMale ? "Models/PC/Male/Body/m_body_nothing.FBX" : "Models/PC/Female/Body/f_body_nothing.FBX";
    display.DefaultInner =
        isMale ? "Models/PC/Male/Inner/m_inner_basic.FBX" : "Models/PC/Female/Inner/f_inner_basic.FBX";
    display.Body = display.DefaultBody;
}

} // namespace Tarvish::Offline
