/*
 * Shows one counter for each of two stone types while the current region is a warp-rush one. Init
 * builds the entries and remembers their labels by stone; the update handler then only rewrites
 * the numbers.
 */
#include "ui/screens/warprush/WarpRushInfoHud.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushInfoHud, _widget, Keyed("resource-info", _resourceInfo));

using Stone = Shared::Season2::ResourceType;

void WarpRushInfoHud::Init() {
    const bool onWarpRush = GameManager::Region && GameManager::Region->IsWarpRush();
    GetNode()->SetActive(onWarpRush);
    // Elsewhere it stops before subscribing or building anything, so the object just stays
    // inactive.
    if (!onWarpRush) return;
    WarpRushSystem::Instance()->RegionResourceUpdated.Add(this, &WarpRushInfoHud::WarpRushSystem_RegionResourceUpdated);
    _resourceInfo.Init();
    _resourceInfo.BeginLoad();
    for (const Stone stone : {Stone::AlphaStone, Stone::BravoStone}) {
        Node* entry = _resourceInfo.GetNext();
        auto* label = entry->FindDescendant("kvLabel")->Get<KeyValueLabel>();
        label->SetKey(L10N::T::Format("[icon={0}]", WarpRushSystem::GetResourceIcon(stone, true)));
        label->SetValue("0");
        // Kept by stone so that the handler can find the label without searching the entry again.
        _kvLabels[stone] = label;
    }
    _resourceInfo.EndLoad();
    const auto* cell = UIUtility::GetWidget(_resourceInfo.BaseObject.Get());
    // Made exactly as wide as its entries: two cells of 120 give 240. This comes before the
    // repositioning, which works within this widget.
    if (cell) _widget->SetWidth(cell->Width() * _resourceInfo.Count());
    UIUtility::WidgetsReposition(_resourceInfo, *_widget, {1, 0});
    // Replaces the initial zeros with the amounts already held, since the event reports only later
    // changes.
    WarpRushSystem_RegionResourceUpdated();
}

void WarpRushInfoHud::WarpRushSystem_RegionResourceUpdated() {
    for (const auto& [stone, label] : _kvLabels)
        if (label) label->SetValue(std::to_string(WarpRushSystem::Instance()->GetWarpRushRegionResource(stone)));
}

} // namespace Tarvish
