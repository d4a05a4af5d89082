// The records of the farming encyclopedia and the collected memos.
#pragma once

#include "core/shared/Encyclopedia.h"
#include "core/shared/Memo.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One crop's entry.
struct FarmingEncyclopediaData {
    bool IsCropLocked = false;
    int CurrentExp = 0;
    int CurrentLevel = 0;
    int CurrentLevelExpThreshold = 0;
    int NextLevelExpThreshold = 0;
    OrderedMap<int, int> MasteryLevelToIndex;
    NESTED_RECORD(IsCropLocked, CurrentExp, CurrentLevel, CurrentLevelExpThreshold, NextLevelExpThreshold,
                  MasteryLevelToIndex)
};

// ---- Requests ----

/// Selects or swaps the mastery of a crop at a level.
struct ChangeFarmingEncyclopediaMastery {
    std::string SeedPrototypeId;
    int TargetLevel = 0;
    int TargetMasteryIndex = 0;
    bool IsSelectOrSwap = false;
    RECORD(37128, SeedPrototypeId, TargetLevel, TargetMasteryIndex, IsSelectOrSwap)
};

/// Answered by FarmingEncyclopedia.
struct GetEncyclopedia {
    Shared::Encyclopedia::EncyclopediaType EncyclopediaCategory{};
    RECORD(37125, EncyclopediaCategory)
};

/// Answered by Memos.
struct GetMemos {
    RECORD(2439)
};

// ---- Answers and notices ----

/// The answer to GetEncyclopedia.
struct FarmingEncyclopedia {
    OrderedMap<std::string, FarmingEncyclopediaData> Data;
    RECORD(37126, Data)
};

struct FarmingEncyclopediaProgress {
    std::string SeedPrototypeId;
    FarmingEncyclopediaData Data;
    RECORD(37127, SeedPrototypeId, Data)
};

struct MemoCollected {
    Shared::Memo::MemoType MemoType{};
    int Number = 0;
    RECORD(2441, MemoType, Number)
};

/// The answer to GetMemos. Memo number n is flag n - 1.
struct Memos {
    OrderedMap<Shared::Memo::MemoType, BitArray> CollectedMemos;
    RECORD(2440, CollectedMemos)
};

} // namespace Tarvish::Messages
