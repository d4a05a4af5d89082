// The notes of the encyclopedia: their titles and texts, and a random one for whoever has a wait to fill.
#pragma once

#include "app/GameSystem.h"
#include "data/progress/Memos.h"
#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct MemoCollected;
struct Memos;
struct Welcome;
} // namespace Tarvish::Messages

namespace Tarvish {

/// A series of the server's memos, found by their titles: "Old letter 1", "Old letter 2", ...
struct Submemo {
    std::string Title;
    /// The memos' indexes, in the order of their numbers in the series.
    std::vector<int> Indexes;
    std::vector<float> Numbers;
};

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

    /// Where the client keeps the sets of its own types.
    static constexpr std::string_view StorageKey = "encyclopedia";

    /// A memo has become collected, by the server's word or here.
    Event<MemoType, int> MemoCollected;

    /// Marks one of the client's own memos collected and stores the sets; the server's types are its own.
    static void SetMemoAvailable(MemoType type, int index);
    bool IsCollected(MemoType type, int index) const;
    /// Bit i is memo i; as long as the last index and one.
    const std::vector<bool>& GetActiveMemoFlags(MemoType type);
    /// A server type's series; null for a type without any.
    const std::vector<Submemo>* GetSubMemos(MemoType type) const;
    /// The position of the series that holds the memo; -1 for none.
    int SubMemoIndexOf(MemoType type, int memoIndex) const;
    /// Groups the table's memos of each server type into series by their titles.
    void BuildSubMemos();

private:
    void OnAwake() override;
    void OnWelcome(const Messages::Welcome& welcome);
    void LoadServerMemos();
    void OnMemos(const Messages::Memos& memos);
    void OnMemoCollected(const Messages::MemoCollected& collected);
    void UpdateMemoList(MemoType type, int index);
    void SaveMemos();

    std::map<MemoType, std::vector<bool>> _collected;
    std::map<MemoType, std::vector<Submemo>> _subMemos;
};

} // namespace Tarvish
