/*
 * StartPopups adds the Bag probe before the screens start, then lays the click-counting node in
 * the bottom-left corner, where its 120-unit square has Outside, at (60, 60), as its middle.
 */
#include "PopupFixture.h"

#include "support/client/GameScreens.h"
#include "ui/toolkit/events/PointerEvents.h"

namespace Tarvish::Testing {

void PopupTest::StartPopups() {
    AddScreen("Bag");
    StartScreens({"probe/", "popups/", "messagebox/"});
    MakeInterface(R"(<Node name="Under" size="120" anchor="bottom-left" collider="true"/>)");
    PointerEvents::Get(&Named("Under"))->Clicked.Add(this, [this] { ++_clicksUnder; });
}

Node& PopupTest::PartOf(const TooltipBase& popup, std::string_view name) {
    return *Ref(popup.GetNode()->FindDescendant(name));
}

} // namespace Tarvish::Testing
