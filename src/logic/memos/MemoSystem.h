// The notes of the encyclopedia: their titles and texts, and a random one for whoever has a wait to fill.
#pragma once

#include "app/GameSystem.h"
#include "data/progress/Memos.h"

#include <optional>
#include <string>

namespace Tarvish {

/// The client's own memos are the key texts "#fiction_N", "#shortcut_tooltip_N" and "#survival_memo_N".
class MemoSystem : public GameSystem<MemoSystem> {
    COMPONENT(MemoSystem, GameSystem)

public:
    using MemoType = Yaml::MemoType;

    static bool IsServerMemo(MemoType type) { return type == MemoType::Collect || type == MemoType::Faction; }

    // Empty for a memo that does not exist.
    static std::string GetMemoTitle(MemoType type, int index);
    static std::string GetMemoText(MemoType type, int index);
    /// Title and text, in markup.
    static std::string GetMemoFullText(MemoType type, int index);

    /// The index of one that has a text. With `save`, it counts as collected from then on.
    static std::optional<int> GetRandomMemo(MemoType type, bool save);
    int FindLastMemoIndex(MemoType type) const;

    // TODO(memos): the collected sets and their storage, the series, and MemoCollected
};

} // namespace Tarvish
