/*
 * Keeps the looks of several widgets and reads them from the "looks" attribute of templates. A
 * refresh from Selectable reaches SetWidgetState, which hands the state and tint to each
 * ButtonState unless the look is held. Refreshes during a hold are dropped, and its release makes
 * one to catch up.
 */
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include "engine/base/Strings.h"
#include "engine/templates/TemplateBuilder.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <map>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(SelectableWidget, _states, _tint);

namespace {

/// After the shorthands that give a bare node its widget.
constexpr int LooksOrder = 500;

const std::map<std::string_view, StateLook ButtonState::*> LookNames{
    {"normal", &ButtonState::Base},   {"hover", &ButtonState::Hover},     {"press", &ButtonState::Press},
    {"select", &ButtonState::Select}, {"disable", &ButtonState::Disable},
};

void AddLooks(TemplateBuilder&, Node& node, std::string_view text) {
    auto* control = node.GetInParents<SelectableWidget>();
    ButtonState looks;
    looks.Widget = node.Get<UIWidget>();
    if (!control || !looks.Widget) throw std::invalid_argument("looks need a widget at or below a SelectableWidget");

    bool switchesNode = false;
    for (const std::string_view entry : Words(text)) {
        const auto equals = entry.find('=');
        const auto name = LookNames.find(entry.substr(0, equals));
        if (equals == std::string_view::npos || name == LookNames.end())
            throw std::invalid_argument(Concat("\"", entry, "\" names none of normal, hover, press, select, disable"));
        // Splits at the first equals sign: "press=chosen,0.96" fills Press from "chosen,0.96". A
        // name given twice keeps only its last look.
        looks.*name->second = StateLook::FromText(entry.substr(equals + 1));
        switchesNode |= (looks.*name->second).Active.has_value();
    }
    // Gives the states without a scale something to return to, after a press at 0.96 for example.
    if (!looks.Base.Scale) looks.Base.Scale = node.LocalScale();
    // Recorded only when some look switches the node; otherwise its visibility is left alone.
    if (!looks.Base.Active && switchesNode) looks.Base.Active = node.IsActiveSelf();
    control->AddState(std::move(looks));
}

const bool registered = TemplateBuilder::AddAttribute("looks", LooksOrder, AddLooks);

} // namespace

void SelectableWidget::SetTint(Color tint) {
    _tint = tint;
    Refresh();
}

void SelectableWidget::SetWidgetState(State state, bool ignoreHoldState) {
    if (_isHoldWidgetState && !ignoreHoldState) return;
    for (ButtonState& looks : _states) looks.SetState(state, _tint);
}

void SelectableWidget::HoldWidgetState(bool hold) {
    if (std::exchange(_isHoldWidgetState, hold) && !hold) Refresh();
}

void SelectableWidget::HoldWidgetState(bool hold, State state) {
    // Passes through a hold already in force, so a held look can change from one state to another
    // without a release between.
    if (hold) SetWidgetState(state, true);
    HoldWidgetState(hold);
}

} // namespace Tarvish
