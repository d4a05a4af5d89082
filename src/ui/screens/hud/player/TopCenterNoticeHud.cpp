/*
 * Shows a banner that counts down to a point in server time and hides itself when that is reached.
 * It has a landscape and a portrait background that share one label; UpdateLayout switches one on
 * and moves the label into it. Show first sizes the banner with a sample text and then hands the
 * label a callback that writes the real one. PositionChanged tells the surrounding HUD when the
 * banner comes, goes or changes its background.
 */
#include "ui/screens/hud/player/TopCenterNoticeHud.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TopCenterNoticeHud, _label, _landscapeWidget, _portraitWidget);

namespace {

/// The longest text the banner expects, by which it is measured.
constexpr double SampleSeconds = 3599;
constexpr float LabelPadding = 20;
constexpr float PortraitInset = 10;
constexpr double TestSeconds = 321;

// Start times are given in server time, so the countdown must not use the local clock.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

} // namespace

void TopCenterNoticeHud::Init() {
    UIManager::AddOnScreenResized(this, [this] { OnScreenResized(); });
    // Puts both backgrounds out, whichever of them was active at the start.
    Hide();
}

std::string TopCenterNoticeHud::GetCountdownText(double seconds) {
    return L10N::T::_("난투 시작까지 <em>{0}</em> 남음", TimedeltaFormatter::Format(seconds, 2, "sec"));
}

UIWidget& TopCenterNoticeHud::Background() const {
    return UIManager::IsPortraitScreen() ? *_portraitWidget : *_landscapeWidget;
}

// Reads the backgrounds' own switches, so the banner counts as shown even while a parent is
// hidden.
bool TopCenterNoticeHud::IsShown() const {
    return _landscapeWidget->GetNode()->IsActiveSelf() || _portraitWidget->GetNode()->IsActiveSelf();
}

void TopCenterNoticeHud::Show() {
    Show(PvpIslandSystem::Instance()->TimeInfo().GameStartAt);
}

void TopCenterNoticeHud::ShowTest() {
    Show(Now() + TestSeconds);
}

void TopCenterNoticeHud::Show(double at) {
    if (Now() >= at) return Hide();
    // Has to be read before UpdateLayout, which switches a background on and would make the answer
    // always true.
    const bool wasShown = IsShown();
    UpdateLayout();
    // In portrait the notice takes a place in the HUD's column, which has to make room for it.
    if (!wasShown) PositionChanged.Raise();
    // Replaces the sample text left by UpdateLayout. The time left is worked out afresh from the
    // fixed end on each call, so late calls do not make the countdown drift. At the end the
    // callback hides the banner, which also lets the HUD close the gap.
    _label->SetText(SyncString::UpdateDelegate{this, [this, at](std::string& text, float& period) {
                                                   const double remaining = at - Now();
                                                   if (remaining <= 0) {
                                                       text.clear();
                                                       period = 0;
                                                       Hide();
                                                       return;
                                                   }
                                                   text = GetCountdownText(remaining);
                                                   period = TimedeltaFormatter::NextPeriod(remaining);
                                               }});
}

void TopCenterNoticeHud::Hide() {
    const bool wasShown = IsShown();
    _landscapeWidget->GetNode()->SetActive(false);
    _portraitWidget->GetNode()->SetActive(false);
    // Raised only if something was really shown, so hiding twice does not trigger a needless
    // layout.
    if (wasShown) PositionChanged.Raise();
}

void TopCenterNoticeHud::UpdateLayout() {
    const bool portrait = UIManager::IsPortraitScreen();
    _portraitWidget->GetNode()->SetActive(portrait);
    _landscapeWidget->GetNode()->SetActive(!portrait);
    // Measured with 59 minutes 59 seconds, so the width stays fixed while the real text ticks and
    // changes its length.
    _label->SetText(GetCountdownText(SampleSeconds));
    UIWidget& background = Background();
    // The one label moves to the background in use before that is sized and the anchors are worked
    // out.
    _label->GetNode()->SetParent(background.GetNode());
    // A printed width of 180.6 gives 200.6 with the padding, cut to 200.
    background.SetWidth(static_cast<int>(_label->PrintedSize().x + LabelPadding));
    _label->SetPivot(portrait ? Pivot::Left : Pivot::Center);
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>()) rect->ResetAndUpdateAnchors();
    // In portrait the left pivot starts the text 10 units from the background's origin; in
    // landscape it is centred there.
    _label->GetNode()->SetLocalPosition(portrait ? Vector3(PortraitInset, 0, 0) : Vector3());
}

void TopCenterNoticeHud::OnScreenResized() {
    if (!IsShown()) return;
    const bool portrait = UIManager::IsPortraitScreen();
    // The portrait background is active exactly when the banner was laid out for portrait, so a
    // resize that keeps the orientation needs nothing.
    if (_portraitWidget->GetNode()->IsActiveSelf() == portrait) return;
    Show();
    // Show raises this only for a banner that was hidden before; here it was already up, so the
    // move to the other background has to be told separately.
    PositionChanged.Raise();
}

} // namespace Tarvish
