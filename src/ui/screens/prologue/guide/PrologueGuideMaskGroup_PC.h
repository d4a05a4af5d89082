// The prologue's guide mask on the PC: over a foe to choose, it shows the battle key's hint instead of the hand, and
// that key makes the raptor the target.
#pragma once

#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"

namespace Tarvish {

class UILabel;

class PrologueGuideMaskGroup_PC : public PrologueGuideMaskGroup {
    COMPONENT(PrologueGuideMaskGroup_PC, PrologueGuideMaskGroup)

public:
    void SetType(const std::string& type) override;

protected:
    void OnAwake() override;

private:
    void EnableBattleButton(bool on);
    void OnClickBattleButton();

    Link<Node> _targetShortcut;
    Link<UILabel> _targetShortcutLabel;
};

} // namespace Tarvish
