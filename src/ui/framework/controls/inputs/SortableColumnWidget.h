// The header of a column that can be sorted by. It reports clicks; the list decides what they do.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class SortableColumnBase : public Component, public virtual PointerHandler {
    COMPONENT(SortableColumnBase, Component)

public:
    NESTED_ENUM(State, None, Ascending, Descending);

    void SetState(State state);
    /// Ascending, then descending, and so on in turn.
    State NextState();
    void SetText(const std::string& text);
    /// Without clicks there are no arrows.
    bool IsClickEnabled() const { return _clickEnabled; }
    void SetClickEnabled(bool enabled);

protected:
    struct StateColors {
        Color Normal;
        Color Selected;
    };

    virtual StateColors GetStateColor() const;
    void OnStart() override;

private:
    void PlaceArrows();

    Link<UILabel> _label;
    Link<UISprite> _upSprite;
    Link<UISprite> _downSprite;
    State _state = State::None;
    bool _clickEnabled = true;
};

/// `T` is the list's sort key: `class PriceColumn : public SortableColumnWidget<Field> { COMPONENT(...) };`
template <class T>
class SortableColumnWidget : public SortableColumnBase {
public:
    T Value{};
    Event<const T&> Clicked;

    void OnClick() override {
        if (IsClickEnabled()) Clicked.Raise(Value);
    }
};

} // namespace Tarvish
