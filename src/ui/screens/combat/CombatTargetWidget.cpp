/*
 * Shows the combat target in a fixed panel and hides the panel when there is none. SetTarget
 * writes the name, hands the entity to the portrait and draws the gauge without a trail; after
 * that OnLateUpdate follows life and warning and clears the panel when the entity goes. A player's
 * level, portrait and clan emblem come through callbacks, so the rest of the panel does not wait
 * for them.
 */
#include "ui/screens/combat/CombatTargetWidget.h"

#include "actors/structures/Artifact.h"
#include "data/structures/ArtifactPrototypes.h"
#include "logic/clan/ClanSystem.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/screens/social/emblems/EmblemTexture.h"

#include "actors/pets/PetAI.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/gauges/HyperGaugeViewer.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(CombatTargetPortrait, _portraitPlayer, _imageEmblemBorder, _textureClanEmblem, _portraitAnimal,
                 _portraitArtifact);
DEFINE_COMPONENT(CombatTargetWidget, _targetHp, _targetName, _targetPortrait, _aggroObject);

namespace {

// Escaping keeps brackets in a name from being read as colour tags like those around the level.
std::string NameAndLevel(const std::string& name, int level) {
    return L10N::T::_("{0} [E3494B]{1:lv:}[-]", EscapeMarkup(name), level);
}

} // namespace

void CombatTargetPortrait::SetPortrait(const DamageableEntity::Ptr& entity) {
    // The same entity needs no new requests, and its parts stay on instead of going dark until the
    // answers return.
    if (IsPresent(_entity) && SameEntity(_entity, entity)) return;
    _entity = entity;
    // All parts are hidden first, as each kind of entity turns on only its own and an answer may
    // bring nothing to show.
    for (Node* part : {_portraitPlayer->GetNode(), _imageEmblemBorder->GetNode(), _textureClanEmblem->GetNode(),
                       _portraitAnimal->GetNode(), _portraitArtifact->GetNode()})
        part->SetActive(false);
    if (!IsPresent(entity)) return;
    const Node* object = entity->SceneObject();
    // An entity without a CharacterBehavior can only show a structure's icon; with no Artifact or
    // no prototype the portrait stays empty.
    if (!object->Get<CharacterBehavior>()) {
        const auto* artifact = object->Get<Artifact>();
        const auto* prototype = artifact ? artifact->Blueprint.Prototype : nullptr;
        if (!prototype) return;
        _portraitArtifact->SetSprite(prototype->icon);
        _portraitArtifact->GetNode()->SetActive(true);
        return;
    }
    if (const auto* player = object->Get<PlayerBehavior>()) {
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            player->EntityId, {this, [this](const PlayerInfoManager::Info& info) {
                                   if (!info || info->EntityId.empty()) return;
                                   _portraitPlayer->GetNode()->SetActive(true);
                                   PortraitBuilder::Set(info->GetPortraitArgument(), *_portraitPlayer);
                               }});
        if (player->HasClan()) {
            const std::string clanId = player->ClanId();
            ClanSystem::GetEmblem(clanId,
                                  {this, [this, clanId](Point2 cell) {
                                       UI::EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
                                       const auto* shown = _entity ? _entity->SceneObject() : nullptr;
                                       const auto* now = shown ? shown->Get<PlayerBehavior>() : nullptr;
                                       // The target may have changed since the request, so the
                                       // clan is compared with that of the entity shown now. A
                                       // late emblem for another clan is dropped, and so is a
                                       // negative cell.
                                       if (!atlas || cell.x < 0 || cell.y < 0 || !now || now->ClanId() != clanId)
                                           return;
                                       _imageEmblemBorder->GetNode()->SetActive(true);
                                       _textureClanEmblem->GetNode()->SetActive(true);
                                       UI::EmblemTexture::Set(_textureClanEmblem.Get(), *atlas, cell);
                                   }});
        }
        return;
    }
    // A pet shows the portrait of the animal it is.
    const auto* pet = object->Get<PetAI>();
    const std::string portrait = Yaml::AnimalYaml::GetPortrait(pet ? pet->AnimalEntityType : entity->GetEntityTypeId());
    if (portrait.empty()) return;
    _portraitAnimal->GetNode()->SetActive(true);
    _portraitAnimal->SetSprite(portrait);
}

void CombatTargetWidget::SetTarget(const DamageableEntity::Ptr& target) {
    _everSet = true;
    // Forgets the frame drawn for the last target. If the life of both had changed in frame 812, a
    // kept 812 would make UpdateTargetGauge skip the new one.
    _targetGaugeUpdateFrame = 0;
    _target = target;
    if (!IsPresent(target)) {
        GetNode()->SetActive(false);
        return;
    }
    _targetName->SetText(NameAndLevel(target->GetName(), target->GetLevel()));
    if (const auto* player = target->SceneObject()->Get<PlayerBehavior>()) {
        // The name stands alone until the answer brings the player's level; without a usable
        // answer it stays so.
        _targetName->SetText(EscapeMarkup(target->GetName()));
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            player->EntityId, {this, [this](const PlayerInfoManager::Info& info) {
                                   if (info && !info->EntityId.empty())
                                       _targetName->SetText(NameAndLevel(info->Name, info->Level));
                               }});
    }
    _targetPortrait->SetPortrait(target);
    GetNode()->SetActive(true);
    UpdateTargetGauge(true);
}

void CombatTargetWidget::UpdateTargetGauge(bool removeTrail) {
    if (!IsPresent(_target) || _target->GaugeChanged == _targetGaugeUpdateFrame) return;
    _targetHp->Set(_target->GetLife(), true, _target->GetGaugeScale(), _target->GetLifeGaugeRatio());
    // A trail shows lost life, and the step from the last target's gauge to this one's is no loss,
    // so a new target starts without one.
    if (removeTrail) _targetHp->RemoveTrail();
    _targetGaugeUpdateFrame = _target->GaugeChanged;
}

void CombatTargetWidget::OnLateUpdate() {
    // Until the first SetTarget the panel is left as the scene has it.
    if (!_everSet) return;
    if (!IsPresent(_target)) {
        SetTarget(nullptr);
        return;
    }
    UpdateTargetGauge(false);
    UpdateAggro();
}

void CombatTargetWidget::UpdateAggro() {
    // Without the test for an empty id, an entity that aims at nobody would match while PlayerId
    // is empty.
    AggroAlert(IsPresent(_target) && !_target->TargetId.empty() && _target->TargetId == GameManager::PlayerId);
}

void CombatTargetWidget::AggroAlert(bool show) {
    if (_aggroAlertOn == show) return;
    _aggroAlertOn = show;
    _aggroObject->SetActive(show);
}

} // namespace Tarvish
