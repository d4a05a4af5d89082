// The detailed ability screen: the basic abilities, and below them titled lists of derived abilities, one column in
// portrait and three otherwise. It follows the statistics while it is open.
#pragma once

#include "core/shared/Ability.h"
#include "engine/reflect/Fields.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CharacterBasicStatusWidget;
class CharacterDerivedStatusWidget;
class UITitle;
class UIWidget;

class CharacterStatusGroup : public UIBase {
    COMPONENT(CharacterStatusGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Status"; }
    struct AbilityLayout {
        std::string Title;
        std::vector<Shared::Ability::Derived> Abilities;
        FIELDS(Title, Abilities)
    };

    bool Open() override;

private:
    void OnStart() override;
    void Prepare();
    void Refresh();
    void Layout();

    Link<UITitle> _titleWidget;
    Link<UIWidget> _mainContainer;
    Link<CharacterBasicStatusWidget> _basicStatusWidget;
    Link<CharacterDerivedStatusWidget> _derivedStatusWidget;
    std::vector<AbilityLayout> _abilityLayouts;
    Vector2 _layoutMargin{24, 24};
    std::optional<ListObjectPool<CharacterDerivedStatusWidget>> _statusWidgets;
};

} // namespace Tarvish
