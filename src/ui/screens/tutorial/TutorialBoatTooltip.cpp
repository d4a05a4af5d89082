#include "ui/screens/tutorial/TutorialBoatTooltip.h"

#include "actors/structures/Artifact.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(TutorialBoatTooltip, _titleWidget, _titleLabel, Keyed("comments", _comments), _minWidth, _offset);

namespace {
/// The rows stand in from the card's sides as far as its title does, and end this far above its bottom.
constexpr int SidePadding = 20;
constexpr int BottomPadding = 14;
} // namespace

void TutorialBoatTooltip::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
    _comments.Init();
}

void TutorialBoatTooltip::Set(Artifact* target, std::string title, Lines lines) {
    _target = target;
    _title = std::move(title);
    _commentList = std::move(lines);
}

void TutorialBoatTooltip::OnVisibleUpdate() {
    UpdatePosition();
    // A ring open around the raft puts its top entries where the card hangs: the card makes way until it closes.
    const Node* ringed = InteractionMenuListWidgetBase::ShownTarget();
    const Node* raft = _target ? _target->GetNode() : nullptr;
    if (ringed && raft && (raft->IsUnder(ringed) || ringed->IsUnder(raft))) Widget().SetAlpha(0);
}

void TutorialBoatTooltip::UpdatePosition() {
    if (!_target) {
        Hide();
        return;
    }
    if (!MainCamera::HasInstance()) {
        TooltipBase::UpdatePosition();
        return;
    }
    // It hangs over the raft, its bottom at the point above the raft's middle.
    const Vector3 at = MainCamera::WorldToTesselPos(_target->Center() + _offset, GetNode()->Parent());
    const auto* popup = GetNode()->Get<UIWidget>();
    GetNode()->SetLocalPosition(at + Vector3(0, popup ? static_cast<float>(popup->Height()) : 0, 0));
}

void TutorialBoatTooltip::FillData() {
    _titleLabel->SetText(_title);
    _comments.Set(static_cast<int>(_commentList.size()));
    for (int index = 0; index < _comments.Count(); ++index)
        _comments[index]->Set(_commentList[index].first, _commentList[index].second);
}

void TutorialBoatTooltip::UpdateLayout() {
    int width = _minWidth;
    for (KeyValueLabel* row : _comments)
        width = std::max(width, static_cast<int>(row->GetPreferredSize().x) + 2 * SidePadding);
    // The rows hang from the card's top, the first where the template puts it, below the title.
    float y = _comments.Count() > 0 ? _comments[0]->GetNode()->LocalPosition().y : 0;
    const float x = _comments.Count() > 0 ? _comments[0]->GetNode()->LocalPosition().x : 0;
    int height = _comments.Count() > 0 ? static_cast<int>(-y) + BottomPadding : _titleWidget->Height();
    for (KeyValueLabel* row : _comments) {
        row->UpdateLayout(width - 2 * SidePadding);
        row->GetNode()->SetLocalPosition({x, y, 0});
        const int rowHeight = row->GetNode()->Get<UIWidget>()->Height();
        y -= static_cast<float>(rowHeight);
        height += rowHeight;
    }
    if (auto* popup = GetNode()->Get<UIWidget>()) {
        popup->SetWidth(width);
        popup->SetHeight(height);
    }
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish::UI::Popup
