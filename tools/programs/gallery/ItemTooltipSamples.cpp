// The cards that an item's icon opens, and the tooltip of keys and values.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/KeyValueTooltip.h"

namespace Tarvish::Gallery {

namespace {

/// The plank's icon and tags come from the tables.
void ShowItemCard(ItemInfoTooltip& popup) {
    // Loaded first, since the item below names only its prototype and level and leaves the icon
    // and tags to be looked up.
    Yaml::Util::Loader::Load();
    popup.Set(
        std::make_shared<ItemData>(Messages::Item{.Id = "gallery-plank",
                                                  .Name = L10N::T::_("판자"),
                                                  .Description = L10N::T::_("통나무를 켜서 만든 반듯한 판입니다."),
                                                  .Prototype = "plank",
                                                  .Level = 3}));
    popup.Show(Vector2(0, 0));
    Frame::Step(0.3);
}

/// A pet's card: its kind's portrait, level and experience, its age, and its numbers.
void ShowPetCard(ItemInfoTooltip& popup) {
    using Derived = Shared::Ability::Derived;
    // Both ends of the pet's life are offsets from this one reading, so the card shows the same
    // age whenever the gallery runs: 3 days lived and 11 left, which add up to the 14 days given
    // as LifeSpan below.
    const double now = Connections::Frontend().GetPredictedServerTime();
    Messages::Pet pet{.EntityId = "gallery-pet", .EntityType = 3001, .Name = "Clover"};
    pet.Rank = Shared::Animal::PetRank::B;
    pet.Stat = {.Size = 2,
                .Life = Gauge::Constant(120, 0, 96),
                .Hungry = Gauge::Constant(100, 0, 64),
                .Tags = {{"swift", 2}, {"sturdy", 1}},
                .AgingSince = now - 86400 * 3,
                .AgingUntil = now + 86400 * 11};
    pet.Statistics = {.Level = 12, .Exp = 140, .RequiredExp = 400};
    pet.Statistics.DerivedAbilities = {
        {Derived::InventoryCapacity, 12}, {Derived::Speed, 420},   {Derived::Attack, 38},
        {Derived::Defense, 21},           {Derived::Accuracy, 64}, {Derived::LifeSpan, 86400 * 14}};
    popup.Set(pet);
    popup.Show(Vector2(0, 0));
    Frame::Step(0.3);
}

/// The card of an item that the gateway did not send.
void ShowUnreadCard(ItemInfoTooltip& popup) {
    // The address is a static shared by the whole program, so the old value is kept here and put
    // back at the end. It stays empty through the frame step, not just through Set, so that
    // nothing the popup does in that frame finds an address either.
    const std::string kept = std::exchange(GameManager::GatewayUrl, {});
    popup.Set("gallery_unknown_item", 3);
    popup.Show(Vector2(0, 0));
    Frame::Step(0.3);
    GameManager::GatewayUrl = kept;
}

// Needs no tables: every text is handed over ready made, and the values are plain strings, so "100
// / 100" is shown as given and not worked out from a gauge.
void ShowKeyValues(KeyValueTooltip& popup) {
    popup.Set(L10N::T::_("판자"), L10N::T::_("통나무를 켜서 만든 반듯한 판입니다."),
              KeyValueTooltip::Pairs{{L10N::T::_("레벨"), "3"}, {L10N::T::_("생명력"), "100 / 100"}}, 360);
    popup.Show(Vector2(0, 200));
    Frame::Step(0.3);
}

// Prefixes the name, so "KeyValueTooltip" becomes "Popup/KeyValueTooltip", and wraps the typed
// function in one that takes a Node. The pointer is captured by value because the sample runs long
// after this call returns. The template's root node must carry a Popup component, as the result of
// Get is dereferenced at once.
template <class Popup>
void Add(std::string_view name, void (*show)(Popup&), std::string variant = {}) {
    AddSample(
        std::string("Popup/") + std::string(name), [show](Node& node) { show(*node.Get<Popup>()); },
        std::move(variant));
}

// Registration happens as a side effect of initialising this constant; the returned true only
// gives it a value. The three cards share one template and are told apart by their variant.
const bool registered = [] {
    Add<ItemInfoTooltip>("ItemInfoTooltip", ShowItemCard);
    Add<ItemInfoTooltip>("ItemInfoTooltip", ShowPetCard, "pet");
    Add<ItemInfoTooltip>("ItemInfoTooltip", ShowUnreadCard, "unread");
    Add<KeyValueTooltip>("KeyValueTooltip", ShowKeyValues);
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
