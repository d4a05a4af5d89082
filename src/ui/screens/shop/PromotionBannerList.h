// A strip of promotion banners that turns to the next one every few seconds, and holds still while one is pressed.
#pragma once

#include "data/shop/Commodities.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/layout/ILayoutCompatible.h"

#include <optional>
#include <vector>

namespace Tarvish {

class PageIndexSprite;
class QScrollView;

class PromotionBannerList : public Component, public virtual ILayoutCompatible {
    COMPONENT(PromotionBannerList, Component)

public:
    /// Shows the links that are in their period; false, hiding the strip, when none is.
    bool Set(const std::vector<Yaml::PromotionLink>& links);
    /// Takes the size that its layout gives it, fits every banner to the strip again and turns back to the first.
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Init();
    void FitBanners();
    void OnLinkPress(bool pressed);

    Link<QScrollView> _scroll;
    Ref<PageIndexSprite> _pageIndexer;
    float _rollingPauseTime = 5;
    std::optional<float> _scrollProcessTimer;
    bool _isInit = false;
};

} // namespace Tarvish
