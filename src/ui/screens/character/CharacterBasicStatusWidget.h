// The basic abilities of the detailed ability screen, laid out as a grid of two columns in portrait and four otherwise.
#pragma once

#include "core/shared/Ability.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class CharacterBasicStatusWidget : public UIWidget {
    COMPONENT(CharacterBasicStatusWidget, UIWidget)

public:
    struct BasicStatus {
        /// A source text, explained when the row's question mark is tapped.
        std::string Tooltip;
        Shared::Ability::Basic Ability = Shared::Ability::Basic::Invalid;
        FIELDS(Tooltip, Ability)
    };

    void Init();
    void Refresh();
    void UpdateLayout(int maxWidth, bool isPortrait);

private:
    void ShowTooltip(Node* target, const std::string& text);

    Link<UIWidget> _baesStatWidget;
    std::vector<BasicStatus> _abilities;
    ListObjectPool<UIWidget> _stats;
    bool _init = false;
};

} // namespace Tarvish
