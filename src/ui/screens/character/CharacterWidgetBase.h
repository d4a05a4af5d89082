// The top of the character screen: the portrait, the name with its radio frequency, the level and experience, and the
// tribe. The mobile and PC forms differ in how they write the name and the experience.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class SelectableButton;
class UILabel;
class UISprite;
class UITexture;
struct PortraitArgument;

class CharacterWidgetBase : public UIWidget {
    COMPONENT(CharacterWidgetBase, UIWidget)

public:
    /// Keeps what it shows while there is no local player.
    void Refresh();
    /// A character's portrait, name and frequency, with the player's level and tribe.
    void Show(const PortraitArgument& portrait, const std::string& playerName, int freq);
    virtual std::string MakeNameText(const std::string& playerName, int freq) const;
    virtual void SetExp(int level, int current, int currentMax);

protected:
    Link<UILabel> _expLabel;

private:
    void Init();
    void SetClan();

    Link<UITexture> _portrait;
    Link<UILabel> _nameLabel;
    Link<UISprite> _expGauge;
    Link<Node> _clanWidget;
    Link<UILabel> _clanLabel;
    Link<SelectableButton> _timelineLogBtn;
    bool _isInit = false;
};

class CharacterWidget : public CharacterWidgetBase {
    COMPONENT(CharacterWidget, CharacterWidgetBase)

public:
    void SetExp(int level, int current, int currentMax) override;
};

class CharacterWidget_PC : public CharacterWidgetBase {
    COMPONENT(CharacterWidget_PC, CharacterWidgetBase)

public:
    std::string MakeNameText(const std::string& playerName, int freq) const override;
    void SetExp(int level, int current, int currentMax) override;

private:
    Link<UILabel> _levelLabel;
};

} // namespace Tarvish
