// The card over the tutorial island's raft: for each of its slots, what has been put in of what it needs.
#pragma once

#include "engine/base/Ref.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class Artifact;
class KeyValueLabel;
class UILabel;
class UIWidget;

namespace UI::Popup {

class TutorialBoatTooltip : public TooltipBase {
    COMPONENT(TutorialBoatTooltip, TooltipBase)

public:
    using Lines = std::vector<std::pair<std::string, std::string>>;

    void Set(Artifact* target, std::string title, Lines lines);

protected:
    void OnAwake() override;
    void OnVisibleUpdate() override;
    void FillData() override;
    void UpdateLayout() override;
    void UpdatePosition() override;

private:
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    ListObjectPool<KeyValueLabel> _comments;
    int _minWidth = 300;
    /// Above the raft's centre, in the world.
    Vector3 _offset;
    std::string _title;
    Lines _commentList;
    Ref<Artifact> _target;
};

} // namespace UI::Popup

} // namespace Tarvish
