// A character of a scene thinks aloud in speech bubbles while the player is near: K on a new saved world keeps quiet
// while the guide speaks through him, muses once it has finished, and falls silent again when the guide resumes.
#include "actors/ai/GuideCharacters.h"
#include "actors/ai/NpcAIK.h"
#include "actors/character/ClientActorChat.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Bubbles.h"
#include "journeys/Journey.h"
#include "journeys/SavedWorlds.h"
#include "support/client/journey/Road.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

constexpr double TypedOut = 2.5;

using Bubbles::BubbleOf;

/// A saved world that nobody has played yet, where the guide begins with K.
Road::Castaway FreshSavedWorld() {
    SavedWorlds::MakeNew();
    return {.Name = "Robin", .Island = 1, .KeepGuide = true};
}

void HearOut(Player& player) {
    player.WaitFor("Talk/Box/Text");
    for (int line = 0; line < 8 && player.Find("Talk/Box/Text"); ++line) {
        player.Wait(TypedOut);
        if (player.IsMobile())
            player.ClickAt(Player::CenterOf(player.WaitFor("Main/Touch")));
        else
            player.Press(KeyCode::Space);
        player.Wait(0.3);
    }
    player.WaitUntilGone("Talk/Box/Text");
}

void Walk(Player& player, double seconds) {
    if (player.IsMobile()) {
        const Vector2 stick{Screen::Width() * 0.2f, Screen::Height() * 0.32f};
        player.Drag(stick, stick + Vector2(0, 80), seconds);
    } else {
        player.Hold(KeyCode::W, seconds);
    }
}

} // namespace

JOURNEY(chat_actor_k) {
    Road::ReachIsland(player, FreshSavedWorld());

    player.Step("K keeps quiet while the guide speaks through him");
    player.WaitFor("Talk/Box/Text");
    player.WaitUntil("K on foot beside the player", [] { return !Scene::FindAll<NpcAIK>().empty(); });
    const ClientActorChat* k = Scene::FindAll<NpcAIK>().front()->GetNode()->Get<ClientActorChat>();
    player.Expect(k != nullptr, "K to have lines of his own");
    player.Wait(5);
    player.Expect(!BubbleOf(GuideCharacters::EntityId), "no musing over the guide's words");
    HearOut(player);

    player.Step("K muses once the guide has finished");
    player.WaitUntil("K's own line in a bubble", [] { return BubbleOf(GuideCharacters::EntityId) != nullptr; }, 12);
    player.Expect(k->IsPlayerInChatArea(), "the player near K");
    player.Wait(0.5);
    player.Look("k_musing");

    player.Step("the guide speaks again, and K falls silent");
    Walk(player, 4);
    player.WaitFor("Talk/Box/Text", 20);
    player.WaitUntil("K's bubble to go", [] { return !BubbleOf(GuideCharacters::EntityId); }, 3);
    player.Expect(!k->IsTalking(), "K's lines to have stopped");
    HearOut(player);
}

} // namespace Tarvish::Testing
