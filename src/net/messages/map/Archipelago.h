// The records of archipelagos, their missions and the co-operative to-dos of their regions.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Region.h"
#include "net/messages/shop/Rewards.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// A cooperative to-do of a region with its progress and reward.
struct RegionCoOpTodo {
    std::string CoOpId;
    std::optional<std::pair<std::string, Point2>> Notice;
    std::pair<int, int> Progress;
    std::optional<RewardInfo> Reward;
    NESTED_RECORD(CoOpId, Notice, Progress, Reward)
};

/// One region of an Archipelago: its progress and its co-op to-dos.
struct ArchipelagoRegionInfo {
    std::string Id;
    int Progess = 0;
    std::vector<RegionCoOpTodo> CoOpList;
    NESTED_RECORD(Id, Progess, CoOpList)
};

struct ArchipelagoToDo {
    std::string Id;
    int Progress = 0;
    int GoalCount = 0;
    NESTED_RECORD(Id, Progress, GoalCount)
};

/// The mission of an archipelago region.
struct ArchipelagoTodos {
    int CurrentPoint = 0;
    int ClearPoint = 0;
    std::vector<ArchipelagoToDo> Todos;
    bool IsNotified = false;
    std::optional<RewardInfo> Reward;
    NESTED_RECORD(CurrentPoint, ClearPoint, Todos, IsNotified, Reward)
};

// ---- Requests ----

/// Answered by Archipelago or Error.
struct GetArchipelago {
    std::optional<std::string> ArchipelagoId;
    RECORD(2121, ArchipelagoId)
};

/// Asks for an archipelago of a level and biome.
struct RecommendArchipelago {
    int Level = 0;
    Shared::Region::Biome Biome{};
    std::optional<int> UnstableFactor;
    RECORD(3012, Level, Biome, UnstableFactor)
};

struct RequestArchipelagoRegionClear {
    RECORD(240002)
};

struct ReissueArchipelagoTodos {
    RECORD(240005)
};

// ---- Answers and notices ----

/// The answer to GetArchipelago or RecommendArchipelago.
struct Archipelago {
    std::string Id;
    std::string TemplateId;
    int UnstableFactor = 0;
    LocalizedText Name;
    double ExpiresAt = 0;
    std::vector<ArchipelagoRegionInfo> IncludedRegions;
    RECORD(2053, Id, TemplateId, UnstableFactor, Name, ExpiresAt, IncludedRegions)
};

struct CurrentArchipelagoTodos {
    std::optional<ArchipelagoTodos> CurrentTodos;
    bool IsClearedRegion = false;
    std::optional<std::string> ActiveRegionId;
    bool IsEpic = false;
    RECORD(240001, CurrentTodos, IsClearedRegion, ActiveRegionId, IsEpic)
};

struct CurrentRegionCoOpTodos {
    std::vector<RegionCoOpTodo> Todos;
    RECORD(241001, Todos)
};

struct NotifyArchipelagoTodoProceed {
    ArchipelagoToDo Todo;
    bool Finished = false;
    int CurrentPoint = 0;
    RECORD(240004, Todo, Finished, CurrentPoint)
};

struct NotifyRegionCoOpTodoProceed {
    std::string CoOpId;
    std::pair<int, int> Progress;
    RECORD(241003, CoOpId, Progress)
};

struct RegionCoOpTodoCompleted {
    std::string RegionId;
    std::string CoOpId;
    RECORD(241004, RegionId, CoOpId)
};

struct RegionCoOpTodoSpawned {
    std::string RegionId;
    RegionCoOpTodo CoOp;
    RECORD(241002, RegionId, CoOp)
};

} // namespace Tarvish::Messages
