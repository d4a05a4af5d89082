// The prologue guide file: named events, each of which may show a message, add and tick to-dos, run commands, point
// the arrow, lay the mask over something and say what follows when its message ends.
#pragma once

#include "engine/reflect/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::PrologueGuide {

struct MsgInfo {
    /// Above 0, each page moves on by itself after so many seconds.
    float MsgDuration = 0;
    /// A caption instead of the dialogue box.
    bool IsSystem = false;
    /// The pages are the texts of this key followed by "_0" to "_9".
    std::string LocalKey;
    std::string Portrait;
    std::string NameTag;
    bool PlaySnd = false;
    bool DoNotFinishByTouch = false;
    bool HidableCaption = false;
    bool ShowConfirmShortcut = false;
    FIELDS(MsgDuration, IsSystem, LocalKey, Portrait, NameTag, PlaySnd, DoNotFinishByTouch, HidableCaption,
           ShowConfirmShortcut)
};

struct AddTodoItem {
    std::string Id;
    std::string LocalKey;
    int Progress = 0;
    FIELDS(Id, LocalKey, Progress)
};

struct MyVector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    FIELDS(X, Y, Z)
};

struct GuideMaskInfo {
    std::string Type;
    std::string Id;
    float OffsetX = 0;
    float OffsetY = 0;
    FIELDS(Type, Id, OffsetX, OffsetY)
};

struct OnFinishInfo {
    float Delay = 0;
    std::optional<std::string> Next;
    std::optional<std::vector<std::string>> CustomCmds;
    FIELDS(Delay, Next, CustomCmds)
};

struct Event {
    std::string Name;
    int Priority = 0;
    std::optional<MsgInfo> Msg;
    std::optional<std::vector<AddTodoItem>> AddToDo;
    std::optional<std::vector<std::string>> CompleteToDo;
    std::optional<std::vector<std::string>> CustomCmds;
    std::optional<MyVector3> ArrowTarget;
    std::optional<GuideMaskInfo> GuideMask;
    std::optional<OnFinishInfo> OnFinish;
    FIELDS(Name, Priority, Msg, AddToDo, CompleteToDo, CustomCmds, ArrowTarget, GuideMask, OnFinish)
};

struct File {
    std::vector<Event> Events;
    FIELDS(Events)
};

} // namespace Tarvish::PrologueGuide
