// How a widget tells the mouse cursor which look to take over it.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

ENUM(GameCursorType, Normal, Battle, Gathering, Chatting, Disabled);

class IUICursorChangable {
public:
    virtual ~IUICursorChangable() = default;
    /// Over a widget that is not, the cursor is Normal.
    virtual bool IsCursorChangable() const = 0;
    /// None lets the cursor follow the world, as if the widget were not there.
    virtual std::optional<GameCursorType> SpecifiedCursor() const = 0;
};

class UICursorChangable : public Component, public IUICursorChangable {
    COMPONENT(UICursorChangable, Component)

public:
    bool IsCursorChangable() const override { return _isCursorChangable; }
    std::optional<GameCursorType> SpecifiedCursor() const override { return _specifiedCursorType; }

private:
    bool _isCursorChangable = false;
    std::optional<GameCursorType> _specifiedCursorType;
};

} // namespace Tarvish
