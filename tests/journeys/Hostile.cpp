// Visits to a host that cannot be trusted, on a device of its own. Whatever it does wrong, the visitor ends on the own
// island or title, is told why, keeps its memory within bounds and its own saves as they were.
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Landowner.h"
#include "actors/structures/parts/MessageBoard.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/ManualTranslator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "journeys/Journey.h"
#include "logic/clan/ClanSystem.h"
#include "logic/explore/Region.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "offline/server/Server.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "support/hostile/HostileHost.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "world/terrain/TerrainBase.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using L10N::T::_;

/// From leaving home to being sent home again: the way there, and the time a step may wait for nothing.
constexpr double MostSeconds = 60;
/// From the host's misdeed to giving the visit up.
constexpr double GiveUpSeconds = 20;
constexpr double HostPatience = 120;
constexpr size_t MostAddedMB = 512;

void CloseChat(Player& player) {
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        // Enter on an empty line shrinks the window.
        player.Press(KeyCode::Return);
        player.Wait(0.2);
    }
}

/// The hostile host, on a device at the far end of a cable.
class Stranger {
public:
    Stranger() : Game(Prepare(), Folder() / "data") {
        LocalNetwork::JoinAsVisitor(Game.Id());
        while (!Game.HasSaid("hostile host serving")) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    ~Stranger() {
        // Whatever the stranger said of its own end explains the visitor's failure.
        try {
            Game.HasEnded();
        } catch (const std::exception& ended) {
            std::cout << ended.what() << std::endl;
        }
        if (std::uncaught_exceptions() == 0) return;
        std::ifstream log(Folder() / "host.log");
        std::cout << "The stranger's log:\n" << log.rdbuf() << std::endl;
    }

    static fs::path Folder() { return Files::DataFolder() / "stranger"; }
    void Choose(std::string_view misdeed) const { HostileHost::Choose(Folder(), misdeed); }

    OtherGame Game;

private:
    static std::vector<std::string> Prepare() {
        LocalNetwork::Isolate();
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        return {std::string(HostileHost::Command)};
    }
};

/// Every file of the player's own saves, with its bytes.
std::map<fs::path, std::string> OwnSaves() {
    std::map<fs::path, std::string> saves;
    const fs::path folder = Files::DataFolder() / "offline";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        saves[entry.path()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return saves;
}

/// A figure of this process's status, in bytes.
size_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stoull(line.substr(field.size())) * 1024;
    }
    return 0;
}

/// The most memory that the game took on from a moment on, over what it held then. What the whole process ever held
/// would count both islands and the sanitizer's own keeping, which vary with the machine's load; a picture or archive
/// unpacked without bound adds a gigabyte whatever was there before.
class MemoryWatch {
public:
    MemoryWatch() : _start(StatusBytes("VmRSS:")) { std::ofstream("/proc/self/clear_refs") << "5"; }
    size_t AddedMB() const {
        const size_t peak = StatusBytes("VmHWM:");
        return (peak > _start ? peak - _start : 0) >> 20;
    }

private:
    size_t _start;
};

/// That part of the host's structure which the visitor shows, once it stands.
template <class Part>
Part* PartOfStructure(std::string_view entityId) {
    const Artifact* found =
        ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(std::string(entityId)) : nullptr;
    return found ? found->GetArtifactComponent<Part>() : nullptr;
}

void SetOut(Player& player) {
    player.Step("looking for a friend's island, and thinking better of it");
    Road::ChooseFromMenu(player, "Connect");
    player.Click("GenericSelector/Footer/Cancel");
    player.WaitUntilGone("GenericSelector/Footer/Cancel");
    player.Expect(GameManager::IsMainScene(), "still on the own island");

    player.Step("setting out for the stranger");
    Road::ChooseFromMenu(player, "Connect");
    player.Click("GenericSelector/" + Player::Label("직접 입력"));
    player.Click("GenericSelector/Confirm");
    player.WaitFor("TextInputPopup/Input");
    player.Wait(0.5);
    player.Type(LocalNetwork::HostAddress);
    player.Click("TextInputPopup/Confirm");
    player.WaitFor(Concat("MessageBox/'", LocalNetwork::HostAddress, "'"));
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitUntil("to leave the own island", [] { return !GameManager::IsMainScene(); });
    player.WaitUntil("the own island to be saved", [] { return !Offline::Server::IsRunning(); });
}

/// What one visit to the stranger must come to.
struct Outcome {
    /// The reason that the own island gives on the player's return, as a source text.
    std::string Reason;
    /// Pressed some seconds into the visit, if at all.
    bool PressesEscape = false;
    /// What is on the screen when it is pressed; under the loading curtain it leaves the visit at once.
    std::string EscapeAt = "Bottom";
    bool EscapesUnderCurtain = false;
    /// The host's own words, which the message box shows as they came.
    std::string Refusal;
};

/// When the stranger last said that it did that, by the machine's steady clock.
std::optional<double> StruckAt(Stranger& stranger, std::string_view misdeed, size_t after) {
    const std::string& said = stranger.Game.Said();
    const std::string marker = Concat(HostileHost::Striking, misdeed, " ");
    const size_t found = said.rfind(marker);
    if (found == std::string::npos || found < after) return std::nullopt;
    return std::stod(said.substr(found + marker.size()));
}

double SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Visits while the stranger does that, and is taken home again.
void Visit(Player& player, Stranger& stranger, std::string_view misdeed, const Outcome& outcome) {
    stranger.Choose(misdeed);
    const size_t saidBefore = stranger.Game.Said().size();
    SetOut(player);
    const auto saves = OwnSaves();
    const MemoryWatch memory;
    player.ExpectsErrors = true;
    player.Step(Concat("visiting a host that does ", misdeed));
    // On the mobile interface Back on the title leads to the list of servers instead.
    if (outcome.PressesEscape && outcome.EscapesUnderCurtain) {
        // However long the host keeps the land back, Back takes the visitor home without waiting for it.
        player.WaitUntil(
            "the island's curtain", [] { return !GameManager::IsTitleScene() && UIManager::IsLoadingCurtain(); },
            HostPatience);
        player.Wait(3);
        player.Press(KeyCode::Escape);
    } else if (outcome.PressesEscape && !player.IsMobile()) {
        // However the host stalls, the game still offers to end.
        player.WaitFor(outcome.EscapeAt);
        player.Wait(1);
        player.Press(KeyCode::Escape);
        const std::string titleOffer = Concat("'", L10N::ManualTranslator::WantToQuit(), "'");
        player.WaitUntil("the offer to end the game",
                         [&] { return player.Find(titleOffer) || player.Find(Player::Label("종료하시겠습니까?")); });
        player.Wait(0.5);
        player.Look(Concat(misdeed, "_escape"));
        player.Click(Player::Label("취소"));
    }
    // The visit is given up once the title sends the player home, or asks them to read the host's words first.
    // The saves are read then too, before the way home opens the own island again.
    double givenUpAt = 0;
    std::map<fs::path, std::string> savesWhenGivenUp;
    const auto hasGivenUp = [&] {
        if (GameManager::VisitEndedMsg.empty() && (outcome.Refusal.empty() || !player.Find("MessageBox/Ok")))
            return false;
        givenUpAt = SteadyNow();
        savesWhenGivenUp = OwnSaves();
        return true;
    };
    try {
        player.WaitUntil("the visit to be given up", hasGivenUp, MostSeconds);
    } catch (const std::exception&) {
        for (const std::string& error : player.Errors) std::cout << "Logged: " << error << '\n';
        throw;
    }
    if (!outcome.Refusal.empty()) {
        player.Wait(0.5);
        player.Look(Concat(misdeed, "_words"));
        player.Expect(player.Read("MessageBox").find(outcome.Refusal) != std::string::npos,
                      "the host's words to carry no markup");
        player.Click("MessageBox/Ok");
    }
    const auto struckAt = StruckAt(stranger, misdeed, saidBefore);
    player.Expect(struckAt.has_value(), "the stranger to have done it");
    const double seconds = givenUpAt - struckAt.value_or(givenUpAt);
    ExpectSentHome(player, outcome.Reason,
                   outcome.EscapesUnderCurtain ? Concat(misdeed, "_left") : std::string(misdeed), MostSeconds);
    std::cout << misdeed << ": given up " << seconds << " s after the misdeed, having taken on at most "
              << memory.AddedMB() << " MB" << std::endl;
    if (!outcome.PressesEscape)
        player.Expect(seconds < GiveUpSeconds, Concat("to give up within ", GiveUpSeconds, " s"));
    player.Expect(memory.AddedMB() < MostAddedMB, Concat("to take on less than ", MostAddedMB, " MB"));
    player.Expect(savesWhenGivenUp == saves, "the own saves to be as they were");
    player.Expect(!stranger.Game.HasEnded(), "the stranger to go on");
    player.Errors.clear();
    player.ExpectsErrors = false;
    stranger.Choose("none");
}

/// Visits a host that names its island, terrain, weather and what it keeps with names that lead out of their folders,
/// and serves its land under them. The visitor lands, takes nothing of those names for its own files, and finds its
/// way home.
void VisitDotted(Player& player, Stranger& stranger) {
    stranger.Choose("dotted_names");
    SetOut(player);
    const auto saves = OwnSaves();
    player.Step("visiting a host of dotted names");
    Road::StepAshore(player);
    player.Expect(GameManager::Region->Id == HostileHost::DottedName, "to stand on the island of dotted names");
    // A weather of that name is none that the game knows.
    player.ExpectsErrors = true;
    stranger.Choose("dotted_weather");
    player.WaitUntil("the weather to be refused", [&] { return !player.Errors.empty(); }, HostPatience);
    player.Wait(2);
    player.Expect(player.Errors.size() == 1 && player.Errors.front().find("weather") != std::string::npos,
                  "the weather to be refused once");
    player.Errors.clear();
    player.ExpectsErrors = false;
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady, "to stay on the island");
    player.Look("dotted_names");
    Road::ReturnToTitle(player);
    player.Look("dotted_names_title");
    player.Expect(OwnSaves() == saves, "the own saves to be as they were");
    stranger.Choose("none");
    Road::ReachIsland(player);
    player.Expect(GameManager::Region->Id != HostileHost::DottedName && !GameManager::IsVisiting(), "to be home");
}

/// Visits a host that, once the visitor stands on its island, answers nothing more and yet hangs up on nobody: not on
/// the connection that the visitor has, nor on those it tries again.
void VisitFallingSilent(Player& player, Stranger& stranger) {
    stranger.Choose("none");
    SetOut(player);
    const auto saves = OwnSaves();
    Road::StepAshore(player);
    player.Step("visiting a host that falls silent");
    const size_t saidBefore = stranger.Game.Said().size();
    stranger.Choose("silent_island");
    double givenUpAt = 0;
    std::map<fs::path, std::string> savesWhenGivenUp;
    player.WaitUntil(
        "the visit to be given up",
        [&] {
            if (GameManager::VisitEndedMsg.empty()) return false;
            givenUpAt = SteadyNow();
            savesWhenGivenUp = OwnSaves();
            return true;
        },
        MostSeconds);
    const auto struckAt = StruckAt(stranger, "silent_island", saidBefore);
    player.Expect(struckAt.has_value(), "the stranger to have fallen silent");
    const double seconds = givenUpAt - struckAt.value_or(givenUpAt);
    ExpectSentHome(player, "섬 주인과의 연결이 끊어졌습니다.", "silent_island", MostSeconds);
    std::cout << "silent_island: given up " << seconds << " s after the host fell silent" << std::endl;
    player.Expect(seconds < GiveUpSeconds, Concat("to give up within ", GiveUpSeconds, " s"));
    player.Expect(savesWhenGivenUp == saves, "the own saves to be as they were");
    player.Expect(!stranger.Game.HasEnded(), "the stranger to go on");
    stranger.Choose("none");
}

} // namespace

JOURNEY(hostile_gateway) {
    Stranger stranger;
    Road::ReachIsland(player, {.Name = "Friday"});
    player.KeepsRealTime = true;

    player.Step("finding a host with a marked-up name");
    stranger.Choose("marked_name");
    Road::ChooseFromMenu(player, "Connect");
    player.WaitFor(Concat("GenericSelector/'", LocalNetwork::HostAddress, "'"), HostPatience);
    player.Wait(0.5);
    player.Look("marked_name");
    player.Expect(player.Read("GenericSelector").find("size=400") != std::string::npos, "the name to show as it came");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("GenericSelector");

    const std::string unreachable = "게임에 접속할 수 없습니다.\n네트워크 상태를 확인 후 다시 시도해 주세요.";
    Visit(player, stranger, "silent_gateway", {.Reason = "서버가 제때 응답하지 않았습니다.", .PressesEscape = true});
    Visit(player, stranger, "trickle", {.Reason = "서버가 제때 응답하지 않았습니다."});
    Visit(player, stranger, "gzip_bomb", {.Reason = "서버가 보낸 응답이 너무 큽니다."});
    Visit(player, stranger, "refusal", {.Reason = unreachable, .Refusal = "size=300"});
    Visit(player, stranger, "incompatible", {.Reason = "이 섬은 다른 버전의 게임에서 열렸습니다."});
    Visit(player, stranger, "dispatch", {.Reason = "섬이 다른 주소로 안내하여 방문을 그만두었습니다."});
}

JOURNEY(hostile_server) {
    Stranger stranger;
    Road::ReachIsland(player, {.Name = "Friday"});
    player.KeepsRealTime = true;

    VisitDotted(player, stranger);
    Visit(player, stranger, "dotted_unserved", {.Reason = "지형 정보를 불러오는데 실패하였습니다."});
    Visit(player, stranger, "chunk_stall", {.Reason = "지형 정보를 불러오는데 실패하였습니다."});
    Visit(player, stranger, "chunk_stall",
          {.Reason = "방문을 그만두었습니다.", .PressesEscape = true, .EscapesUnderCurtain = true});
    Visit(player, stranger, "chunk_bomb", {.Reason = "지형 정보를 불러오는데 실패하였습니다."});
    Visit(player, stranger, "silent_server", {.Reason = "서버가 제때 응답하지 않았습니다."});
    Visit(player, stranger, "unreadable_welcome", {.Reason = "서버가 보낸 정보를 읽을 수 없습니다."});
    Visit(player, stranger, "wrong_types", {.Reason = "서버가 보낸 정보를 읽을 수 없습니다."});
    VisitFallingSilent(player, stranger);
}

JOURNEY(hostile_island) {
    Stranger stranger;
    Road::ReachIsland(player, {.Name = "Friday"});
    player.KeepsRealTime = true;

    // Other addresses are never asked, and the host stays what it is: an island of the local network.
    stranger.Choose("other_addresses");
    SetOut(player);
    const auto saves = OwnSaves();
    Road::StepAshore(player);
    player.Expect(GameManager::ClusterMode != ClusterMode::Online, "the host not to pass for the online service");

    player.Step("reading the host's words");
    std::vector<std::string> dropped;
    Owner listening;
    Log::Received().Add(&listening, [&](const Log::Entry& entry) {
        if (entry.Severity == Log::Level::Warning && entry.Text.starts_with("Dropped")) dropped.push_back(entry.Text);
    });
    stranger.Choose("marked_words");
    player.WaitFor("'Leave now'", HostPatience);
    player.Expect(player.Read().find("size=300") != std::string::npos, "the host's words to carry no markup");
    // A player's line that the host passes on is shown in the chat, as plain words; it came after all the rest.
    Road::OpenChat(player);
    player.WaitUntil(
        "Robin's line", [&] { return player.Read().find("Hello from Robin") != std::string::npos; }, HostPatience);
    // What only the online service sends (notices, a link to the shop, chat lines in the voice of a server or of a
    // tribe) is not taken from a host at all, neither in the chat nor on the screen.
    for (const char* words : {"Go home", "Closing time", "A gift for you", "Free gems", "Claim them", "Join the tribe"})
        player.Expect(player.Read().find(words) == std::string::npos, Concat("'", words, "' not to be shown"));
    // Nor does the tribe's line stand in the chat's other tabs, which show every channel.
    player.Expect(std::ranges::none_of(SocialSystem::Instance()->ChattingList(),
                                       [](const auto& line) { return line->Type == Shared::Chat::ChannelType::Clan; }),
                  "no line on a tribe's channel in the chat");
    for (const char* what : {"record Text ", "record Announce ", "record AlarmNotify ", "chat line"})
        player.Expect(std::ranges::any_of(dropped, [&](const auto& line) { return line.find(what) != line.npos; }),
                      Concat("the ", what, " to be dropped and named"));
    player.Look("marked_words");
    CloseChat(player);

    player.Step("receiving a record that makes no sense");
    player.ExpectsErrors = true;
    stranger.Choose("absurd_record");
    player.WaitUntil("the record to be refused", [&] { return !player.Errors.empty(); }, HostPatience);
    player.Wait(2);
    player.Expect(player.Errors.size() == 1 && player.Errors.front().find("Weather") != std::string::npos,
                  "the record to be refused once");
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady, "to stay on the island");
    player.Look("absurd_record");
    player.Errors.clear();

    // Before the flood, whose structures fill what a visitor keeps of them.
    player.Step("receiving a picture that would unpack to a gigabyte");
    player.Errors.clear();
    const MemoryWatch pictureMemory;
    stranger.Choose("picture_bomb");
    const double bombedAt = Time::Real();
    const auto board = [] { return PartOfStructure<MessageBoard>(HostileHost::PictureBombBoard); };
    player.WaitUntil("the board to be put up", [&] { return board() != nullptr; }, HostPatience);
    player.WaitUntil("the picture to be refused", [&] { return !player.Errors.empty(); }, HostPatience);
    player.Wait(1);
    std::cout << "picture_bomb: refused after " << Time::Real() - bombedAt << " s, having taken on at most "
              << pictureMemory.AddedMB() << " MB" << std::endl;
    player.Expect(player.Errors.size() == 1 && player.Errors.front().find("cannot be shown") != std::string::npos,
                  "the picture to be refused once");
    player.Expect(board() && !board()->Picture(), "the board to stand without the picture");
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady, "to stay on the island");
    player.Expect(pictureMemory.AddedMB() < MostAddedMB, Concat("to take on less than ", MostAddedMB, " MB"));
    player.Look("picture_bomb");
    player.Errors.clear();

    // A tribe's marker shows the tribe's emblem, which the visitor fetches from the host's gateway. A local server has
    // no tribes' estates, so the visitor takes none from the host and asks for no emblem of the marker's own; a
    // tribe's name on a character would ask for it all the same.
    player.Step("receiving a tribe's emblem that would unpack to a gigabyte");
    const MemoryWatch emblemMemory;
    stranger.Choose("emblem_bomb");
    const double emblemAt = Time::Real();
    const auto marker = [] { return PartOfStructure<Landowner>(HostileHost::EmblemBombMarker); };
    player.WaitUntil("the tribe's marker to be put up", [&] { return marker() != nullptr; }, HostPatience);
    std::optional<Point2> cell;
    ClanSystem::GetEmblem(std::string(HostileHost::EmblemBombClan), {Forever(), [&](Point2 got) { cell = got; }});
    player.WaitUntil(
        "the emblem to be asked for", [&] { return stranger.Game.HasSaid(HostileHost::EmblemBombServed); },
        HostPatience);
    player.WaitUntil("the emblem to be answered", [&] { return cell.has_value(); }, HostPatience);
    player.Wait(2);
    std::cout << "emblem_bomb: answered after " << Time::Real() - emblemAt << " s, having taken on at most "
              << emblemMemory.AddedMB() << " MB" << std::endl;
    player.Expect(*cell == UI::EmblemAtlas::NoEmblem, "the tribe to have no emblem");
    MeshRenderer* emblem = marker() ? marker()->DrawContainer() : nullptr;
    player.Expect(marker() && (!emblem || !emblem->IsEnabled()), "the marker to stand without the emblem");
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady, "to stay on the island");
    player.Expect(emblemMemory.AddedMB() < MostAddedMB, Concat("to take on less than ", MostAddedMB, " MB"));
    player.Look("emblem_bomb");
    player.Errors.clear();

    // Each tile and storey of a house is a model: one larger than any would stall the game making them.
    player.Step("receiving a house of sixty thousand tiles");
    stranger.Choose("giant_house");
    const double housedAt = Time::Real();
    const auto house = [](std::string_view id) {
        return ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(std::string(id)) : nullptr;
    };
    player.WaitUntil(
        "the ordinary house after it to be put up", [&] { return house(HostileHost::OrdinaryHouse) != nullptr; },
        HostPatience);
    std::cout << "giant_house: the ordinary house stood after " << Time::Real() - housedAt << " s" << std::endl;
    player.Expect(house(HostileHost::GiantHouse) == nullptr, "the giant house to be left out");
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady, "to stay on the island");
    player.Look("giant_house");

    player.Step("receiving a flood of characters, creatures, pets and structures");
    const MemoryWatch floodMemory;
    stranger.Choose("appear_flood");
    const double floodedAt = Time::Real();
    player.WaitUntil(
        "the flood to have come", [] { return PlayerManager::Instance()->GetPlayer("flood0") != nullptr; },
        HostPatience);
    player.Wait(1);
    const int framesBefore = Time::FrameCount();
    const double measuredAt = Time::Real();
    player.Wait(2);
    const size_t animals = AnimalManager::Instance()->Animals().size();
    size_t pets = 0;
    for (int index = 0; index < HostileHost::FloodedAppearances; ++index)
        pets += PetManager::Instance()->GetPet(Concat("flood-pet", index)).has_value();
    const size_t structures = ArtifactManager::Instance()->GetArtifacts().size();
    std::cout << "appear_flood: of " << HostileHost::FloodedAppearances << " each, "
              << PlayerManager::Instance()->GetPlayers().size() << " characters, " << animals << " creatures, " << pets
              << " pets and " << structures << " structures shown after " << Time::Real() - floodedAt << " s, at "
              << (Time::FrameCount() - framesBefore) / (Time::Real() - measuredAt)
              << " frames a second, having taken on at most " << floodMemory.AddedMB() << " MB" << std::endl;
    // A local server has no creatures and shows no pets but those on its pasture: a host's are not taken at all.
    player.Expect(animals == 0, "no creatures");
    player.Expect(pets == 0, "no pets");
    player.Expect(structures > 0 && structures < HostileHost::FloodedAppearances / 2, "a bounded number of structures");
    player.Expect(GameManager::IsMainScene() && GameManager::IsReady, "to stay on the island");
    player.Expect(floodMemory.AddedMB() < MostAddedMB, Concat("to take on less than ", MostAddedMB, " MB"));
    player.Look("appear_flood");

    player.Step("receiving a frame too large to take");
    const MemoryWatch frameMemory;
    stranger.Choose("huge_frame");
    std::map<fs::path, std::string> savesWhenGivenUp;
    player.WaitUntil(
        "the visit to be given up",
        [&] {
            if (GameManager::VisitEndedMsg.empty()) return false;
            savesWhenGivenUp = OwnSaves();
            return true;
        },
        MostSeconds);
    ExpectSentHome(player, "서버가 보낸 정보를 읽을 수 없습니다.", "huge_frame", MostSeconds);
    std::cout << "huge_frame: home, having taken on at most " << frameMemory.AddedMB() << " MB" << std::endl;
    player.Expect(frameMemory.AddedMB() < MostAddedMB, Concat("to take on less than ", MostAddedMB, " MB"));
    player.Expect(savesWhenGivenUp == saves, "the own saves to be as they were");
    player.Errors.clear();
    player.ExpectsErrors = false;
    stranger.Choose("none");
}

} // namespace Tarvish::Testing
