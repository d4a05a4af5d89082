// One step of a guide flow: its lines, its to-do card, its pointers and what happens when it becomes current.
#pragma once

#include "core/json/JsonValue.h"
#include "core/shared/Faction.h"
#include "engine/reflect/Fields.h"
#include "logic/playguide/QuizData.h"
#include "logic/playguide/ToDoCollection.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic::PlayGuide {

class FlowStack;

/// The portraits of the guide's characters.
ENUM(ShowPortrait, None = -1, K, K_Indoor, Pia, Brian);

/// Where the hand goes in one phase of a walk-through, and how it is turned.
struct Parameter {
    std::string Id;
    std::string Param;
    float Rotate = 0;
    float X = 0;
    float Y = 0;
    SNAKE_FIELDS(Id, Param, Rotate, X, Y)
};

/// A world or screen pointer of an event: "click" walks a hand through screens, the others point a marker.
struct HelperTarget {
    std::string Type;
    std::string Id;
    /// Two integers, x first, separated by a comma.
    std::string Tile;
    std::map<std::string, Parameter> ClickTargets;
    SNAKE_FIELDS(Type, Id, Tile, ClickTargets)
};

struct SpotlightTarget {
    std::string Id;
    std::string Title;
    std::string Comment;
    int CommentWidth = 0;
    int Direction = 1;
    float XOffset = 0;
    float YOffset = 0;
    SNAKE_FIELDS(Id, Title, Comment, CommentWidth, Direction, XOffset, YOffset)
};

/// One event as a guide file writes it; every key may be left out. To-dos and quizzes stay as written, since each
/// kind and each quiz's branches read keys of their own.
struct GuideEventJson {
    std::vector<std::string> Messages;
    std::vector<std::string> Chapter;
    std::string NpcType;
    std::string Image;
    bool HidePortrait = false;
    std::string TodoTitle;
    std::vector<JsonValue> Todos;
    std::string SpawnFlow;
    bool IsSystem = false;
    float Duration = 0;
    bool IsBlur = false;
    bool Remote = false;
    std::string Portrait;
    /// Written by some files; the event takes its faction from ActivateFaction.
    std::string Faction;
    std::string NameTag;
    std::vector<HelperTarget> Helper;
    std::optional<PlayGuide::SpotlightTarget> Spotlight;
    int SurvivalMemo = 0;
    std::string TouchTodo;
    std::string ActivateFaction;
    std::string CustomCmd;
    std::string CardNews;
    std::string VmAds;
    std::vector<JsonValue> Quiz;
    /// An event object that the PC interface reads in place of this whole one.
    JsonValue OverridePc;
    SNAKE_FIELDS(Messages, Chapter, NpcType, Image, HidePortrait, TodoTitle, Todos, SpawnFlow, IsSystem, Duration,
                 IsBlur, Remote, Portrait, Faction, NameTag, Helper, Spotlight, SurvivalMemo, TouchTodo,
                 ActivateFaction, CustomCmd, CardNews, VmAds, Quiz, OverridePc)
};

class GuideEvent : public std::enable_shared_from_this<GuideEvent> {
public:
    static constexpr std::string_view Blank = "blank";

    std::string Name;
    std::vector<std::string> Messages;
    std::vector<std::string> Chapter;
    std::shared_ptr<PlayGuide::ToDoCollection> ToDoCollection;
    bool IsSystem = false;
    std::string SpawnFlow;
    float Duration = 0;
    PlayGuide::ShowPortrait ShowPortrait = ShowPortrait::None;
    bool IsBlur = false;
    bool Remote = false;
    std::string NameTag;
    PlayGuide::NPCType NPCType = NPCType::TheFirm;
    std::string Image;
    bool HidePortrait = false;
    std::vector<std::shared_ptr<HelperTarget>> HelperTargets;
    std::optional<PlayGuide::SpotlightTarget> SpotlightTarget;
    int SurvivalMemo = 0;
    std::string TouchToDo;
    Shared::Faction::FactionType ActivateFaction = Shared::Faction::FactionType::Invalid;
    std::string CustomCommand;
    std::string CardNews;
    /// Kept as the file gives it; the client does nothing with it.
    std::string VmAds;
    std::vector<std::optional<QuizData>> QuizArray;
    /// The stack that started it.
    std::shared_ptr<PlayGuide::FlowStack> FlowStack;
    /// Taken up again where the player left it, whose lines and chapter card they have seen already on this island
    /// since the game started: it comes back with its to-dos alone.
    bool Resumed = false;

    /// `previous` is the type of the event before it in its file.
    static std::shared_ptr<GuideEvent> Create(const std::string& name, const GuideEventJson& event,
                                              PlayGuide::NPCType previous);
    const QuizData* GetQuiz(int index) const;
    static bool CheckAllToDoCompleted(const PlayGuide::ToDoCollection* collection);
};

namespace ToDoFactory {
/// Null for an unknown type, or one that misses a key it needs; also for an object that is no to-do.
std::shared_ptr<ToDoBase> CreateToDo(const std::string& eventName, const JsonValue& todo);
std::shared_ptr<ToDoBase> CreateToDo(const std::string& eventName, const ToDoBase::ToDoJson& todo);
/// Its key, text and tooltip.
void PostProcess(const std::string& eventName, const ToDoBase::ToDoJson& todo, ToDoBase& item);
} // namespace ToDoFactory

} // namespace Tarvish::Logic::PlayGuide
