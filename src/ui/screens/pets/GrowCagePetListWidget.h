// The grow cage's list: how many pets it keeps of how many places, a row to add one while there is room, and a row
// for each pet with its portrait, grades, level and task. Other tamers' pets are listed but cannot be chosen.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetCages.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class ItemGradeViewer;
class NodesScrollView;
class UILabel;
class UISprite;
class UIWidget;

class GrowCagePetListItemWidget : public SelectableWidget {
    COMPONENT(GrowCagePetListItemWidget, SelectableWidget)

public:
    std::optional<Messages::Pet> Pet;
    std::optional<Messages::TaskStatus> Task;
    Event<const Messages::Pet&> SkipTaskCheat;

    void Set(const Messages::Pet& pet, const std::optional<Messages::TaskStatus>& task);
    void SetAsAddable();
    void SetTaskProgress(const std::optional<Messages::TaskStatus>& task);

    UILabel& Info() const { return *_infoLabel; }
    bool ShowsFinished() const;
    float Progress() const;

private:
    void OnAwake() override;
    void OnUpdate() override;

    Link<Node> _contentsWidget;
    Link<UISprite> _portrait;
    Link<ItemGradeViewer> _gradeViewer;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _oldLabel;
    Link<UISprite> _progressSprite;
    Link<UISprite> _taskIconSprite;
    Link<UISprite> _taskFinishedSprite;
    Link<UISprite> _addableSprite;
    Link<Node> _taskIdleObject;
    Link<Node> _cheatButton;

    float _duration = 0;
    double _dirtyAt = 0;
};

class GrowCagePetListWidget : public Component, public IUIInitializable {
    COMPONENT(GrowCagePetListWidget, Component)

public:
    Event<const Messages::Pet&> Selected;
    Event<> PetAdded;
    Event<const Messages::Pet&> SkipTaskCheat;

    void Init() override;
    void Set(const Artifact& structure);
    void Select(const std::optional<std::string>& entityId);

    std::vector<GrowCagePetListItemWidget*> Rows() const;
    UILabel& Capacity() const { return *_capacityLabel; }

private:
    void OnAwake() override { Init(); }
    void OnDisable() override;
    void OnClickRow(GrowCagePetListItemWidget* row);
    void ShowHelp();

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _capacityLabel;
    Link<NodesScrollView> _petList;

    bool _resetFlag = false;
    bool _initialized = false;
};

} // namespace Tarvish
