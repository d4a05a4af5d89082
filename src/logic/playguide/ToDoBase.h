// One line of a to-do card: a text, perhaps a counter, and whether it is done. Kinds watch the game for themselves.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Owner.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <string>
#include <string_view>

namespace Tarvish::Logic::PlayGuide {

/// Who a guide step or a quest comes from; the card's icon follows it.
ENUM(NPCType, Optimistic, Chief, TheFirm, ChlorophylForum, ChamberOfPioneer, TheCommittee, Lama, Concierge, Compi,
     RescueTf, SubStory, Unknown);

namespace NPCTypeExtensions {
/// "todo_icon_npc_" and the value's name.
std::string ToDoIcon(NPCType type);
} // namespace NPCTypeExtensions

/// Completes once; only code that writes `IsCompleted` or `CurrentProgress` itself moves it back.
class ToDoBase : public Owner {
public:
    /// A to-do as a guide file writes it; each kind reads only the keys that it needs.
    struct ToDoJson {
        struct Position {
            float X = 0;
            float Y = 0;
            SNAKE_FIELDS(X, Y)
        };

        std::string Type;
        /// Its name within the event; made of its type, id and tag when empty.
        std::string Name;
        /// Source texts.
        std::string Message;
        std::string Tooltip;
        std::string Tag;
        OrderedMap<std::string, OrderedMap<std::string, std::string>> Filters;
        std::string Id;
        int Index = 0;
        int Level = 0;
        float Ratio = 0;
        int Count = 0;
        float Time = 0;
        int TimeBegin = 0;
        int TimeEnd = 0;
        Position Pos;
        float Radius = 0;
        SNAKE_FIELDS(Type, Name, Message, Tooltip, Tag, Filters, Id, Index, Level, Ratio, Count, Time, TimeBegin,
                     TimeEnd, Pos, Radius)
    };

    virtual ~ToDoBase() = default;

    /// Raised once, when `CallComplete` completes it.
    Event<> Completed;
    /// A guide to-do's key is its event's name, a full stop and its own name.
    std::string Key;
    /// Below 1 for a to-do without a counter.
    int TargetProgress = 0;
    int CurrentProgress = 0;
    bool IsCompleted = false;
    std::string LocalText;
    std::string Tooltip;

    virtual bool IsVisibleProgress() const { return !IsCompleted && TargetProgress > 1; }
    /// The card has entered the list: watch the game from now on.
    virtual void OnAddItem() {}
    /// The card is leaving the list, or the list was cleared.
    virtual void OnRemoveItem() {}
    /// Once a frame while the card is listed and this is open.
    virtual void Process() {}
    /// True when the to-do answered the tap itself; otherwise the screen shows the tooltip.
    virtual bool OnClicked() { return false; }

    void CallComplete();
    void CallProgressChange(int progress);
};

/// Completes only when other code says so, by its key.
class ManualToDo : public ToDoBase {};

} // namespace Tarvish::Logic::PlayGuide
