// The cargo warphole through its own entries: sending from the bag with three items picked, and receiving with a
// queue of two items on their way and one arrived, on the normal page and on the queue's page.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/map/Cargo.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/cargo/InWarpholeWidget.h"
#include "ui/screens/cargo/OutWarpholeWidget.h"

namespace Tarvish::Gallery {

namespace {

Messages::Item Record(std::string id, std::string_view name, std::string prototype, int level, int size) {
    return Messages::Item{.Id = std::move(id),
                          .Name = L10N::T::_(name),
                          .Prototype = std::move(prototype),
                          .Level = level,
                          .Size = size,
                          .Durability = Gauge::Constant(100, 0, 100)};
}

// The bag holds shared ItemData while the queue messages hold plain records, so both start from
// Record and this wraps one for the bag.
std::shared_ptr<ItemData> Item(Messages::Item record) {
    auto item = std::make_shared<ItemData>();
    item->Set(record);
    return item;
}

// Sixteen frames of 0.05 s pass 0.8 s of game time, giving the screen frames to take in what it
// was just handed before the next action.
void Step() {
    for (int frame = 0; frame < 16; ++frame) Frame::Step(0.05f);
}

void Sending(Node& screen) {
    Yaml::Util::Loader::Load();
    // Assigning the whole list drops whatever an earlier sample left in the bag. The ids matter:
    // the selection below finds its items by them.
    InventorySystem::Instance()->PlayerInventory().Items = {
        Item(Record("cargo-reed", "갈대", "reed", 3, 1)), Item(Record("cargo-log", "통나무", "log", 5, 2)),
        Item(Record("cargo-rope", "밧줄", "rope", 4, 1)), Item(Record("cargo-plank", "판자", "plank", 6, 2))};
    auto& group = *screen.Get<CargoWarpholeGroup>();
    group.OpenSender("gallery-warphole", {6, 6}, CargoWarpholeGroup::WarpholeType::Private);
    // The studio has no server: the receivers come as the reply would.
    group.OnPrivateCargoReceivers(Messages::CargoReceivers{
        .PrivateReceiver =
            Messages::CargoReceiver{
                .Region = {.Id = "2"}, .Tile = {40, 40}, .EntityId = "home-warphole", .UsingSize = 4, .MaxSize = 12},
        .CostPerSize = 30});
    Step();
    // The plank stays unpicked, so the picture has both states. The picked sizes add up to 1 + 2 +
    // 1 = 4, against the 12 - 4 = 8 the receiver has left.
    for (const char* id : {"cargo-reed", "cargo-log", "cargo-rope"}) group.In().Items().SelectItem(id, true, false);
    Step();
}

// Both pages share the same queue and the same final selection; `detail` adds the press that leads
// to the queue's page.
void Receiving(Node& screen, bool detail) {
    Yaml::Util::Loader::Load();
    // All times are offsets from the predicted server time, so the progress looks the same
    // whenever the picture is taken.
    const double now = Connections::Frontend().GetPredictedServerTime();
    auto& group = *screen.Get<CargoWarpholeGroup>();
    group.OpenCargoReceiver("gallery-warphole", {6, 6});
    // UsingSize is written by hand and matches the records below: 2 + 2 on their way and 1 arrived
    // make 5. Change it along with them.
    Messages::ReceivedItems items{.UsingSize = 5, .MaxSize = 16};
    // The log is 60 s into a trip of 1320 s. The plank starts at now + 1260, the moment the log
    // arrives, and takes 3600 s more, so the two never overlap.
    items.ReceivingItems = {
        {.WarpStartsAt = now - 60, .ReceivingAt = now + 1260, .Item = Record("cargo-log", "통나무", "log", 5, 2)},
        {.WarpStartsAt = now + 1260, .ReceivingAt = now + 4860, .Item = Record("cargo-plank", "판자", "plank", 6, 2)}};
    items._ReceivedItems = {Record("cargo-rope", "밧줄", "rope", 4, 1)};
    group.OnReceivedItems(items);
    Step();
    if (detail) {
        // Raising the button's own event takes the path a click would take, so the screen's
        // handler does the switching.
        group.Out().Queue().DetailButtonClicked.Raise();
        Step();
    }
    // The id must be that of a record above; the log is the one already under way.
    group.Out().Queue().ItemSelected.Raise(std::string("cargo-log"));
    Step();
}

// The initializer runs at program start. The && chain stops at the first registration that yields
// false, leaving the later ones out.
const bool registered =
    AddEntrySample("ui/screens/cargo/CargoWarpholeGroup", Sending, "sending") &&
    AddEntrySample(
        "ui/screens/cargo/CargoWarpholeGroup", [](Node& screen) { Receiving(screen, false); }, "receiving") &&
    AddEntrySample("ui/screens/cargo/CargoWarpholeGroup", [](Node& screen) { Receiving(screen, true); }, "queue");

} // namespace

} // namespace Tarvish::Gallery
