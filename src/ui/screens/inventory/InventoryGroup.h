// The bag screen: the inventory container under a title bar. It chooses the mode the container opens in (the bag
// alone, beside another inventory, or the fallen player's reward choice) and reacts to what concerns the bag as a
// whole: destroyed items, and walking off from a storage.
#pragma once

#include "core/shared/Economy.h"
#include "render/particles/ParticleType.h"
#include "ui/framework/screens/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class InventoryContainerBase;
class ItemData;
class ItemIconWidget;
class Owner;
class SelectableButton;
class UITitle;
namespace Messages {
struct ItemExpired;
struct StartTimer;
} // namespace Messages

class InventoryGroup : public UIBase {
    COMPONENT(InventoryGroup, UIBase)

public:
    /// From an Open until the screen closes; the keyboard asks it.
    static bool IsShow;

    std::string_view UriKey() const override { return "Inventory"; }
    bool Open() override;
    void OpenPetInventory(const std::string& petEntityId);
    /// The pet item popup feeding the pet; nothing when the pet manager does not know it.
    void OpenPetFeedingPopup(const std::string& petEntityId);
    /// Beside a structure's storage; `onlyTakeOut` for one that takes nothing in, such as a broken bag.
    void OpenArtifactInventory(const Artifact& artifact, bool onlyTakeOut);
    void OpenWarehouseInventory(const Artifact& artifact);
    /// The choice of what to take out of a structure, as far as the bag has room.
    void OpenPickUpPopup(const Artifact& artifact);
    void OpenDeadMode();
    /// The choice of something to eat or drink, which is then used.
    static void OpenEatFoodPopup();
    /// Opens on the bag with that item chosen.
    void OpenAndSelectItem(const std::string& itemId);
    ItemIconWidget* FindItem(const std::string& itemId) const;
    SelectableButton* GetUseButtonTransform() const;
    void SetNormalInventory();

    InventoryContainerBase* Container() const { return _inventory.Get(); }

    /// What the bag does whether it is made or not: the codes of the interaction ring that open it, the notices of
    /// destroyed items, gains and timed uses, and letting go of another inventory when the player walks off. The bag
    /// is made when one of them needs it.
    static void KeepDuties(const Owner& owner);

protected:
    bool TryClose() override;

private:
    /// What plays on the player's figure when a currency is gained.
    struct CurrencyEffect {
        ParticleType Particle;
        /// Empty for the model's root.
        std::string Bone;
        FIELDS(Particle, Bone)
    };

    static constexpr float FeedingMessageSeconds = 3;
    static void FeedingAnswered(bool success);
    void OnAwake() override;
    void OnStart() override;

    bool BaseOpen();
    void Opened();
    void Closed();
    using Currency = Shared::Economy::Currency;
    void OnItemExpired(const Messages::ItemExpired& expired);
    /// A use that takes time shows its gauge with the item's icon.
    static void OnStartUseItem(const ItemData& item, const Messages::StartTimer& record);
    /// Whether a change of the balance shows as a gain.
    static bool ShowsGain(Currency currency, std::int64_t change);
    /// A gain beside the currency's icon on the HUD, and its effect on the player.
    void OnUpdateBalance(Currency currency, std::int64_t balance, std::int64_t change);
    void AnnounceExpired(const std::vector<std::string>& names);
    static void AddInteractionHandlers(const Owner& owner);

    Link<UITitle> _titleWidget;
    Link<InventoryContainerBase> _inventory;
    /// By the currency's value.
    std::vector<CurrencyEffect> _currencyParticle;
    std::vector<std::string> _expiredItems;
};

} // namespace Tarvish
