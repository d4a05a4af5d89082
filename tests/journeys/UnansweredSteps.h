// Steps of a request that the online test world leaves unanswered: the client gives it up in the time that any request
// is given, and tells the player that the server did not answer.
#pragma once

#include "ui/framework/popups/LoadingRingWidget.h"

#include <string_view>

namespace Tarvish::Testing {

class Player;
namespace Online {
class OnlineWorld;
}

/// What the client tells the player of a request that the server did not answer in time, untranslated.
inline constexpr std::string_view NoAnswer = "서버가 제때 응답하지 않았습니다.";

/// Whether the screen shows that text, translated.
bool Says(const Player& player, std::string_view sourceText);
/// Waits until the world has heard the request at least that many times, and then until the client has given it up and
/// told the player so.
void ExpectGivenUp(Player& player, const Online::OnlineWorld& world, std::string_view request, long times,
                   std::string_view look);
/// The notice gone, so that it tells nothing of the next try.
void AwaitNoticeGone(Player& player);
/// Waits out the time that any request is given and holds that the player was told of no request left unanswered
/// meanwhile: what the server answered, by a reply or by the notice that tells its outcome, is not given up later.
void ExpectNothingGivenUp(Player& player, std::string_view after);
/// The shared waiting ring shows, attached in that way.
bool RingWaits(LoadingRingWidget::Mode mode);

} // namespace Tarvish::Testing
