/*
 * Fills, places and refreshes one floating gauge. Set binds it to an entity: it works out the
 * kind, starts the lookups for a player's level and clan, takes the layout of that kind from the
 * CombatInspectors above it, and ends with a first Refresh. Later calls of Refresh move the gauge,
 * read life when it has changed and switch the warning. SetSelect has to follow Set, as it decides
 * which of the parts that Set turned on stay visible.
 */
#include "ui/screens/combat/CombatInspector.h"

#include "actors/pets/PetAI.h"
#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "logic/social/PlayerInfoManager.h"
#include "render/camera/MainCamera.h"
#include "ui/screens/combat/CombatInspectors.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(CombatInspector, _nameLabel, _clanLabel, _levelLabel, _aggroWidget, _levelWidget, _gaugeWidget,
                 _aggroSprite, _gaugeUpper, _gaugeTrail, _aggroAlert);

namespace {

constexpr float NameAboveGauge = 10;
constexpr float ClanAboveGauge = 30;
constexpr float ClanAboveName = 20;

void Place(UIWidget& widget, float x, float y) {
    widget.GetNode()->SetLocalPosition({x, y, 0});
}

} // namespace

// Players and pets can carry a CharacterBehavior as well, so that test comes last; tried first, it
// would turn them into animals. The local player gets its own kind whatever enemy says.
CombatInspector::Kind CombatInspector::KindOf(const DamageableEntity& entity, bool enemy) {
    const Node* object = entity.SceneObject();
    if (const auto* player = object ? object->Get<PlayerBehavior>() : nullptr) {
        if (player->IsLocalPlayer()) return Kind::Player;
        return enemy ? Kind::EnemyPlayer : Kind::AllyPlayer;
    }
    if (object && object->Get<PetAI>()) return enemy ? Kind::EnemyPet : Kind::AllyPet;
    if (object && object->Get<Artifact>()) return enemy ? Kind::EnemyArtfaict : Kind::AllyArtifact;
    if (object && object->Get<CharacterBehavior>()) {
        const int regionLevel = GameManager::Region ? GameManager::Region->Level() : 0;
        return regionLevel < entity.GetLevel() ? Kind::EasyAnimal : Kind::HardAnimal;
    }
    return Kind::EasyAnimal;
}

void CombatInspector::Set(const DamageableEntity::Ptr& entity, bool enemy) {
    // Stored before the check, so an absent entity still replaces the old one and Refresh then
    // stops at once.
    Target = entity;
    if (!IsPresent(entity)) return;
    _kind = KindOf(*entity, enemy);
    // A player, or a pet or structure that a player named.
    _nameLabel->SetText(EscapeMarkup(entity->GetName()));
    _clanLabel->SetText(std::string());
    if (const auto* player = entity->SceneObject()->Get<PlayerBehavior>()) {
        _levelLabel->SetText(std::string());
        PlayerInfoManager::Instance()->RequestPlayerInfo(player->EntityId,
                                                         {this, [this](const PlayerInfoManager::Info& info) {
                                                              if (info && !info->EntityId.empty())
                                                                  _levelLabel->SetText(std::to_string(info->Level));
                                                          }});
        if (player->HasClan()) {
            const std::string clanId = player->ClanId();
            ClanSystem::GetClanInfo(clanId, {this, [this, clanId](const ClanSystem::ClanPtr& clan) {
                                                 if (clan && clan->Id == clanId)
                                                     _clanLabel->SetText(EscapeMarkup(clan->Name));
                                             }});
        }
    } else if (const auto* pet = entity->SceneObject()->Get<PetAI>()) {
        _levelLabel->SetText(std::to_string(entity->GetLevel()));
        // A pet is named after its master.
        const auto* master = pet->Master ? pet->Master->Get<PlayerBehavior>() : nullptr;
        if (master) _clanLabel->SetText(L10N::T::_("{0}의", EscapeMarkup(master->GetName())));
    } else {
        _levelLabel->SetText(std::to_string(entity->GetLevel()));
    }
    // Adding this to the interaction position gives a point at y = Height(): with a height of 3
    // and an interaction y of 1.2 the offset is 1.8. It is taken once, so the gauge keeps that
    // distance while the entity moves.
    _offset = {0, entity->Height() - entity->GetInteractionPosition().y, 0};

    const auto* inspectors = GetNode()->GetInParents<CombatInspectors>();
    const auto& layouts = inspectors ? inspectors->Layouts() : std::vector<TypeLayout>();
    const int index = static_cast<int>(_kind);
    // The layouts are indexed by the numeric value of Kind, so their order must match the enum. A
    // kind past the end gets the default layout, whose width of 0 hides the gauge.
    const TypeLayout layout = index < std::ssize(layouts) ? layouts[index] : TypeLayout{};
    const bool showGauge = layout.GaugeWidth >= 1 && layout.GaugeHeight >= 1;
    _gaugeWidget->GetNode()->SetActive(showGauge);
    _levelWidget->GetNode()->SetActive(showGauge);
    if (showGauge) {
        _gaugeWidget->SetDimensions(layout.GaugeWidth, layout.GaugeHeight);
        _gaugeUpper->SetColor(layout.GaugeColor);
        _gaugeTrail->SetColor(layout.GaugeTrailColor);
    }
    _nameLabel->SetColor(layout.NameColor);
    Place(*_nameLabel, 0, showGauge ? NameAboveGauge : 0);
    Place(*_clanLabel, 0, showGauge ? ClanAboveGauge : ClanAboveName);
    // Makes the Refresh below read the new entity's life and write the warning, where values left
    // from the last entity could look unchanged.
    _gaugeFrame = -1;
    _hasGauge = false;
    _aggroAlertOn.reset();
    Refresh();
}

void CombatInspector::Refresh() {
    if (!IsPresent(Target)) return;
    GetNode()->SetLocalPosition(
        MainCamera::WorldToTesselPos(Target->GetInteractionPosition() + _offset, GetNode()->Parent()));
    if (Target->GaugeChanged != _gaugeFrame || !_hasGauge) {
        _gaugeFrame = Target->GaugeChanged;
        _gauge = Target->GetLife();
        _hasGauge = !_gauge.IsNone();
    }
    if (_hasGauge) {
        const float max = _gauge.RealMax();
        SetGaugeSpriteRatio(*_gaugeUpper, max > 0 ? _gauge.Get() / max : 0);
        SetTrailGaugeSprite(*_gaugeUpper, *_gaugeTrail, _gaugeTrailRatio);
    }
    AggroAlert(!Target->TargetId.empty() && Target->TargetId == GameManager::PlayerId);
}

// Both fills are cut to whole pixels before they are compared. On a sprite 100 wide, going from
// 0.5 to 0.504 stays at pixel 50 and changes nothing, while 0.525 gives 52 and is written.
void CombatInspector::SetGaugeSpriteRatio(UISprite& sprite, float ratio) {
    const float width = static_cast<float>(sprite.Width());
    if (static_cast<int>(sprite.GetFillAmount() * width) != static_cast<int>(width * ratio))
        sprite.SetFillAmount(ratio);
}

// trailRatio is kept apart from the sprite, since one frame's step can be less than a pixel: at 60
// frames a second the fall is 1/300, or 0.2 pixel on a width of 60. Read back from the sprite,
// such steps would be lost and the trail would stall. A rise in life lifts the trail at once.
void CombatInspector::SetTrailGaugeSprite(const UISprite& gauge, UISprite& trail, float& trailRatio) {
    float ratio = gauge.GetFillAmount();
    if (ratio < trailRatio) ratio = std::max(trailRatio - Time::Delta() / TrailFallSeconds, ratio);
    trailRatio = ratio;
    SetGaugeSpriteRatio(trail, ratio);
}

void CombatInspector::SetSelect(bool selected) {
    _selected = selected;
    _levelWidget->GetNode()->SetActive(selected && _gaugeWidget->GetNode()->IsActiveSelf());
    _nameLabel->GetNode()->SetActive(selected);
    _clanLabel->GetNode()->SetActive(selected);
    const float gaugeHalf = _gaugeWidget->Width() / 2.0f;
    const float levelHalf = _levelWidget->Width() / 2.0f;
    if (selected) {
        // With centred pivots the level and the gauge sit side by side around the middle. For
        // widths of 20 and 100 the gauge goes to 10 and spans -40 to 60, the level goes to -50 and
        // spans -60 to -40, and the warning comes left of both.
        Place(*_gaugeWidget, levelHalf, 0);
        Place(*_levelWidget, -gaugeHalf, 0);
        Place(*_aggroWidget, -(gaugeHalf + levelHalf + _aggroWidget->Width() / 2.0f), 0);
        GetNode()->SetLocalScale(Vector3(1));
    } else {
        Place(*_gaugeWidget, 0, 0);
        GetNode()->SetLocalScale(Vector3(UnselectedScale));
    }
}

void CombatInspector::AggroAlert(bool show) {
    // An empty optional equals neither true nor false, so the first call after Set gets past this
    // test and writes both nodes.
    if (_aggroAlertOn == show) return;
    _aggroAlertOn = show;
    _aggroAlert->GetNode()->SetActive(show);
    _aggroSprite->GetNode()->SetActive(show);
}

} // namespace Tarvish
