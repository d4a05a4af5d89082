// How far a rein's taming has come: a bar that fills as it goes, with a second bar for the end that feeding would
// bring, the time left, and a mark once it is done. It shows a rein in a cage, one carried in the bag, or nothing.
#pragma once

#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/Pets.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>

namespace Tarvish {

class TweenerPlayer;
class UILabel;
class UISprite;

class DomesticRatioWidget : public UIWidget {
    COMPONENT(DomesticRatioWidget, UIWidget)

public:
    void Set(const Messages::DomesticationInfo& domestication, std::optional<double> modifiedDomesticationTime = {});
    void Set(const Messages::Reins& rein);
    void SetBlank();
    void Refresh();
    void SetProgressState(const Messages::DomesticationInfo& domestication);
    void SetProgressState(float ratio, CageStatus status, const std::string& timeText);
    void SetWidgetActivation(CageStatus status);
    void PlayYammyAnimation();

    UILabel& TimeLabel() const { return *_timeLabel; }
    UISprite& ProgressBar() const { return *_ratioSprite; }
    UIWidget& EstimationBar() const { return *_estimationRatio; }
    UISprite& StateIcon() const { return *_staticStateIcon; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void SetDomesticateTimer(const Messages::DomesticationInfo& domestication, std::optional<double> modified);
    void SetBar(UIWidget& bar, float remaining) const;

    Link<UISprite> _staticStateIcon;
    Link<UIWidget> _gaugeHolderWidget;
    Link<UISprite> _ratioSprite;
    Link<UIWidget> _estimationRatio;
    Link<UILabel> _timeLabel;
    Link<TweenerPlayer> _inProgressAnimation;
    Link<TweenerPlayer> _yammyAnimation;

    bool _skipAnimation = false;
    std::optional<Messages::DomesticationInfo> _domestication;
    std::optional<Messages::Reins> _rein;
    std::optional<double> _modifiedDomesticationTime;
    std::optional<double> _dirtyAt;
};

} // namespace Tarvish
