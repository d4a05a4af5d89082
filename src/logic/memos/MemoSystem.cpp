/*
 * Keeps which notes the player has collected, as one vector of flags per memo type, and finds
 * their titles and texts. Collect and Faction belong to the server: their texts come from the memo
 * table and their flags from messages, or from the table itself when not online. The other types
 * are the client's own: their texts are localized keys, and their flags are restored from the
 * welcome message's storage and written back whole by SaveMemos. Both kinds share _collected and
 * indexes from 0, while the table and the server number memos from 1. The length of a type's flags
 * also serves as its range, so a set has to be sized in full before a flag is set.
 */
#include "logic/memos/MemoSystem.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "net/Connections.h"
#include "net/messages/progression/Encyclopedia.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/Storage.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvish {

DEFINE_COMPONENT(MemoSystem);

namespace {

using Yaml::MemoType;

// Indexes may have gaps without a text, so a draw can miss. This bounds the tries, and a type with
// no text at all cannot loop forever.
constexpr int MaxDraws = 100;

/// The stored form of the client's own sets: the collected indexes of each type, ascending.
struct StoredMemo {
    // The number of the MemoType, so renumbering that enum would change what already stored sets
    // mean.
    int Key = 0;
    std::vector<int> Value;
    FIELDS(Key, Value)
};
struct StoredMemos {
    std::vector<StoredMemo> Memos;
    FIELDS(Memos)
};
// The outermost object of the stored JSON. OnWelcome reads and SaveMemos writes this same shape,
// so a change to it also affects what players have stored.
struct MemoStorage {
    StoredMemos Memo;
    FIELDS(Memo)
};

// Exists for the call in its initializer, which registers the names that GetMemoTitle looks up for
// the client's own types.
const bool named = L10N::T::NameEnumerators({{MemoType::Fiction, "타르비시 노트"},
                                             {MemoType::Tooltip, "생존 지침"},
                                             {MemoType::Survival, "생존 메모"},
                                             {MemoType::Collect, "기타"},
                                             {MemoType::Faction, "단체"}});

// Without the underscore and number, which GetMemoText appends; FindLastMemoIndex looks up the
// whole sequence by the prefix alone.
std::string_view KeyPrefix(MemoType type) {
    switch (type) {
    case MemoType::Fiction: return "#fiction";
    case MemoType::Tooltip: return "#shortcut_tooltip";
    case MemoType::Survival: return "#survival_memo";
    case MemoType::Collect: return "#collect";
    case MemoType::Faction: return "#faction";
    default: return "#";
    }
}

// Index 0 is the table's memo 1. Null when the type has no group or the group lacks that number.
// The table must be loaded before this is called.
const Yaml::MemoInfo* FindServerMemo(MemoType type, int index) {
    const Yaml::MemoGroup* group = Yaml::MemosYaml::Instance()->GetSubMemoFromType(type);
    return group ? Collections::TryGet(*group, index + 1) : nullptr;
}

} // namespace

std::string MemoSystem::GetMemoTitle(MemoType type, int index) {
    if (!IsServerMemo(type)) return L10N::T::Format(L10N::T::GetName(type), index);
    const Yaml::MemoInfo* memo = FindServerMemo(type, index);
    return memo ? std::string(memo->name) : std::string();
}

// An empty result doubles as the test for a missing memo, which GetRandomMemo relies on.
std::string MemoSystem::GetMemoText(MemoType type, int index) {
    if (IsServerMemo(type)) {
        const Yaml::MemoInfo* memo = FindServerMemo(type, index);
        return memo ? std::string(memo->content) : std::string();
    }
    // For Survival and index 3 this is "#survival_memo_3".
    const std::string key = Concat(KeyPrefix(type), "_", index);
    return LocalizeSystem::Has(key) ? LocalizeSystem::Get(key) : std::string();
}

std::string MemoSystem::GetMemoFullText(MemoType type, int index) {
    return Concat("[size=40][c29e73FF]", GetMemoTitle(type, index), "[-][/size]\n[9f9282FF]", GetMemoText(type, index),
                  "[-]");
}

// A set that has flags answers by its length: 13 flags give 12. Without one, a server type gives
// 0, and a client type gives the highest number among its text keys.
int MemoSystem::FindLastMemoIndex(MemoType type) const {
    if (const auto set = _collected.find(type); set != _collected.end() && !set->second.empty())
        return static_cast<int>(set->second.size()) - 1;
    if (IsServerMemo(type)) return 0;
    int last = 0;
    // The number follows the last underscore, since a prefix can hold one itself:
    // "#shortcut_tooltip_7" gives 7.
    for (const std::string& key : LocalizeSystem::GetSequenceKeys(KeyPrefix(type), true))
        last = std::max(last, Strings::ToInt(key.substr(key.rfind('_') + 1)));
    return last;
}

// Draws indexes until one has a text. A last index of 0 is also what a type without notes reports,
// so it yields nothing without a draw.
std::optional<int> MemoSystem::GetRandomMemo(MemoType type, bool save) {
    const int last = Instance()->FindLastMemoIndex(type);
    for (int draw = 0; draw < MaxDraws && last > 0; ++draw) {
        // Every note may come up, the last one of the type too.
        const int index = Random::Range(0, last + 1);
        if (GetMemoText(type, index).empty()) continue;
        // Has no effect for the server's types, which SetMemoAvailable turns away.
        if (save) SetMemoAvailable(type, index);
        return index;
    }
    return std::nullopt;
}

void MemoSystem::OnAwake() {
    Connections::Frontend().On<Messages::MemoCollected>(this, &MemoSystem::OnMemoCollected);
    GameManager::Instance()->YamlLoaded.Add(this, &MemoSystem::BuildSubMemos);
    // The table may have been loaded before this subscribed. A second build does no harm, as
    // BuildSubMemos starts by clearing its result.
    if (Yaml::MemosYaml::Instance()) BuildSubMemos();
    GameManager::Instance()->WelcomeReceived.Add(this, &MemoSystem::OnWelcome);
    GameManager::Instance()->AddOnReady(this, &MemoSystem::LoadServerMemos);
}

// Restores the client's own sets. Missing or unreadable storage leaves the present sets as they
// are.
void MemoSystem::OnWelcome(const Messages::Welcome& welcome) {
    const auto stored = welcome.Storage.Data.find(std::string(StorageKey));
    if (stored == welcome.Storage.Data.end()) return;
    const auto memos = Json::Read<MemoStorage>(stored->second);
    if (!memos) return;
    for (const StoredMemo& set : memos->Memo.Memos) {
        const auto type = static_cast<MemoType>(set.Key);
        // A set of no type that this client has would be searched for in every text, and stored back for good.
        if (IsServerMemo(type) || type == MemoType::Invalid || EnumName(type).empty()) continue;
        // With the old set gone, FindLastMemoIndex counts the texts instead of the old flags, so
        // notes added since the set was stored get a flag too. With texts up to 12 and stored
        // indexes 2 and 40, the result is 13 flags with only flag 2 set; 40 is dropped.
        _collected.erase(type);
        const int range = FindLastMemoIndex(type);
        std::vector<bool> flags(range + 1);
        for (const int index : set.Value)
            if (index >= 0 && index <= range) flags[index] = true;
        _collected[type] = std::move(flags);
    }
}

void MemoSystem::LoadServerMemos() {
    if (GameManager::ClusterMode == ClusterMode::Online) {
        Connections::Frontend().Send(Messages::GetMemos{}).On<Messages::Memos>(this, &MemoSystem::OnMemos);
        return;
    }
    // The local server keeps no notes: every one of the table's counts as found.
    const Yaml::MemosYaml* table = Yaml::MemosYaml::Instance();
    if (!table) return;
    for (const MemoType type : Yaml::MemosYaml::MemoTypes) {
        const Yaml::MemoGroup* group = table->GetSubMemoFromType(type);
        if (!group || group->empty()) continue;
        // Numbers start at 1, so the highest number is also the count of flags: numbers 1, 2 and 5
        // give flags 0 to 4, gaps included.
        int highest = 0;
        for (const auto& [number, memo] : *group) highest = std::max(highest, number);
        _collected[type] = std::vector<bool>(highest, true);
    }
}

// Replaces each received type's set as a whole, without raising MemoCollected.
void MemoSystem::OnMemos(const Messages::Memos& memos) {
    for (const auto& [serverType, bits] : memos.CollectedMemos) {
        const MemoType type = Yaml::MemosYaml::ToClientMemoType(serverType);
        if (type != MemoType::Invalid) _collected[type] = std::vector<bool>(bits.begin(), bits.end());
    }
}

// The server's number 1 is index 0, so a number below 1 would give a negative index. The flag is
// set before the event, and listeners already find the memo collected.
void MemoSystem::OnMemoCollected(const Messages::MemoCollected& collected) {
    const MemoType type = Yaml::MemosYaml::ToClientMemoType(collected.MemoType);
    if (type == MemoType::Invalid || collected.Number < 1) return;
    UpdateMemoList(type, collected.Number - 1);
    MemoCollected.Raise(type, collected.Number - 1);
}

// Unlike IsCollected, this creates the set of a type that has none, uncollected throughout. The
// reference points into _collected, so it shows later changes, but OnWelcome's erase invalidates
// it.
const std::vector<bool>& MemoSystem::GetActiveMemoFlags(MemoType type) {
    auto& flags = _collected[type];
    if (flags.empty()) flags.resize(FindLastMemoIndex(type) + 1);
    return flags;
}

bool MemoSystem::IsCollected(MemoType type, int index) const {
    const auto set = _collected.find(type);
    return set != _collected.end() && index >= 0 && index < static_cast<int>(set->second.size()) && set->second[index];
}

void MemoSystem::UpdateMemoList(MemoType type, int index) {
    // Called to size the set to the type's full range. Resizing a new set for index 3 alone would
    // leave 4 flags, and FindLastMemoIndex would then report 3 even if texts run up to 12. The
    // index must not be negative; both callers check that.
    GetActiveMemoFlags(type);
    auto& flags = _collected[type];
    if (index >= static_cast<int>(flags.size())) flags.resize(index + 1);
    flags[index] = true;
}

// Does nothing without an instance, so it can be called before the system exists. A memo already
// collected is saved and announced again.
void MemoSystem::SetMemoAvailable(MemoType type, int index) {
    if (!HasInstance() || IsServerMemo(type) || type == MemoType::Invalid || index < 0) return;
    MemoSystem& memos = *Instance();
    memos.UpdateMemoList(type, index);
    GameManager::Instance()->AddOnReady(&memos, &MemoSystem::SaveMemos);
    memos.MemoCollected.Raise(type, index);
}

const std::vector<Submemo>* MemoSystem::GetSubMemos(MemoType type) const {
    const auto found = _subMemos.find(type);
    return found == _subMemos.end() ? nullptr : &found->second;
}

// A type without series skips the loop and gives -1, as does a memo whose title ended in no
// number.
int MemoSystem::SubMemoIndexOf(MemoType type, int memoIndex) const {
    const auto* groups = GetSubMemos(type);
    for (int position = 0; groups && position < std::ssize(*groups); ++position)
        if (std::ranges::find((*groups)[position].Indexes, memoIndex) != (*groups)[position].Indexes.end())
            return position;
    return -1;
}

void MemoSystem::BuildSubMemos() {
    _subMemos.clear();
    const Yaml::MemosYaml* table = Yaml::MemosYaml::Instance();
    if (!table) return;
    for (const MemoType type : Yaml::MemosYaml::MemoTypes) {
        const Yaml::MemoGroup* memos = table->GetSubMemoFromType(type);
        if (!memos) continue;
        // A title is its series' name and then the memo's number in one or two characters.
        struct Member {
            int Index;
            std::u32string Suffix;
        };
        OrderedMap<std::string, std::vector<Member>> series;
        for (const auto& [number, memo] : *memos) {
            // Decoded so that the cuts below count characters; in UTF-8 a Korean letter takes
            // several bytes.
            const std::u32string title = Utf8::Decode(std::string(memo.name));
            // Shorter titles have no room for a name, a separator and a number, and the unsigned
            // subtraction below could wrap around.
            if (title.size() < 3) continue;
            const bool twoDigits = title[title.size() - 2] >= U'0' && title[title.size() - 2] <= U'9';
            // The cut falls on the separator before the number: "Old letter 1" and "Old letter 12"
            // are both cut at 10, giving the name "Old letter" and the suffixes "1" and "12".
            const size_t cut = title.size() - (twoDigits ? 3 : 2);
            std::string name(Strings::Trim(Utf8::Encode(title.substr(0, cut))));
            series[name].push_back({number - 1, title.substr(cut + 1)});
        }
        for (const auto& [name, members] : series) {
            std::vector<std::pair<float, int>> numbered;
            for (const Member& member : members) {
                const std::string text = Utf8::Encode(member.Suffix);
                char* end = nullptr;
                const float value = std::strtof(text.c_str(), &end);
                // Only a suffix that is a number to its last character counts. A title ending in a
                // word drops out here, though its series is still added, with empty lists.
                if (!text.empty() && end == text.c_str() + text.size()) numbered.push_back({value, member.Index});
            }
            // Orders by value, so 2 comes before 10; equal numbers keep the order in which they
            // were read.
            std::ranges::stable_sort(numbered, {}, &std::pair<float, int>::first);
            Submemo group{.Title = name};
            for (const auto& [value, index] : numbered) {
                group.Indexes.push_back(index);
                group.Numbers.push_back(value);
            }
            _subMemos[type].push_back(std::move(group));
        }
    }
}

// Writes each client set in full, as the storage item is one value: flags 0, 1, 0, 1 become the
// indexes 1 and 3.
void MemoSystem::SaveMemos() {
    MemoStorage storage;
    for (const auto& [type, flags] : _collected) {
        if (IsServerMemo(type)) continue;
        StoredMemo set{.Key = static_cast<int>(type)};
        for (int index = 0; index < static_cast<int>(flags.size()); ++index)
            if (flags[index]) set.Value.push_back(index);
        storage.Memo.Memos.push_back(std::move(set));
    }
    Connections::Frontend().Send(
        Messages::SetStorageItem{.Key = std::string(StorageKey), .Value = Json::WriteToBytes(storage)});
}

} // namespace Tarvish
