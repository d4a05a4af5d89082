/*
 * Colours a map flag by its owner clan and adds the clan's emblem. SetOwnerClan resets the marker,
 * stores the id and asks ClanSystem for an atlas cell, which OnEmblem then draws. Refresh works
 * the colour out again after that answer and whenever the marker comes out of hiding.
 */
#include "ui/screens/map/MapFlagIndicator.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/screens/social/emblems/EmblemTexture.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(MapFlagIndicator, _flagSprite, _emblemTexture, _timerWidget, _timerLabel);

namespace {

Color FlagColor(const std::string& clanId) {
    return ClanSystem::IsMyClan(clanId) ? PresetColor::PlayerClanFlag : PresetColor::ClanFlag;
}

} // namespace

void MapFlagIndicator::SetOwnerClan(const std::string& clanId) {
    SetColor(FlagColor(clanId));
    _emblemTexture->GetNode()->SetActive(false);
    _timerWidget->SetActive(false);
    _timerLabel->GetNode()->SetActive(false);
    _nextUpdateTimer = 0;
    // Stored before the request, since the callback compares its own id with this one.
    _clanId = clanId;
    if (clanId.empty()) return;
    ClanSystem::GetEmblem(clanId, {this, [this, clanId](Point2 cell) {
                                       // The answer can come after the marker was given to another
                                       // clan: a cell for A is dropped once _clanId is B.
                                       if (clanId != _clanId) return;
                                       OnEmblem(cell);
                                       Refresh();
                                   }});
}

void MapFlagIndicator::SetColor(Color color) {
    _flagSprite->SetColor(color);
}

bool MapFlagIndicator::ShowsEmblem() const {
    return _emblemTexture->GetNode()->IsActiveSelf();
}

void MapFlagIndicator::OnEmblem(Point2 cell) {
    UI::EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
    // A negative cell or a missing atlas switches the emblem off: (-1, 0) hides it, (0, 0) is a
    // usable cell.
    const bool has = atlas && cell.x >= 0 && cell.y >= 0;
    _emblemTexture->GetNode()->SetActive(has);
    if (has) UI::EmblemTexture::Set(_emblemTexture.Get(), *atlas, cell);
}

// The war's countdown has no source in the records yet, so a refresh puts its widgets away.
void MapFlagIndicator::Refresh() {
    if (_clanId.empty() || IsHidden) return;
    SetColor(FlagColor(_clanId));
    _timerLabel->GetNode()->SetActive(false);
    _timerWidget->SetActive(false);
    _nextUpdateTimer = 0;
}

void MapFlagIndicator::OnIndicatorUpdate() {
    if (_nextUpdateTimer > 0 && Time::Now() > _nextUpdateTimer) Refresh();
}

void MapFlagIndicator::OnHide(bool hidden) {
    if (!hidden) Refresh();
}

} // namespace Tarvish
