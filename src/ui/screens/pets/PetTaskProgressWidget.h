// The progress of a pet's task in a grow cage: the time left, a filling gauge, the products cycling on an icon, and
// where feeding would move the end to.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ItemIconTex;
class UILabel;
class UISprite;
class UIWidget;

class PetTaskProgressWidget : public Component, public IUIInitializable {
    COMPONENT(PetTaskProgressWidget, Component)

public:
    /// A sprite, an item's icon at a level, or both.
    struct IconData {
        std::optional<std::string> Icon;
        std::optional<std::pair<std::string, int>> ItemIcon;
        void SetIcon(ItemIconTex& texture) const;
    };

    /// `modified` is the end that feeding would give; within a second of the task's own end it counts as none.
    void Set(const Messages::Pet& pet, const Messages::TaskStatus& task, std::optional<double> modified = {});

    bool IsFinished() const;
    float Progress() const;
    std::optional<float> PredictedProgress() const;
    std::string TimerText() const;
    std::size_t IconCount() const { return _iconList.size(); }

    void Init() override;

private:
    void OnUpdate() override;
    void Step();
    void RefreshIcons();
    /// The time left and, with a predicted end, where it would go.
    void UpdateTimer(std::string& text, float& period) const;

    Link<UIWidget> _timerWidget;
    Link<UILabel> _timerLabel;
    Link<ItemIconTex> _iconTexture;
    Link<UISprite> _finishedSprite;
    Link<UISprite> _progressSprite;
    Link<UISprite> _predictProgressSprite;

    Messages::Pet _pet;
    Messages::TaskStatus _taskStatus;
    std::optional<double> _modifiedTaskTime;
    float _duration = 0;
    std::vector<IconData> _iconList;
    std::optional<int> _currentIconIndex;
    std::array<Ref<ItemIconTex>, 2> _iconTextures;
    double _dirtyAt = 0;
    bool _initialized = false;
};

} // namespace Tarvish
