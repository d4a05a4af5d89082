// A new character whose folder cannot be written is not made, and the player is told where and why and can make it
// again. Then the island's folder is taken away while the player builds: they are told at once where and why, the
// game keeps trying, and once the folder is back what they did meanwhile is kept.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "offline/net/GameServer.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"

#include <fstream>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Hat = "hat_straw";

bool HasHat() {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (item->PrototypeId == Hat) return true;
    return false;
}

/// The folder of the slot being played: the one that holds a saved island.
fs::path SlotFolder() {
    for (const auto& entry : fs::recursive_directory_iterator(Files::DataFolder() / "offline"))
        if (entry.path().extension() == ".world") return entry.path().parent_path();
    return {};
}

std::string OkButton() {
    return Concat("MessageBox/", Player::Label("확인"));
}

/// Waits for the box that names the folder and why it cannot be written, looks at it and closes it; gives its text.
std::string ReadWhyNotSaved(Player& player, const fs::path& folder, std::string_view look, double seconds) {
    const std::string ok = OkButton();
    player.WaitUntil(
        Concat("being told of ", folder.string()),
        [&] { return player.Find(ok) && player.Read("MessageBox").find(folder.string()) != std::string::npos; },
        seconds);
    const std::string told = player.Read("MessageBox");
    player.Expect(told.find(L10N::T::_("저장하던 폴더가 없어졌습니다.")) != std::string::npos, "the reason given");
    player.Wait(0.5); // The box fades in.
    player.Look(look);
    player.Click(ok);
    player.WaitUntilGone(ok);
    return told;
}

} // namespace

JOURNEY(unsaved_island) {
    player.Step("making a character where nothing can be saved");
    const fs::path firstFolder = Offline::WorldContext::MakePath(0, Offline::Server::CreativeKey).parent_path();
    player.Expect(!fs::exists(firstFolder), "a first start");
    fs::create_directories(firstFolder.parent_path());
    std::ofstream(firstFolder).flush();
    player.ExpectsErrors = true;
    Road::PressStart(player);
    Creator::MakeCharacter(player, "Robin", 0);
    ReadWhyNotSaved(player, firstFolder, "character_not_saved", Player::Patience);

    player.Step("making it again once the folder can be written");
    fs::remove(firstFolder);
    player.Errors.clear();
    player.ExpectsErrors = false;
    player.Click("NamePage/Next");
    player.WaitFor("MessageBox/'Robin'");
    player.Click(OkButton());
    Road::StepAshore(player);
    Road::PassGuide(player);
    const fs::path folder = SlotFolder(), aside = fs::path(folder).concat(".aside");
    player.Expect(!folder.empty(), "the island saved in its folder");

    player.Step("taking the folder away and putting a file in its place");
    fs::rename(folder, aside);
    std::ofstream(folder).flush();
    player.ExpectsErrors = true;
    player.Expect(!HasHat(), "no straw hat in the bag before it is made");
    Connections::Frontend().Send(Messages::Cheat{Concat("it ", Hat, " 1")});
    player.WaitUntil("a straw hat in the bag", HasHat);

    player.Step("being told");
    const std::string told = ReadWhyNotSaved(player, folder, "save_failed", Offline::GameServer::SaveRetryDelay);
    player.Expect(told.find(L10N::T::_("섬을 저장하지 못했습니다.")) != std::string::npos, "the save failure named");

    player.Step("giving the folder back");
    fs::remove(folder);
    fs::rename(aside, folder);
    player.WaitFor(Player::Label("섬을 다시 저장했습니다."), 2 * Offline::GameServer::SaveRetryDelay);
    player.Wait(0.5);
    player.Look("saved_again");
    player.Errors.clear();
    player.ExpectsErrors = false;

    player.Step("finding the hat kept after a restart");
    Road::ReturnToTitle(player);
    player.Restart();
    Road::ReachIsland(player);
    player.WaitUntil("the straw hat still in the bag", HasHat);
}

} // namespace Tarvish::Testing
