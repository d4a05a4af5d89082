/*
 * Runs a second game as the host and takes the journey's player there and home again. Constructing
 * a HostDevice clears the other device's folder and starts its game, and only then joins the
 * network as the visitor. VisitByFinder sails over by way of ConfirmVoyage, and ExpectSentHome
 * follows the player back; both land through Road::StepAshore.
 */
#include "support/client/journey/Visiting.h"

#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "offline/server/Server.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"
#include "ui/screens/title/login/LoginState.h"

#include <algorithm>

namespace Tarvish::Testing {

namespace fs = std::filesystem;

HostDevice::HostDevice(const Player& visitor, std::vector<std::string> journey,
                       const std::function<void(const fs::path&)>& prepare)
    : Game(Prepare(visitor, std::move(journey), prepare), Data()) {
    // Comes after Game is built, since the visitor joins by that game's id.
    LocalNetwork::JoinAsVisitor(Game.Id());
}

// Lies within this game's own data folder. Prepare deletes it whole, so whatever a host should
// find there has to come from `prepare`.
fs::path HostDevice::Folder() {
    return Files::DataFolder() / "other_device";
}

fs::path HostDevice::Data() {
    return Folder() / "data";
}

std::vector<std::string> HostDevice::Prepare(const Player& visitor, std::vector<std::string> journey,
                                             const std::function<void(const fs::path&)>& prepare) {
    LocalNetwork::Isolate();
    fs::remove_all(Folder());
    // The folder above was just removed, so Data() does not exist yet when `prepare` gets its
    // path.
    if (prepare) prepare(Data());
    if (!visitor.Shots().empty()) journey.insert(journey.end(), {"--shots", visitor.Shots() / "host"});
    if (std::ranges::find(journey, "--locale") == journey.end())
        journey.insert(journey.end(), {"--locale", LocalizeSystem::Locale()});
    return journey;
}

void ConfirmVoyage(Player& player, std::string_view address) {
    player.WaitFor(Concat("MessageBox/'", address, "'"));
    player.Wait(0.5);
    player.Look("voyage_question");
    player.Click("MessageBox/" + Player::Label("확인"));
    // Returns as soon as the main scene is left, which is before any landing: the caller still has
    // to step ashore.
    player.WaitUntil("to leave the own island", [] { return !GameManager::IsMainScene(); });
}

void VisitByFinder(Player& player, std::string_view hostName) {
    player.Step("finding the host");
    Road::ChooseFromMenu(player, "Connect");
    player.WaitFor(Concat("GenericSelector/'", hostName, "'"));
    // The name tells that the host was found, but the row is picked by its address, the same one
    // that the question then has to show.
    player.Click(Concat("GenericSelector/'", LocalNetwork::HostAddress, "'"));
    player.Look("finder");
    player.Click("GenericSelector/Confirm");
    ConfirmVoyage(player, LocalNetwork::HostAddress);
    Road::StepAshore(player);
}

std::string ExpectSentHome(Player& player, const std::string& reason, std::string_view picture, double patience,
                           std::string_view heading) {
    player.WaitUntil("to be sent home", [] { return !GameManager::VisitEndedMsg.empty(); }, patience);
    const std::string given = GameManager::VisitEndedMsg;
    player.Step("coming home");
    Road::StepAshore(player);
    const std::string label = Player::Label(reason);
    // Only the first line is sought. A label 'Gone\nBye' is cut to 'Gone and gets its closing
    // quote back; one without a line break stays whole, as substr up to npos takes everything.
    const std::string box =
        "MessageBox/" + label.substr(0, label.find('\n')) + (label.find('\n') == label.npos ? "" : "'");
    player.WaitFor(box);
    player.Wait(0.5);
    player.Look(picture);
    // Words only: the step at which the login failed is for the log.
    const std::string shown = player.Read("MessageBox");
    // A state's name counts only in parentheses; as a bare word it passes.
    for (const Reflect::Enumerator& state : DescribeEnum(LoginState{}).Enumerators)
        player.Expect(shown.find(Concat("(", state.Name, ")")) == std::string::npos,
                      Concat("no state's name in the box: ", shown));
    // An empty heading is not looked up, and one whose translation is empty is not checked either.
    if (const std::string title = heading.empty() ? std::string() : L10N::T::_(std::string(heading)); !title.empty())
        player.Expect(shown.find(title) != std::string::npos,
                      Concat("the heading \"", title, "\" in the box: ", shown));
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitUntilGone(box);
    // The main scene alone would not prove the return: the visit must be over and the own offline
    // server running.
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady && !GameManager::IsVisiting() &&
                      Offline::Server::IsRunning(),
                  "to stand on the own island");
    return given;
}

const PlayerBehavior* Companion() {
    if (!PlayerManager::HasInstance()) return nullptr;
    const auto others = PlayerManager::Instance()->GetPlayers();
    return others.size() == 1 ? others.front() : nullptr;
}

} // namespace Tarvish::Testing
