/*
 * Shows the survivors of a warp rush as text and as a gauge. It fills itself once on waking and
 * again each time WarpRushSystem reports new survivor information.
 */
#include "ui/screens/warprush/WarpRushSurvivorCountWidget.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushSurvivorCountWidget, _descriptionLabel, _progressSprite);

void WarpRushSurvivorCountWidget::OnAwake() {
    // Hidden when there is no region or the region is not a warp rush.
    GetNode()->SetActive(GameManager::Region && GameManager::Region->IsWarpRush());
    WarpRushSystem::Instance()->SurvivorRegionInfoUpdated.Add(this, &WarpRushSurvivorCountWidget::FillSurvivorCount);
    FillSurvivorCount();
}

void WarpRushSurvivorCountWidget::FillSurvivorCount() {
    const auto& rush = *WarpRushSystem::Instance();
    const int total = rush.TotalPlayerCount();
    // Survivors are derived, not reported: 100 players with 37 retired give "63/100" and a gauge
    // of 0.63.
    const int survivors = total - rush.RetiredPlayerCount();
    _descriptionLabel->SetText(L10N::T::Format("<em>{0}</em>/{1}", survivors, total));
    // Before the game has told its count there is no one to count against.
    _progressSprite->SetFillAmount(total > 0 ? static_cast<float>(survivors) / static_cast<float>(total) : 0.f);
}

} // namespace Tarvish
