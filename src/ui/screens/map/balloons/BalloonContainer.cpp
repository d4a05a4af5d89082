/*
 * Keeps the active balloons in a pool and carries them through their life. Adding first clears
 * what the kind's duplicate rule forbids, then takes a balloon from the pool and shows it. Each
 * late update brings the titles in line with the map's mode, moves the balloons to their tiles,
 * runs their clocks and drops the ended ones. Removal goes through Drop, which reorders the list,
 * so loops that may drop run from the end.
 */
#include "ui/screens/map/balloons/BalloonContainer.h"

#include "actors/player/PlayerInfo.h"
#include "ui/screens/map/MapContext.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(BalloonContainer, _announceBalloon, _announceBalloonMetaList);

void BalloonContainer::OnAwake() {
    Singleton::OnAwake();
    _announceBalloons.BaseObject = _announceBalloon.Get();
    _announceBalloons.Init();
}

// Clears before it adds, so that the new balloon cannot fall to its own kind's rule. Removing one
// match is enough, as each earlier add under the same rule left at most one.
AnnounceBalloon* BalloonContainer::AddAnnounceBalloon(AnnounceType kind, float tileX, float tileY,
                                                      const std::string& entityId, const std::string& title) {
    const auto index = static_cast<std::size_t>(kind);
    // A kind beyond the end of the list gets the defaults: no mark, duplicates allowed, and shown
    // until removed.
    const AnnounceBalloonMeta meta =
        index < _announceBalloonMetaList.size() ? _announceBalloonMetaList[index] : AnnounceBalloonMeta{};
    if (meta._duplicateType == BalloonDuplicateType::OnlyOne)
        RemoveWhere([kind](const AnnounceBalloon& balloon) { return balloon.BalloonType == kind; }, true);
    // Balloons with an empty entity id count as one person's here, so a second one replaces the
    // first.
    if (meta._duplicateType == BalloonDuplicateType::OnePerPerson)
        RemoveWhere(
            [&](const AnnounceBalloon& balloon) { return balloon.BalloonType == kind && balloon.EntityId == entityId; },
            true);
    AnnounceBalloon* balloon = _announceBalloons.Add();
    balloon->Show({tileX, tileY}, entityId, title, kind, meta);
    // Show has just switched the label on for a title, so the mode has to be applied after it.
    balloon->SetTitleVisible(_isWorldMapMode);
    return balloon;
}

AnnounceBalloon* BalloonContainer::AddAnnounceBalloon(AnnounceType kind, float tileX, float tileY,
                                                      const PlayerInfo& player) {
    // The player named themselves: the title shows the name as it was typed, never as markup.
    AnnounceBalloon* balloon = AddAnnounceBalloon(kind, tileX, tileY, player.EntityId, EscapeMarkup(player.Name));
    balloon->SetPortrait(player);
    return balloon;
}

// The entity id also decides the face: with an empty one SetSprite leaves the sprite hidden,
// whatever its name.
AnnounceBalloon* BalloonContainer::AddAnnounceBalloon(AnnounceType kind, float tileX, float tileY,
                                                      const std::string& entityId, const std::string& spriteName,
                                                      const std::string& title, int spriteSize) {
    AnnounceBalloon* balloon = AddAnnounceBalloon(kind, tileX, tileY, entityId, title);
    balloon->SetSprite(entityId, spriteName, spriteSize);
    return balloon;
}

void BalloonContainer::RemoveAnnounceBalloons(AnnounceType kind) {
    RemoveWhere([kind](const AnnounceBalloon& balloon) { return balloon.BalloonType == kind; }, false);
}

void BalloonContainer::RemoveAnnounceBalloons(AnnounceType kind, const std::string& entityId) {
    RemoveWhere(
        [&](const AnnounceBalloon& balloon) { return balloon.BalloonType == kind && balloon.EntityId == entityId; },
        false);
}

// Runs backwards because Drop moves the last balloon into the gap. Of four balloons, dropping
// index 1 puts number 3 there, which was already tested, and the loop goes on with 0; running
// forwards would skip it.
void BalloonContainer::RemoveWhere(const std::function<bool(const AnnounceBalloon&)>& matches, bool firstOnly) {
    for (int index = _announceBalloons.Count(); index-- > 0;) {
        AnnounceBalloon& balloon = *_announceBalloons[index];
        if (!matches(balloon)) continue;
        balloon.IsShow = false;
        Drop(index);
        if (firstOnly) return;
    }
}

// Changes the order, so an index kept from before a drop may afterwards mean another balloon.
void BalloonContainer::Drop(int index) {
    const int last = _announceBalloons.Count() - 1;
    _announceBalloons.Swap(index, last);
    _announceBalloons.Set(last);
}

void BalloonContainer::OnLateUpdate() {
    // The map view places its markers in its late update too; the balloons follow the same map position.
    if (!TileToMapPosition && MapContext::HasInstance())
        TileToMapPosition = [](Vector2 tile) { return MapContext::Instance()->TileToMapPosition(true, tile); };
    // The mode is polled, and the titles are touched only when it has changed.
    if (MapContext::HasInstance() && MapContext::Instance()->IsWorldMapMode() != _isWorldMapMode)
        SetWorldmapMode(MapContext::Instance()->IsWorldMapMode());
    UpdatePosition();
}

// Clocks run even without a converter, so timed balloons still end. One whose time is up is
// dropped in the same pass that clears its IsShow.
void BalloonContainer::UpdatePosition() {
    for (int index = _announceBalloons.Count(); index-- > 0;) {
        AnnounceBalloon& balloon = *_announceBalloons[index];
        if (TileToMapPosition) balloon.GetNode()->SetLocalPosition({TileToMapPosition(balloon.TilePosition), 0});
        balloon.Process();
        if (!balloon.IsShow) Drop(index);
    }
}

void BalloonContainer::SetWorldmapMode(bool worldMap) {
    _isWorldMapMode = worldMap;
    for (AnnounceBalloon* balloon : _announceBalloons) balloon->SetTitleVisible(worldMap);
}

// Returns a new list, which later adds and drops do not change.
std::vector<AnnounceBalloon*> BalloonContainer::Balloons() const {
    return {_announceBalloons.begin(), _announceBalloons.end()};
}

} // namespace Tarvish
