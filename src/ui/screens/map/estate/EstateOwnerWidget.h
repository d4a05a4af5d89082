// The banner that shows for a few seconds when the player walks into an estate: whose land it is, in the colour of
// the owner's kind, with its portrait or emblem and how long it still holds.
#pragma once

#include "engine/math/Color.h"
#include "logic/estates/EstateInfo.h"
#include "ui/framework/effects/AnimationWidget.h"

#include <memory>
#include <string>

namespace Tarvish {

class PlayerInfo;
namespace Logic::Clan {
class Clan;
}
namespace UI {
class ClanEmblem;
}
class UILabel;
class UITexture;
class UIWidget;

class EstateOwnerWidget : public AnimationWidget {
    COMPONENT(EstateOwnerWidget, AnimationWidget)

public:
    using EstatePtr = std::shared_ptr<Logic::Estate::EstateInfo>;

    /// Nothing for land of the system.
    void Show(const EstatePtr& estate);
    void Hide();
    bool IsShown() const { return _isShow; }
    const EstatePtr& Estate() const { return _estate; }

    /// The banner's timer; empty for kinds that run none. `nextDelay` is 0 when it need not be asked again.
    static std::string GetTimerText(const Messages::EstateLicense& license, float& nextDelay);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Init();
    void UpdateTimer();
    void OnPlayerInfo(const PlayerInfo& info);
    void OnClanInfo(const std::shared_ptr<Logic::Clan::Clan>& clan);
    void SetName(const std::string& text);
    Color GetOption() const;

    Link<UIWidget> _emblemWidget;
    Link<UI::ClanEmblem> _emblem;
    Link<UIWidget> _portraitWidget;
    Link<UITexture> _portraitTexture;
    Link<UIWidget> _nameWidget;
    Link<UILabel> _nameLabel;
    Link<UILabel> _timerLabel;
    /// Seconds the banner stays.
    float _period = 4;
    Color _myColor = Color::FromRgb(0x4fb3e0);
    Color _myClanColor = Color::FromRgb(0x6fd34a);
    Color _otherColor = Color::FromRgb(0xffa23d);
    Color _otherClanColor = Color::FromRgb(0xff8a5c);

    float _hideAt = 0;
    bool _isShow = false;
    EstatePtr _estate;
    float _timerUpdateAt = 0;
    bool _isInit = false;
};

} // namespace Tarvish
