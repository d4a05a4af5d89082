/*
 * Places one player's plate on the screen and fills in its words and icons. The setters run when a
 * player's data changes, while Process runs each frame to decide visibility and position. Words,
 * Raise and Fade build on that position, so they belong after Process in the frame. Title and
 * tribe tag share the space below the name, so a change to either ends in RefreshBottomLayout.
 */
#include "ui/screens/hud/plates/PlayerFloatingControl.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/WorldLineRenderer.h"
#include "core/text/L10N.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerFloatingControl, _bottomOffset, _topOffset, _top, _nametagLabel, _separator, _titletagLabel,
                 _clantagLabel, _iconBg, _drawIcon, _floatingIcon);

void PlayerFloatingControl::OnAwake() {
    // Kept before RefreshBottomLayout can move the tag, as the place to return to when there is a
    // title.
    _baseClanLabelPos = _clantagLabel->GetNode()->LocalPosition();
}

void PlayerFloatingControl::Process(bool hideLocalPlayer) {
    PlayerBehavior* player = Target.Get();
    const bool visible =
        player && player->WillBeRendered() && player->GetVisible() && !(hideLocalPlayer && player->IsLocalPlayer());
    GetNode()->SetActive(visible);
    if (!visible || !MainCamera::HasInstance()) return;
    // Must come before iconShown is worked out, which reads the state of _iconBg that this sets.
    SetDrawIconVisible(player->GetWorldLineRenderer().IsDrawing());
    const Vector3 point = player->FloatingUIPosition();
    // The offsets are in world units, applied before projection, so the gap on the screen follows
    // the camera.
    const Vector3 bottom = MainCamera::WorldToTesselPos(point - Vector3(0, _bottomOffset, 0));
    GetNode()->SetLocalPosition(bottom);
    const bool iconShown = (_iconBg && _iconBg->IsActiveSelf()) || _floatingIcon->GetNode()->IsActiveSelf();
    // Projected by itself, then made relative to the plate, which already stands at bottom.
    if (iconShown) _top->SetLocalPosition(MainCamera::WorldToTesselPos(point + Vector3(0, _topOffset, 0)) - bottom);
}

Rect PlayerFloatingControl::Words() const {
    const Vector2 at(GetNode()->LocalPosition());
    // Starting from the plate's own point, the result always contains it, and is an empty
    // rectangle there if no label shows.
    Vector2 low = at, high = at;
    for (const UILabel* label : {_nametagLabel.Get(), _titletagLabel.Get(), _clantagLabel.Get()}) {
        if (!label || !label->GetNode()->IsActiveSelf() || label->GetText().empty()) continue;
        const Vector2 centre = at + Vector2(label->GetNode()->LocalPosition());
        // Labels count as centred on their position: with the plate at (100, 200), a label at (0,
        // 10) printed 80 by 20 covers 60 to 140 across and 200 to 220 up.
        const Vector2 half = label->PrintedSize() / 2.0f;
        low = glm::min(low, centre - half);
        high = glm::max(high, centre + half);
    }
    return Rect::FromCorners(low, high);
}

void PlayerFloatingControl::Raise(float by) {
    // Adds to the position that Process sets afresh, so lifts do not pile up from frame to frame.
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vector3(0, by, 0));
}

void PlayerFloatingControl::Fade(float alpha) {
    // Called every frame, mostly with an unchanged value, hence the comparison before setting.
    if (auto* plate = GetNode()->Get<UIWidget>(); plate && plate->GetAlpha() != alpha) plate->SetAlpha(alpha);
}

void PlayerFloatingControl::SetName(const std::string& name) {
    // Names, titles and tribes are other players' words: they carry no markup.
    _nametagLabel->SetText(EscapeMarkup(name));
    UIUtility::UpdateAnchors(_nametagLabel->GetNode());
}

void PlayerFloatingControl::SetTitle(const std::string& title) {
    _titletagLabel->GetNode()->SetActive(!title.empty());
    if (!title.empty()) _titletagLabel->SetText(EscapeMarkup(title));
    RefreshBottomLayout();
}

void PlayerFloatingControl::SetClan(const PlayerBehavior& player) {
    const bool has = player.HasClan();
    _clantagLabel->GetNode()->SetActive(has);
    // Escaped after formatting, so that the tag's own angle brackets are also shown as text and
    // not read as markup.
    if (has) _clantagLabel->SetText(EscapeMarkup(L10N::T::Format("<{0}>", player.Clan.ClanName)));
    RefreshBottomLayout();
}

void PlayerFloatingControl::RefreshBottomLayout() {
    // Asks for the label's own flag, since a new plate is filled in while its node is still
    // inactive.
    const bool title = _titletagLabel->GetNode()->IsActiveSelf();
    // Without a title the tag moves up into the title's place, leaving no gap.
    _clantagLabel->GetNode()->SetLocalPosition(title ? _baseClanLabelPos : _titletagLabel->GetNode()->LocalPosition());
    if (_separator) _separator->SetEnabled(title || _clantagLabel->GetNode()->IsActiveSelf());
}

void PlayerFloatingControl::SetFloatingIcon(const std::string& icon) {
    _floatingIcon->GetNode()->SetActive(!icon.empty());
    _floatingIcon->SetSpriteName(icon);
}

void PlayerFloatingControl::SetDrawIconVisible(bool visible) {
    if (_iconBg) _iconBg->SetActive(visible);
    if (_drawIcon) _drawIcon->SetActive(visible);
}

void PlayerFloatingControl::SetNameColor(Color color) {
    _nametagLabel->SetColor(color);
}
void PlayerFloatingControl::SetTitleColor(Color color) {
    _titletagLabel->SetColor(color);
}
void PlayerFloatingControl::SetClanColor(Color color) {
    _clantagLabel->SetColor(color);
}

} // namespace Tarvish
