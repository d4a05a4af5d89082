/*
 * Chooses which of three pages stands for the tribe's base and passes the licence data on to the
 * two that show details. Show stores the message, switches pages if asked, fills the pages and
 * then activates itself. The help popup is a static helper, which ClanBaseWidget uses for its
 * headings.
 */
#include "ui/screens/clan/base/ClanBasePage.h"

#include "engine/scene/Node.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/clan/base/ClanBaseLostWidget.h"
#include "ui/screens/clan/base/ClanBaseWidget.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanBasePage, _emptyPage, _mainPage, _lostPage);

namespace {

constexpr float HelpOffset = 5;

} // namespace

// The order of the checks matters: battle data wins over the occupation times, so a base with both
// counts as held. Without a location the result is Empty, whatever else is set.
ClanBasePage::View ClanBasePage::ViewFor(const Messages::EstateLicenses& licenses) {
    const auto& warphole = licenses.ClanCargoWarphole;
    if (!warphole || !warphole->Location) return View::Empty;
    if (warphole->BattleInfo) return View::Main;
    if (warphole->OccupiedAt && warphole->OccupiedUntil) return View::Lost;
    return View::Empty;
}

void ClanBasePage::Show(const Messages::EstateLicenses& licenses, bool moveToMain) {
    _estateLicenses = licenses;
    if (moveToMain) {
        const View view = ViewFor(licenses);
        _emptyPage->GetNode()->SetActive(view == View::Empty);
        _mainPage->GetNode()->SetActive(view == View::Main);
        _lostPage->GetNode()->SetActive(view == View::Lost);
    }
    // Both pages are filled whichever is visible, because without moveToMain the visible page
    // stays and still needs the new data.
    if (licenses.ClanCargoWarphole) {
        _mainPage->Set(licenses);
        _lostPage->Set(licenses);
    }
    GetNode()->SetActive(true);
}

void ClanBasePage::ShowHelpTitle(Node& parent, const std::string& text) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(), text, HelpWidth, 0);
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    // The sprite is optional: without it the popup hangs on the heading's own node, with no
    // offset.
    Node* sprite = parent.Find("Sprite");
    if (auto* widget = sprite ? sprite->Get<UISprite>() : nullptr)
        tooltip->Show(widget, {0, HelpOffset}, HelpSeconds);
    else
        tooltip->Show(&parent, {0, 0}, HelpSeconds);
}

} // namespace Tarvish::UI
