// One titled list of derived abilities on the detailed ability screen.
#pragma once

#include "core/shared/Ability.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class UILabel;
class UIWidget;

class CharacterDerivedStatusWidget : public Component {
    COMPONENT(CharacterDerivedStatusWidget, Component)

public:
    // Replaces the title and the rows of an earlier call; values are left to Refresh.
    void Init(const std::string& title, std::vector<Shared::Ability::Derived> abilities);
    void Refresh();
    void UpdateLayout(int width);
    UIWidget* Widget();

private:
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _baesStatWidget;
    // Filled by the first call of Widget().
    Ref<UIWidget> _widget;
    ListObjectPool<UIWidget> _stats;
    // In the order of the rows: Refresh uses one index for both.
    std::vector<Shared::Ability::Derived> _abilities;
    // Guards the pool's setup alone, not the list.
    bool _isInit = false;
};

} // namespace Tarvish
