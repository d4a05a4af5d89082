// A concert's recruiting sheet as its leader sees it: three parts taken, two of them with a sheet, three free; and
// the bubble over a recruiting bandstand.
#include "SampleGateway.h"
#include "Samples.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "net/messages/music/Concerts.h"
#include "ui/screens/music/concert/BandstandBubbleGroup.h"
#include "ui/screens/music/concert/ConcertPopup.h"

namespace Tarvish::Gallery {

namespace {

void ShowAs(Node& node, const std::string& player) {
    Yaml::Util::Loader::Load();
    SamplePlayers players;
    GameManager::PlayerId = player;
    auto& popup = *node.Get<ConcertPopup>();
    popup.Set(Messages::PropKey{.EntityId = "sample-campfire"},
              Messages::Bandstand{
                  .Host = "sample_hana",
                  .ExpiresAt = 4102444800,
                  .Bands = {{0, {.Musician = "sample_hana", .MusicName = "Harbour Song", .Timbre = "guitar"}},
                            {1, {.Musician = "sample_turtle", .MusicName = "Harbour Song", .Timbre = "piano"}},
                            {3, {.Musician = "sample_mira", .Timbre = "drum"}}}});
    popup.Show();
    SamplePlayers::Await();
    Frame::Step(0.4);
}

/// Without a world the bubble stays where its template is, in the middle of the screen.
void Bubble(Node& screen) {
    Node* campfire = Node::Create("Sample campfire");
    auto* bandstand = campfire->Add<Artifact>();
    bandstand->SetEntity("sample-campfire", 6030, {0, 0});
    screen.Get<BandstandBubbleGroup>()->Show(*bandstand, 60);
    Frame::Step(0.3);
}

const bool registered = [] {
    AddSample("Popup/ConcertPopup", [](Node& node) { ShowAs(node, "sample_hana"); });
    // A member sees no start, and leaves rather than disbands.
    AddSample("Popup/ConcertPopup", [](Node& node) { ShowAs(node, "sample_turtle"); }, "member");
    Samples().push_back({"ui/screens/music/BandstandBubbleGroup", {}, Bubble, "one small bubble over a bandstand"});
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
