// Making characters, coming back to them, and deleting them.
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "data/constants/Constants.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "journeys/Journey.h"
#include "logic/explore/Region.h"
#include "support/client/journey/Road.h"
#include "world/terrain/Util.h"

#include <fstream>

namespace Tarvish::Testing {
namespace {

/// What a player would recognise on coming back.
struct Impression {
    std::string Name;
    // The whole appearance as JSON text, so that comparing two looks is a plain string comparison.
    std::string Look;
    // The region's template id, the same kind of value that ExpectToBe looks up for a castaway.
    std::string Island;
    // World x and z only; the height is left out.
    Vector2 Place;
    FIELDS(Name, Look, Island, Place)

    static Impression Now() {
        const PlayerBehavior& me = PlayerController::Player();
        const Vector3 place = Terrain::Util::ClientPositionToWorldPosition(me.CurrentPosition());
        return {me.GetName(), Json::Write(me.Display), GameManager::Region->TemplateId, {place.x, place.z}};
    }

    /// One journey leaves it beside the saves for the next.
    static std::filesystem::path NotePath() { return Files::DataFolder() / "journey_impression.json"; }
};

/// Positions travel rounded.
constexpr float SamePlace = 5;

// Name, look and island must match exactly, the place only to within SamePlace. From (100, 200),
// coming back at (103, 203) is about 4.2 away and passes, while (103, 204) is exactly 5 away and
// fails.
void ExpectSame(Player& player, const Impression& before) {
    const Impression now = Impression::Now();
    player.Expect(now.Name == before.Name && now.Look == before.Look && now.Island == before.Island &&
                      glm::distance(now.Place, before.Place) < SamePlace,
                  Concat(Json::Write(before), ", not ", Json::Write(now)));
}

// For a character just made, which has no earlier Impression to compare with. castaway.Island is a
// key into the configured region templates, not an id itself.
void ExpectToBe(Player& player, const Road::Castaway& castaway) {
    const Impression now = Impression::Now();
    const std::string& island = Yaml::Constants::Instance()->PersonalRegion.RegionTemplateIds.at(castaway.Island);
    player.Expect(now.Name == castaway.Name && now.Island == island,
                  Concat(castaway.Name, " on ", island, ", not ", now.Name, " on ", now.Island));
}

// Restarts first, so the slots show what was kept across a restart and not what the running game
// remembers.
void OpenSlots(Player& player) {
    player.Restart();
    Road::AwaitTitle(player);
    player.Click("Choices/Character");
}

} // namespace

JOURNEY(first_landing) {
    const Road::Castaway castaway{.Name = "Robin", .Island = 1};
    Road::ReachIsland(player, castaway);
    ExpectToBe(player, castaway);

    const Vector2 landing = Impression::Now().Place;
    Road::Walk(player, 1.5);
    player.Look("walked");
    player.Expect(glm::distance(Impression::Now().Place, landing) > 200, "to have walked further than a tile");
    // Noted after the walk, so the return journey must find the place walked to and not the
    // landing place. The temporary stream closes at the end of the statement, before the game may
    // quit.
    std::ofstream(Impression::NotePath()) << Json::Write(Impression::Now());
    if (!WillStay()) Road::QuitFromMenu(player);
}

// Plays on the data folder that first_landing left. The keyword is a legal name here, since the
// macro only turns it into a string or pastes it into longer names.
JOURNEY(return) {
    std::ifstream note(Impression::NotePath());
    // A note that cannot be opened reads as an empty string, which the check below turns into a
    // message about what to play first.
    const auto before = Json::Read<Impression>(std::string(std::istreambuf_iterator(note), {}));
    player.Expect(before.has_value(), "first_landing to have been played on this folder");

    Road::AwaitTitle(player);
    player.WaitFor(Concat("Choices/Character/'", before->Name, "'"));
    Road::PressStart(player);
    Road::StepAshore(player);
    ExpectSame(player, *before);
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(second_slot) {
    Road::ReachIsland(player);
    // Kept until the last line, which shows that making and deleting the second character left the
    // first one alone.
    const Impression first = Impression::Now();

    player.Step("taking a second slot");
    const Road::Castaway second{.Name = "Friday", .Island = 2};
    OpenSlots(player);
    player.WaitFor("Slot_0/Marker");
    player.Click("Slot_1");
    // The frame glides from the first slot to the second, between them for a moment, rather than jumping.
    bool seenBetween = false;
    player.WaitUntil("the frame on the second slot", [&] {
        // Gathered on every poll, since the marker is under the view only in passing and would be
        // missed by a look afterwards.
        seenBetween |= player.Find("Slots/View/Marker") != nullptr;
        return player.Find("Slot_1/Marker") != nullptr;
    });
    player.Expect(seenBetween, "the frame to pass between the slots");
    player.Click("Confirm");
    Road::CreateCharacter(player, second);
    Road::StepAshore(player);
    ExpectToBe(player, second);

    player.Step("thinking better of deleting it");
    OpenSlots(player);
    player.Look("slots");
    // The button under the slots leaves their last row whole, its edge clear of the list's.
    const float listBottom = Player::PointOn(player.WaitFor("Slots"), Vector2(0.5f, 0)).y;
    const float buttonTop = Player::PointOn(player.WaitFor("Confirm"), Vector2(0.5f, 1)).y;
    // Both heights are on the screen, where y grows upwards. With the list's bottom at 180, a
    // button top at 180 just touches and passes; 181 overlaps and fails.
    player.Expect(buttonTop <= listBottom,
                  Concat("the confirm button's top at ", buttonTop, " under the slots' bottom at ", listBottom));
    player.Click("Slot_1/Delete");
    player.WaitFor("MessageBox/'Friday'");
    player.Look("delete");
    player.Click("MessageBox/Cancel");
    // Cancelling must leave the character in its slot, which the deletion below also relies on.
    player.WaitFor("Slot_1/'Friday'");

    player.Step("deleting it");
    player.Click("Slot_1/Delete");
    player.Click("MessageBox/Ok");
    player.WaitUntilGone("'Friday'");
    // The name leaving the screen proves little about the save, so the slots are opened again
    // after a restart.
    OpenSlots(player);
    player.Expect(!player.Find("'Friday'"), "the character to stay deleted");

    player.Click("Slot_0");
    player.Click("Confirm");
    Road::PressStart(player);
    Road::StepAshore(player);
    ExpectSame(player, first);
}

} // namespace Tarvish::Testing
