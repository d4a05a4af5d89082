#include "prologue/talk/PlayerMark.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerMark);

void PlayerMark::MarkLocalPlayer() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    auto* labels = UIManager::FindScript<PrologueNPCFloatingGroup>();
    if (!player || !labels || player->GetNode()->Get<PlayerMark>()) return;
    auto* mark = player->GetNode()->Add<PlayerMark>();
    labels->Add(*mark, nullptr, false);
    labels->SetNametag(*mark, Concat("[size=*1.3]", L10N::T::_("<em>▼ 나</em>"), "[/size]"));
}

void PlayerMark::UnmarkLocalPlayer() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (auto* mark = player ? player->GetNode()->Get<PlayerMark>() : nullptr) mark->_shown = false;
}

Node* PlayerMark::GetTalkBubbleTransform() const {
    const auto* player = GetNode()->Get<PlayerBehavior>();
    return player ? player->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true) : nullptr;
}

} // namespace Tarvish
