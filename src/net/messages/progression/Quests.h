// The records of quests and the story's characters.
#pragma once

#include "core/shared/Faction.h"
#include "core/shared/Quest.h"
#include "net/messages/shop/Rewards.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct EpicNPC {
    Shared::Quest::EpicNPCType Npc{};
    bool Interaction = false;
    // Empty means that no need is stated, which differs from a pair whose number is 0.
    std::optional<std::pair<std::string, int>> Need;
    NESTED_RECORD(Npc, Interaction, Need)
};

// Category is the plain string that GetQuests and GetQuestScoreInfos send back to pick a category;
// Name is localized text and cannot serve as that key.
struct QuestCategory {
    std::string Category;
    LocalizedText Name;
    std::optional<Shared::Faction::FactionType> Faction;
    std::optional<std::string> Season;
    int UnreceivedCount = 0;
    NESTED_RECORD(Category, Name, Faction, Season, UnreceivedCount)
};

/// The reward of one score step.
struct QuestScoreReward {
    int QuestScore = 0;
    Shared::Quest::QuestScoreRewardState State{};
    RewardInfo Reward;
    NESTED_RECORD(QuestScore, State, Reward)
};

struct QuestToDo {
    std::string Id;
    int Progress = 0;
    int GoalCount = 0;
    // Sent as a value of its own, so a reader need not derive it from Progress and GoalCount.
    bool Finished = false;
    double EndAt = 0;
    std::optional<RewardInfo> Reward;
    NESTED_RECORD(Id, Progress, GoalCount, Finished, EndAt, Reward)
};

// ---- Requests ----

struct CustomQuestEvent {
    std::string Keyword;
    RECORD(312798, Keyword)
};

struct RequestEpicWarp {
    RECORD(77777)
};

struct InteractWithEpicNPC {
    Shared::Quest::EpicNPCType Npc{};
    std::vector<std::string> ItemIds;
    RECORD(3141593, Npc, ItemIds)
};

struct RequestQuestReward {
    std::string QuestId;
    RECORD(237923, QuestId)
};

/// Answered by Quests.
struct GetQuests {
    std::string Category;
    RECORD(237918, Category)
};

/// Answered by QuestScoreInfos.
struct GetQuestScoreInfos {
    std::string Category;
    RECORD(237920, Category)
};

/// Claims the reward for a score of a quest category.
struct RequestQuestScoreReward {
    std::string Category;
    int Score = 0;
    RECORD(237925, Category, Score)
};

/// Answered by QuestState.
struct GetQuestState {
    std::vector<std::string> QuestIds;
    RECORD(398132, QuestIds)
};

// ---- Answers and notices ----

struct AppearEpicNPC {
    std::vector<EpicNPC> Npcs;
    RECORD(3141592, Npcs)
};

// Carries only the changing part of a QuestToDo, whose Id is QuestId here. EndAt, Reward and the
// category are absent, so a receiver that needs them must keep them from the earlier QuestToDo.
struct NotifyQuestProceed {
    std::string QuestId;
    int Progress = 0;
    int GoalCount = 0;
    bool Finished = false;
    RECORD(237922, QuestId, Progress, GoalCount, Finished)
};

struct QuestCategories {
    std::vector<QuestCategory> Categories;
    // Held apart from Categories, so a loop over that list does not visit this field.
    std::optional<QuestCategory> Epic;
    RECORD(237902, Categories, Epic)
    SENT_BY_LOCAL_SERVER
};

/// The answer to GetQuestScoreInfos or RequestQuestScoreReward.
struct QuestScoreInfos {
    std::string Category;
    int CurQuestScore = 0;
    std::vector<QuestScoreReward> QuestScoreRewards;
    RECORD(237921, Category, CurQuestScore, QuestScoreRewards)
};

struct QuestRewardResults {
    std::string Category;
    std::string QuestId;
    std::optional<RewardInfo> Reward;
    // The whole score record travels inside the result, so the scores can be refreshed without
    // sending GetQuestScoreInfos. A change to the fields of QuestScoreInfos therefore alters this
    // record too.
    Messages::QuestScoreInfos QuestScoreInfos;
    RECORD(237924, Category, QuestId, Reward, QuestScoreInfos)
};

/// The answer to GetQuests.
struct Quests {
    std::string Category;
    std::vector<QuestToDo> Todos;
    RECORD(237919, Category, Todos)
    SENT_BY_LOCAL_SERVER
};

// Has the same field types as the record Quests under another number. The field Quests is a plain
// list of QuestToDo, not that record.
struct QuestStarted {
    std::string Category;
    std::vector<QuestToDo> Quests;
    RECORD(879361, Category, Quests)
};

struct QuestState {
    // Maps a quest's id to its state. The full qualification is needed, because a bare QuestState
    // in here names this struct and not the shared type.
    OrderedMap<std::string, Shared::Quest::QuestState> States;
    RECORD(398133, States)
};

// ---- Part of the protocol, but not used by this client ----

struct GetQuestCategories {
    RECORD(237901)
};

} // namespace Tarvish::Messages
