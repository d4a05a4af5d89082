/*
 * Keeps a list of the enabled marks, shared by all of them, and answers which marked widgets of
 * one kind can be seen now. Marks enter the list in OnEnable and leave it in OnDisable, and Shown
 * reads each one's flags and widget anew at every call.
 */
#include "ui/screens/alarms/MessageClearance.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MessageClearance, Ceiling, Under, Berth, Aside);

namespace {

/// Below this a widget has faded out, or has not yet begun to show.
constexpr float ShownAlpha = 0.01f;

std::vector<Ref<MessageClearance>>& Marked() {
    static std::vector<Ref<MessageClearance>> marked;
    return marked;
}

} // namespace

std::vector<const UIWidget*> MessageClearance::Shown(Kind kind) {
    // Marks that are gone are swept out first, as the loop below uses each one unchecked.
    std::erase_if(Marked(), [](const Ref<MessageClearance>& mark) { return !mark; });
    std::vector<const UIWidget*> shown;
    for (const Ref<MessageClearance>& mark : Marked()) {
        const auto* widget = mark->GetNode()->Get<UIWidget>();
        // A mark counts as one kind only, the first flag in this order: Ceiling with Berth is a
        // ceiling, and no flag at all means RiseOver.
        const Kind its = mark->Ceiling ? Kind::Ceiling
                         : mark->Under ? Kind::GoUnder
                         : mark->Berth ? Kind::Berth
                         : mark->Aside ? Kind::Aside
                                       : Kind::RiseOver;
        if (its == kind && mark->GetNode()->IsActive() && widget && widget->CalculateFinalAlpha() > ShownAlpha)
            shown.push_back(widget);
    }
    return shown;
}

void MessageClearance::OnEnable() {
    Marked().emplace_back(this);
}

void MessageClearance::OnDisable() {
    std::erase_if(Marked(), [this](const Ref<MessageClearance>& mark) { return !mark || mark.Get() == this; });
}

} // namespace Tarvish
