/*
 * Polls what the screen reads and what the test world has heard to tell a request given up from
 * one still waited for. ExpectGivenUp checks the hearing first, then the notice, and leaves the
 * notice showing. AwaitNoticeGone therefore has to run before the next try, or the old notice
 * would pass for a new one.
 */
#include "journeys/UnansweredSteps.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "net/Connection.h"
#include "support/client/journey/Player.h"
#include "support/online/OnlineWorld.h"

namespace Tarvish::Testing {

bool Says(const Player& player, std::string_view sourceText) {
    return player.Read().find(L10N::T::_(sourceText)) != std::string::npos;
}

void ExpectGivenUp(Player& player, const Online::OnlineWorld& world, std::string_view request, long times,
                   std::string_view look) {
    player.WaitUntil(Concat("the request ", request), [&] { return world.TimesHeard(request) >= times; });
    // The notice is due only when the reply time has run out, so the limit is that time with
    // Player::Patience on top.
    player.WaitUntil(
        "the notice that the server did not answer", [&] { return Says(player, NoAnswer); },
        Network::Connection::ReplySeconds + Player::Patience);
    player.Wait(0.3);
    player.Look(look);
}

void AwaitNoticeGone(Player& player) {
    player.WaitUntil("the notice gone", [&] { return !Says(player, NoAnswer); });
}

void ExpectNothingGivenUp(Player& player, std::string_view after) {
    constexpr double Step = 0.5;
    // With a ReplySeconds of 10 this would look 22 times, the last at 11 seconds.
    for (double waited = 0; waited < Network::Connection::ReplySeconds + 1; waited += Step) {
        player.Wait(Step);
        if (Says(player, NoAnswer)) return player.Expect(false, Concat("nothing given up ", after));
    }
}

bool RingWaits(LoadingRingWidget::Mode mode) {
    const LoadingRingWidget* ring = LoadingRingWidget::Shared();
    return ring && ring->AttachMode() == mode && ring->GetNode()->IsActive();
}

} // namespace Tarvish::Testing
