// A faction camp's storage, "캠프창고": the player's items that it takes for its faction's missions, put in by hand
// or filled by itself. It opens only at such a storage.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Faction.h"
#include "ui/framework/screens/UIBase.h"

#include <string>
#include <vector>

namespace Tarvish {

class DeliveryWidget;
class ItemData;
class UITitle;

class DeliveryGroup : public UIBase {
    COMPONENT(DeliveryGroup, UIBase)

public:
    std::string EntityId;
    Point2 Tile;
    Shared::Faction::FactionType Faction = Shared::Faction::FactionType::Invalid;

    /// Only at a camp's storage: this throws.
    bool Open() override;
    void Open(const std::string& entityId, Point2 tile, Shared::Faction::FactionType faction);
    bool CanDeliver() const;
    DeliveryWidget& Widget() const { return *_deliveryWidget; }

private:
    void OnStart() override;
    void OnDeliveryConfirmed(const std::vector<const ItemData*>& items);

    Link<UITitle> _titleWidget;
    Link<DeliveryWidget> _deliveryWidget;
};

} // namespace Tarvish
