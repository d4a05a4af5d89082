/*
 * Prepares the mail journeys' meeting with the online world and checks its first news. The landing
 * writes the address file first, then lets the world serve during frames and travels to the
 * island. Once the player stands there, the two notices can be awaited, and an answer to the
 * operators can be granted from the player's live state.
 */
#include "journeys/MailSteps.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/files/AppData.h"
#include "core/json/JsonValue.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "logic/reports/SendReportSystem.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

namespace Tarvish::Testing::MailSteps {

void LandWithStatusHook(Player& player, Online::OnlineWorld& world) {
    player.Expect(AppData::WriteAllBytes("addresses.json",
                                         Concat(R"({"ServerStatusWebhook": ")", world.Url(), R"(/status_hook"})")),
                  "the hook's address written");
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
}

void HearOfTwoMails(Player& player, const Online::OnlineWorld& world, std::string_view look) {
    player.WaitFor(Concat("Major/'", world.Say("조수 축제 보상"), "'"));
    if (!look.empty()) player.Look(look);
    // The second notice is awaited only after the first has been seen and pictured, so the look
    // shows the first.
    player.WaitFor("Major/'Hello from Mira'", 10);
}

// Needs a landed player, whose name it reads. The text is composed once, here, so call it just
// before the letter is sent: a change in the last errors afterwards would make another text.
void GrantStatusPost(Online::OnlineWorld& world, const std::string& text, const std::string& title) {
    const std::string posted = SendReportSystem::StatusMessage(
        text, title, GameManager::ClusterKey, LocalizeSystem::SystemLanguage(),
        PlayerBehavior::LocalPlayer()->GetName(), GameManager::PlayerId, GameManager::Instance()->GetLastErrors());
    world.SetWeb("/status_hook", JsonValue(JsonValue::Object{{"method", "POST"},
                                                             {"when", JsonValue(JsonValue::Object{{"text", posted}})},
                                                             {"reply", JsonValue(JsonValue::Object{})}}));
}

} // namespace Tarvish::Testing::MailSteps
