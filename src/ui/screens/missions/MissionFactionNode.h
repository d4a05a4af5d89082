// One faction on the mission screen: its portrait and name, and what it has for the player now (a mission and its
// reward, a cool-down, no mission, or nothing known). A change seen while the screen is open plays through radio
// noise. The badge beside the reward tells the mission's bonus.
#pragma once

#include "core/shared/Faction.h"
#include "engine/scene/Routine.h"
#include "net/messages/clan/Missions.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <functional>
#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UISpriteLabel;

class MissionBonusInfoWidget : public UIWidget {
    COMPONENT(MissionBonusInfoWidget, UIWidget)

public:
    void Set(const std::optional<Messages::MissionBonusReward>& bonusReward, Shared::Faction::FactionType type);

private:
    void OnAwake() override;
    void Layout();
    void ShowHelp();

    Link<UISprite> _iconSprite;
    Link<UISprite> _bgSprite;
    Link<UILabel> _infoLabel;
    Link<UILabel> _countLabel;
};

class MissionFactionNode : public SelectableWidget {
    COMPONENT(MissionFactionNode, SelectableWidget)

public:
    static constexpr std::string_view NoiseSoundEffect = "ui_mission_stop";

    /// Whether the node has shown content since the mission screen was last closed.
    bool MissionWidgetOpened = false;
    Shared::Faction::FactionType FactionType() const { return _type; }
    const Messages::Mission& Mission() const { return _mission; }

    /// The portrait is a sprite of the skin; empty for none.
    void SetFactionType(Shared::Faction::FactionType type, const std::string& portrait);
    void UpdateLayout();
    void Set(const Messages::Mission& mission);
    void SetCooltime(double availableAt);
    void SetHasntMission(const std::string& text);
    void SetUnknown();
    bool IsNoiseRunning() const { return _noise.IsRunning(); }

protected:
    void OnInit() override;
    void OnRefresh(State state) override;
    void OnUpdate() override;

private:
    void ShowMission();
    void ShowCooltime();
    void TryChangeNoise(std::function<void()> change);
    Routine Noise(std::function<void()> change);
    void UpdateTimerLabel();
    void ApplySaturation(bool selected);

    Link<Node> _infoContainer;
    Link<Node> _unknownContainer;
    Link<Node> _infoesObject;
    Link<UIWidget> _mainWidget;
    Link<UIWidget> _contentWidget;
    Link<UISprite> _portraitWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _commentLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _unknownLabel;
    Link<UILabel> _hasntMissionLabel;
    Link<Node> _doingLabel;
    Link<UISprite> _noiseTexture;
    std::string _noiseTexture1 = "mission_noise_1";
    std::string _noiseTexture2 = "mission_noise_2";
    Link<MissionBonusInfoWidget> _bonusWidget;

    std::string _commentText;
    float _nextTimerUpdateAt = 0;
    Messages::Mission _mission;
    double _availableAt = 0;
    std::string _commentSubColor;
    Color _portraitColor{1, 1, 1, 1};
    RoutineHandle _noise;
    Shared::Faction::FactionType _type = Shared::Faction::FactionType::Invalid;
};

} // namespace Tarvish
