// The dialogue on the mobile interface: tapping the box, or the world behind it, moves on, and a hand invites the tap
// once the line is typed.
#pragma once

#include "ui/screens/dialogue/DialogueGroupBase.h"

namespace Tarvish {

class DialogueGroup : public DialogueGroupBase {
    COMPONENT(DialogueGroup, DialogueGroupBase)

protected:
    void OnStart() override;
    void SetDialogue(const Context& context) override;
    void SetChoiceCount(int count) override;
    void BlurOn() override;
    void BlurOff() override;
    void TypeWriterDialouge_Finished() override;
    void TypeWriteSystem_Finished() override;
    bool TryOpen() override;
    bool TryClose() override;
    void OnRaised(bool raised) override;
    void OnScreenResized() override;

private:
    /// The talk's band lies over the HUD's menu button, the buttons beside it, the battle toggle and the strip along
    /// the bottom edge, which it would leave showing through its words and portrait: they make way while a talk is
    /// open.
    static void ClearHudControls(bool clear);
    /// Lying, the HUD's bar of actions stands at the band's right end, under the words' last half line; upright it
    /// stands above the band and stays.
    static void ClearActionBar(bool clear);
    /// The band's fade leaves a full screen's rows showing through the words: over one it is shaded throughout, as it
    /// always is upright.
    void RefreshShade();
    /// While the talk shows, a tap on the world behind it is a tap on the talk: it neither walks nor opens a ring.
    void OnPressedWorld(Node* over, bool pressed);

    Link<UIWidget> _textBackground;
    Link<UIWidget> _shade;
    Link<UILabel> _nameLabel;
    Link<UIWidget> _touchHand;
    bool _blurOn = false;
};

} // namespace Tarvish
