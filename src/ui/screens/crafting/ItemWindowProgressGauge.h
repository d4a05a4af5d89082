// The gauge of a running craft over the player: a title and up to five material icons that fill with the craft's
// time, joined by plus signs, with an ellipsis for more; in the last half second the icons gather to the middle and
// fade. Touching an icon tells about its item.
#pragma once

#include "engine/math/Vector.h"
#include "ui/screens/hud/gauges/ProgressGauge.h"

#include <memory>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemIconTex;
class UILabel;
class UISprite;
class UIWidget;

class ItemWindowProgressGauge : public ProgressGauge {
    COMPONENT(ItemWindowProgressGauge, ProgressGauge)

public:
    static constexpr int MaxItemCount = 5;
    static constexpr float HMargin = 10;
    static constexpr float IconWidth = 130;

    struct IconItemPair {
        Ref<ItemIconTex> Icon;
        Ref<Node> Transform;
        Ref<UISprite> Upper;
        Ref<UISprite> Plus;
        std::shared_ptr<const ItemData> Item;
        Vector3 Position;
    };

    void ClearItems() { _items.clear(); }
    void AddItem(std::shared_ptr<const ItemData> item) { _items.push_back(std::move(item)); }
    void AddItems(const std::vector<std::shared_ptr<ItemData>>& items);
    /// Lays the title and the icons out; nothing without items.
    void Set(const std::string& title);
    IconItemPair& Get(int index);
    const std::vector<IconItemPair>& Pairs() const { return _itemIconList; }
    bool EllipsisShown() const;

protected:
    void InitGauge() override;
    void DrawGauge(float ratio) override;
    bool EndedGauge(float time) override;
    void OnRunEnd() override;

private:
    /// The time that the icons take to gather before the end, and the moment that they start to.
    static constexpr float GatherStart = 0.5f;
    static constexpr float GatherSeconds = 0.4f;

    IconItemPair Make();
    void ShowItem(IconItemPair& pair, std::shared_ptr<const ItemData> item, Vector3 position);
    void OnItemIconTouch(Node* pressed, bool isPressed);

    Link<UILabel> _nameLabel;
    Link<ItemIconTex> _itemIcon;
    Link<UIWidget> _ellipsis;
    std::vector<IconItemPair> _itemIconList;
    std::vector<std::shared_ptr<const ItemData>> _items;
};

} // namespace Tarvish
