/*
 * Sorts a faction's offers by level and feeds them to an endless scroll view, one page for each
 * level. Set stores the faction and the sorted lists before handing them to the view, whose
 * callback reads the faction back when it fills a page.
 */
#include "ui/screens/factions/FactionSupportRequestNodeList.h"

#include "engine/scene/Node.h"
#include "logic/factions/Faction.h"
#include "ui/screens/factions/FactionSupportRequestListWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestNodeList);

std::vector<std::vector<Messages::SupportRequest>>
FactionSupportRequestNodeList::ByLevel(const Logic::Faction::Faction& faction) {
    // Levels without offers keep an empty entry, so index 0 is level 1 throughout. An offer
    // outside 1 to the maximum is left out, which keeps the index below in range.
    std::vector<std::vector<Messages::SupportRequest>> levels(static_cast<std::size_t>(faction.GetMaxLevel()));
    for (const Messages::SupportRequest& request : faction.SupportRequests())
        if (request.Level >= 1 && request.Level <= static_cast<int>(levels.size()))
            levels[request.Level - 1].push_back(request);
    return levels;
}

void FactionSupportRequestNodeList::Init() {
    if (std::exchange(_isInit, true)) return;
    _view = Initialize<std::vector<Messages::SupportRequest>, FactionSupportRequestListWidget>(
        [this](FactionSupportRequestListWidget& page, const std::vector<Messages::SupportRequest>& requests) {
            // The view's index counts from 0 and levels from 1, hence the added one.
            if (_faction && _view) page.Set(*_faction, _view->CurrentIndex() + 1, requests);
        });
}

float FactionSupportRequestNodeList::NodeSize() {
    return ViewLength() + static_cast<float>(Margin());
}

void FactionSupportRequestNodeList::Set(const Logic::Faction::Faction& faction) {
    Init();
    // Kept as a plain pointer, so the faction must outlive its use by the page callback.
    _faction = &faction;
    _requestList = ByLevel(faction);
    _view->SetList(_requestList);
    Reposition(false, true);
}

void FactionSupportRequestNodeList::OnUpdateViewSize() {
    const Vector2 size = ViewSize();
    NodeResize({static_cast<int>(size.x), static_cast<int>(size.y)});
    // A size update may come before Init has created the view.
    if (_view)
        for (FactionSupportRequestListWidget* page : _view->List())
            if (page) page->UpdateLayout();
}

Node* FactionSupportRequestNodeList::GetRequestAvailableButtonTransform() {
    if (!_view) return nullptr;
    for (FactionSupportRequestListWidget* page : _view->List())
        if (Node* button = page ? page->GetRequestAvailableButtonTransform() : nullptr) return button;
    return nullptr;
}

} // namespace Tarvish::UI
