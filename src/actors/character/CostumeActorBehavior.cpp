#include "actors/character/CostumeActorBehavior.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "actors/player/PlayerManager.h"
#include "engine/scene/Node.h"
#include "prologue/PrologueManager.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"

namespace Tarvish {

DEFINE_COMPONENT(CostumeActorBehavior, Keyed("male", _isMale), _motion, _job);

void CostumeActorBehavior::OnStart() {
    if (!_figure) Dress(_job);
}

void CostumeActorBehavior::Dress(Shared::Player::Job job) {
    _job = job;
    if (!_figure) {
        // The story's own clips: a scene without a character has not loaded the player's.
        _figure = PlayerManager::MakePlayerObject(_isMale, {}, {}, _motion, false);
        if (PrologueManager::HasInstance()) PrologueManager::Instance()->SetPrologueModelAnimation(*_figure, _isMale);
        _figure->IsPreview = true;
        _figure->GetNode()->SetParent(GetNode());
        _figure->GetNode()->SetLocalPosition({});
        _figure->GetNode()->SetLocalRotation({1, 0, 0, 0});
    }
    _display = {};
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(_isMale, job, _display);
    _display.Body = _display.DefaultBody = PlayerCostumeTable::Instance()->GetPlayerDefaultBodyModelAssetBundlePath(
        _isMale, static_cast<int>(job), PlayerCostumeTable::ClothState::Normal);
    EditPlayerDisplayProxy::FillRandomPortrait(_isMale, _display);
    Wear();
}

void CostumeActorBehavior::RandomizeLook() {
    Messages::PlayerDisplay look = _display;
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(_isMale, _job, look);
    look.Body = _display.Body;
    look.DefaultBody = _display.DefaultBody;
    _display = std::move(look);
    Wear();
}

void CostumeActorBehavior::Wear() {
    if (!_figure) return;
    PlayerManager::SetDisplay(*_figure, _display);
    PlayMotion(_motion);
}

Node* CostumeActorBehavior::GetTalkBubbleTransform() const {
    return _figure ? _figure->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true) : nullptr;
}

bool CostumeActorBehavior::IsTalkerVisible() const {
    return _figure && _figure->GetNode()->IsActive();
}

void CostumeActorBehavior::PlayMotion(std::string_view clip) {
    if (_figure) _figure->PlayMotionForcely(clip, 1, true);
}

} // namespace Tarvish
