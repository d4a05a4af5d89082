// The island's pin-board with a few writers' lines, one of them the player's own.
#include "Samples.h"

#include "app/GameManager.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "ui/screens/pinboard/CampPinboardGroup.h"
#include "ui/screens/pinboard/PinboardLineList.h"

namespace Tarvish::Gallery {

namespace {

// Fills the island's pin-board with four fixed lines, given to the list directly through Refresh.
// Line counts each time back from the predicted server time, so a line's age is the same whenever
// the sample runs: 3700 seconds for the first, 20 for the last. The board is opened and cleared
// before the lines go in, then stepped forward.
PinboardLineList::PinboardContent Line(std::string text, std::string id, std::string name, double ago) {
    return {.Content = std::move(text),
            .RadioId = {.Freq = 7, .Name = std::move(name)},
            .Id = std::move(id),
            .At = Connections::Frontend().GetPredictedServerTime() - ago};
}

const bool registered = AddEntrySample("ui/screens/pinboard/CampPinboardGroup", [](Node& screen) {
    // The last line is written under this id, so an empty one gets a value first; an id already
    // set is kept.
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "gallery-player";
    auto& board = *screen.Get<CampPinboardGroup>();
    board.Open(nullptr);
    board.Lines().Clear();
    board.Lines().Refresh(PinboardLineList::ReadPinboard{
        .Contents = {Line("Fresh water by the big rock", "wren", "Wren", 3700),
                     Line("Thanks, Ash!", "wren", "Wren", 1900), Line("The tide comes high tonight", "ash", "Ash", 960),
                     Line("Nets are drying on the beach", GameManager::PlayerId, "Robin", 20)}});
    screen.FindDescendant("Empty")->SetActive(false);
    // Twelve steps of 0.05 come to 0.6 seconds of scene time.
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
});

} // namespace

} // namespace Tarvish::Gallery
