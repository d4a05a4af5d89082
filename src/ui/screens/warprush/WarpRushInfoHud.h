// The HUD's counters of the Alpha and the Bravo stones that the player holds on a warp-rush island.
#pragma once

#include "core/shared/Season2.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <map>

namespace Tarvish {

class KeyValueLabel;
class UIWidget;

class WarpRushInfoHud : public Component, public IUIInitializable {
    COMPONENT(WarpRushInfoHud, Component)

public:
    void Init() override;

private:
    void WarpRushSystem_RegionResourceUpdated();

    Link<UIWidget> _widget;
    ListObjectPool<> _resourceInfo;
    std::map<Shared::Season2::ResourceType, Ref<KeyValueLabel>> _kvLabels;
};

} // namespace Tarvish
