#include "logic/memos/MemoSystem.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tarvish {

DEFINE_COMPONENT(MemoSystem);

namespace {

using Yaml::MemoType;

constexpr int MaxDraws = 100;

const bool named = L10N::T::NameEnumerators({{MemoType::Fiction, "타르비시 노트"},
                                             {MemoType::Tooltip, "생존 지침"},
                                             {MemoType::Survival, "생존 메모"},
                                             {MemoType::Collect, "기타"},
                                             {MemoType::Faction, "단체"}});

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

std::string MemoSystem::GetMemoText(MemoType type, int index) {
    if (IsServerMemo(type)) {
        const Yaml::MemoInfo* memo = FindServerMemo(type, index);
        return memo ? std::string(memo->content) : std::string();
    }
    const std::string key = Concat(KeyPrefix(type), "_", index);
    return LocalizeSystem::Has(key) ? LocalizeSystem::Get(key) : std::string();
}

std::string MemoSystem::GetMemoFullText(MemoType type, int index) {
    return Concat("[size=40][c29e73FF]", GetMemoTitle(type, index), "[-][/size]\n[9f9282FF]", GetMemoText(type, index),
                  "[-]");
}

int MemoSystem::FindLastMemoIndex(MemoType type) const {
    // TODO(memos): a type that has a collected set ends where that does
    if (IsServerMemo(type)) return 0;
    int last = 0;
    for (const std::string& key : LocalizeSystem::GetSequenceKeys(KeyPrefix(type), true))
        last = std::max(last, Strings::ToInt(key.substr(key.rfind('_') + 1)));
    return last;
}

std::optional<int> MemoSystem::GetRandomMemo(MemoType type, [[maybe_unused]] bool save) {
    const int last = HasInstance() ? Instance()->FindLastMemoIndex(type) : 0;
    for (int draw = 0; draw < MaxDraws && last > 0; ++draw) {
        const int index = Random::Range(0, last + 1);
        // TODO(memos): with `save`, SetMemoAvailable(type, index)
        if (!GetMemoText(type, index).empty()) return index;
    }
    return std::nullopt;
}

} // namespace Tarvish
