/*
 * Attaches a label to a node by adding a component that the floating labels treat as a talker. The
 * static methods find the node and compose the word, and Mark does the attaching.
 */
#include "prologue/talk/PlayerMark.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerMark);

namespace {

void Mark(Node* node, const std::string& word) {
    auto* labels = UIManager::FindScript<PrologueNPCFloatingGroup>();
    // A node that already carries the component is left alone, even when its mark has been hidden,
    // so a hidden mark cannot be brought back by marking again.
    if (!node || !labels || node->Get<PlayerMark>()) return;
    auto* mark = node->Add<PlayerMark>();
    labels->Add(*mark, nullptr, false);
    labels->SetNametag(*mark, Concat("[size=*1.3]", word, "[/size]"));
}

} // namespace

void PlayerMark::MarkLocalPlayer() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    Mark(player ? player->GetNode() : nullptr, L10N::T::_("<em>▼ 나</em>"));
}

void PlayerMark::MarkLostDoll() {
    Mark(Scene::FindNamed(LostDollName), Concat("<em>▼ ", LocalizeSystem::Get("#prologue_prop_doll"), "</em>"));
}

void PlayerMark::UnmarkLocalPlayer() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Only the flag is cleared; the component stays on the node, and IsTalkerVisible answers false
    // from then on.
    if (auto* mark = player ? player->GetNode()->Get<PlayerMark>() : nullptr) mark->_shown = false;
}

// Over a player the label hangs from the head; a node without PlayerBehavior, such as the doll,
// serves as its own anchor.
Node* PlayerMark::GetTalkBubbleTransform() const {
    const auto* player = GetNode()->Get<PlayerBehavior>();
    return player ? player->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true) : GetNode();
}

} // namespace Tarvish
