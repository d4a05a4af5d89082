// The dialogue on the PC interface: Space moves on, and a dark plate stands in for the blur.
#pragma once

#include "ui/screens/dialogue/DialogueGroupBase.h"

namespace Tarvish {

class DialogueGroup_PC : public DialogueGroupBase {
    COMPONENT(DialogueGroup_PC, DialogueGroupBase)

public:
    /// The dialogue box shows; the keyboard gives Space to it then.
    static inline bool IsShow = false;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnScreenResized() override;
    void OnRefresh() override;
    void SetDialogue(const Context& context) override;
    void SetChoiceCount(int count) override;
    void BlurOn() override;
    void BlurOff() override;

private:
    bool IsKeyHintShown() const;

    Link<Node> _backPlate;
    Link<Node> _bottomBackground;
    Link<UILabel> _spaceBar;
};

} // namespace Tarvish
