// One column of the cheat screen: its panels by name, of which it shows one at a time.
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace Tarvish {

class CheatCommandPanel;

class CheatCommandPanelContainer : public Component {
    COMPONENT(CheatCommandPanelContainer, Component)

public:
    int Index = 0;
    Ref<CheatCommandPanel> CurrentPanel;

    void Init(int index);
    /// The panel of that name, cloned from the template when it is new.
    CheatCommandPanel& CreatePanel(const std::string& name, const std::string& command);
    CheatCommandPanel* GetPanel(const std::string& name) const;
    /// Shows only that panel, and the background only when there is one; null when the column has none of that name.
    CheatCommandPanel* ShowPanel(const std::string& name);
    const std::map<std::string, Ref<CheatCommandPanel>>& Panels() const { return _panels; }

private:
    Link<CheatCommandPanel> _baseObject;
    Link<Node> _background;
    std::map<std::string, Ref<CheatCommandPanel>> _panels;
};

} // namespace Tarvish
