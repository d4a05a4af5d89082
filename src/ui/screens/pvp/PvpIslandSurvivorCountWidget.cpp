/*
 * Draws the survivor count from one method, FillSurvivorCount, which runs at start with -1 and
 * then at each count that PvpIslandSystem reports. The bar's share is taken against the total held
 * by that system. The test methods push packets through the connection instead of calling the
 * drawing directly.
 */
#include "ui/screens/pvp/PvpIslandSurvivorCountWidget.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/explore/Region.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <string>

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandSurvivorCountWidget, _descriptionLabel, _progressSprite, _progressSpriteBg, _tweener);

namespace {
constexpr int TooltipWidth = 400;
constexpr float TooltipSeconds = 4;
} // namespace

void PvpIslandSurvivorCountWidget::OnAwake() {
    // No region counts as not being on the island, and the widget then stays hidden.
    const bool onPvpIsland = GameManager::Region && GameManager::Region->IsPvpIsland();
    GetNode()->SetActive(onPvpIsland);
    PvpIslandSystem::Instance()->PlayerCountUpdated.Add(this, &PvpIslandSurvivorCountWidget::FillSurvivorCount);
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { ShowTooltip(); });
    _tweener->GetNode()->SetActive(false);
    _tweener->ResetToFirst();
    // Gives the state before any count: a dash, a full bar and the normal colours.
    FillSurvivorCount(-1);
}

void PvpIslandSurvivorCountWidget::ShowTooltip() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(),
                 L10N::T::_("<em>생존자의 수</em> 입니다. <em>최후의 1명</em>이 남을때까지 난투가 진행됩니다."),
                 TooltipWidth);
    tooltip->Show(GetNode(), Vector2(0, 0), TooltipSeconds);
}

void PvpIslandSurvivorCountWidget::TestAlertCounter() {
    // The second count falls below AlertBelow and brings the alert; 2 of 7 fills about 0.29 of the
    // bar.
    TestCounter(7, 2);
}

void PvpIslandSurvivorCountWidget::TestNormalCounter() {
    // 5 of 16 fills 0.3125 of the bar, and 5 is not below 4, so the colours stay normal.
    TestCounter(16, 5);
}

void PvpIslandSurvivorCountWidget::TestCounter(int first, int then) {
    // Needed off the island, where OnAwake has switched the node off.
    GetNode()->SetActive(true);
    // Through the connection, as the server's own counts come, so that the first also sets the total.
    Connections::Frontend().PushPacket(Messages::S02PVPStatus{.RemainSurvivorCount = first});
    Connections::Frontend().PushPacket(Messages::S02PVPStatus{.RemainSurvivorCount = then});
}

void PvpIslandSurvivorCountWidget::FillSurvivorCount(int survivors) {
    _descriptionLabel->SetText(survivors < 0 ? std::string("-") : std::to_string(survivors));
    const int total = PvpIslandSystem::Instance()->TotalPlayerCount();
    // A game that began with nobody counts as full.
    const float fill = survivors < 0 || total <= 0 ? 1.f : static_cast<float>(survivors) / static_cast<float>(total);
    _progressSprite->SetFillAmount(fill);
    // The lower bound keeps -1, the unknown count, from raising the alert; a true 0 does raise it.
    const bool alert = survivors >= 0 && survivors < AlertBelow;
    _progressSprite->SetColor(alert ? AlertBar : PresetColor::UIYellow);
    _progressSpriteBg->SetColor(alert ? AlertBarBackground : NormalBarBackground);
    _descriptionLabel->SetColor(alert ? PresetColor::UILightRed : PresetColor::UIYellow);
    _tweener->GetNode()->SetActive(alert);
    // The node is switched on before the tween plays. Leaving the alert rewinds it, so it does not
    // stay halfway through a pulse.
    if (alert)
        _tweener->Play();
    else
        _tweener->ResetToFirst();
}

} // namespace Tarvish
