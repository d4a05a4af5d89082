/*
 * Fills a foldable list with the regions that ExploreSystem reports as recently visited, and
 * passes a clicked row's region to the WorldRoutesViewer above it. SetFolded is the way in for
 * both headers: it stores the state and calls Set, which fills the list only when unfolded. The
 * selection is held as a row, not as a region, and the selector widget is moved over that row.
 */
#include "ui/screens/map/sailing/RecentlyVisit.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Strings.h"
#include "logic/explore/ExploreSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/map/sailing/WorldRoutesViewer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RecentlyVisitItem, _icon, _iconBackground, _label);
DEFINE_COMPONENT(RecentlyVisit, _unfoldingButton, _title, _contents, _scrollView, _selector, _noRecentlyVisit);

using L10N::T::_;

void RecentlyVisitItem::Set(const Yaml::RegionTemplate& area) {
    // Keeps the address rather than a copy, so the template must outlive the row.
    _template = &area;
    const auto& look = RoutesViewer::BiomeLayouts.Get(area.MajorBiome());
    look.Sprite.Set(*_icon);
    _iconBackground->SetColor(look.Color);
    _label->SetText(
        Concat(_("{0} 해역", area.ApparentClimate.ToString()), "\n", LocalizeUtil::FormatLevel(area.Level)));
}

void RecentlyVisit::OnAwake() {
    PointerEvents::Get(_unfoldingButton.Get())->Clicked.Add(this, [this] { SetFolded(false); });
    PointerEvents::Get(_title.Get())->Clicked.Add(this, [this] { SetFolded(true); });
    // The handler holds the row's item and reads its template only at the click, so a row that is
    // filled again reports its present region.
    _scrollView->Nodes.Init({this, [this](Node* row) {
                                 auto* item = row->Get<RecentlyVisitItem>();
                                 PointerEvents::Get(row)->Clicked.Add(this, [this, item] { OnItemClick(item); });
                             }});
}

// Each time it is enabled the selection is dropped and the state is folded; the widgets follow
// when Set is called.
void RecentlyVisit::OnEnable() {
    _isFolded = true;
    _currentSelected = nullptr;
    _selector->GetNode()->SetActive(false);
}

void RecentlyVisit::SetFolded(bool folded) {
    _isFolded = folded;
    Set();
}

void RecentlyVisit::Set() {
    _unfoldingButton->SetActive(_isFolded);
    _contents->SetActive(!_isFolded);
    // While folded the visits are not read at all, so unfolding is what brings the list up to
    // date.
    if (_isFolded) return;
    const auto& visits = ExploreSystem::Instance()->RecentlyVisits();
    // A null list and an empty one are treated alike, and the loading below still runs so that the
    // list is emptied.
    const bool none = !visits || visits->empty();
    _noRecentlyVisit->SetActive(none);
    _scrollView->Nodes.BeginLoad();
    if (!none) {
        for (const std::string& id : *visits) {
            const auto* area = Yaml::RegionTemplateDict::Get(id);
            // An id without a template is skipped before a row is taken, so it leaves no blank row
            // behind.
            if (area) _scrollView->Nodes.GetNext()->Get<RecentlyVisitItem>()->Set(*area);
        }
    }
    _scrollView->Nodes.EndLoad();
    _scrollView->Reposition(false, true);
}

// Works as a toggle: clicking the selected row again clears the selection and passes null to the
// chart. The chart may be absent, and the selector still follows the click.
void RecentlyVisit::OnItemClick(RecentlyVisitItem* item) {
    auto* chart = GetNode()->GetInParents<WorldRoutesViewer>();
    if (!item) return;
    if (item == _currentSelected.Get()) {
        _currentSelected = nullptr;
        _selector->GetNode()->SetActive(false);
        if (chart) chart->SelectExploreArea(nullptr);
        return;
    }
    _currentSelected = item;
    _selector->SetPivot(Pivot::Center);
    _selector->GetNode()->SetPosition(item->GetNode()->Get<UIWidget>()->WorldCenter());
    _selector->GetNode()->SetActive(true);
    if (chart) chart->SelectExploreArea(item->Template());
}

} // namespace Tarvish
