// The notes that a player finds or is given.
#pragma once

#include "core/collections/Collections.h"
#include "core/shared/Memo.h"
#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"

#include <array>

namespace Tarvish::Yaml {

/// The kinds of memo that the client lists. The server knows only the last two, under other numbers.
ENUM(MemoType, Invalid = -1, Fiction = 0, Tooltip = 1, Survival = 2, Collect = 100, Faction = 101);

struct MemoInfo {
    Gettext name;
    Gettext content;
    FIELDS(name, content)
};

/// By memo index.
using MemoGroup = OrderedMap<int, MemoInfo>;

struct MemosYaml : Util::Singleton<MemosYaml> {
    static constexpr std::array MemoTypes{MemoType::Collect, MemoType::Faction};

    OrderedMap<Shared::Memo::MemoType, MemoGroup> memos;
    FIELDS(memos)

    static MemoType ToClientMemoType(Shared::Memo::MemoType type);
    static Shared::Memo::MemoType ToServerMemoType(MemoType type);

    const MemoGroup* GetSubMemoFromType(Shared::Memo::MemoType type) const { return Collections::TryGet(memos, type); }
    const MemoGroup* GetSubMemoFromType(MemoType type) const { return GetSubMemoFromType(ToServerMemoType(type)); }
};

} // namespace Tarvish::Yaml
