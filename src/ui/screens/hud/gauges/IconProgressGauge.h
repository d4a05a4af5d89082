// The most used gauge: a row of icons joined by plus marks, each filling as the action goes on, over the actor.
#pragma once

#include "logic/items/ItemIcon.h"
#include "ui/screens/hud/gauges/ProgressGauge.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class ItemIconTex;
class UISprite;

/// One icon of the row.
class IconProgressGaugeNode : public Component {
    COMPONENT(IconProgressGaugeNode, Component)

public:
    void SetIcon(const ItemIcon& icon);
    void DrawGauge(float ratio);

private:
    Ref<ItemIconTex> _iconTexture;
    /// The fill over the icon.
    Ref<UISprite> _upperSprite;
};

class IconProgressGauge : public ProgressGauge {
    COMPONENT(IconProgressGauge, ProgressGauge)

public:
    void AddIcon(const std::string& sprite, Color color = Colors::White);
    void AddIcon(const ItemIcon& icon);

    /// The row's widgets, as laid out: node, plus, node ...
    const std::vector<UIWidget*>& Row() const { return _widgets; }

protected:
    void InitGauge() override {}
    void DrawGauge(float ratio) override;
    bool EndedGauge(float time) override;
    void OnRunStart() override { RebuildRow(); }
    void OnRunEnd() override;

private:
    static constexpr float RowHeight = 50;

    void RebuildRow();

    ListObjectPool<> _progressNodes;
    ListObjectPool<> _plusIcons;
    float _hideTime = 0.3f;
    std::vector<ItemIcon> _icons;
    std::vector<UIWidget*> _widgets;
};

} // namespace Tarvish
