#include "ui/screens/encyclopedia/EncyclopediaSubMemoViewer.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaSubMemoTextNode, _textLabel);
DEFINE_COMPONENT(EncyclopediaSubMemoViewer, _titleLabel, _scollList);

void EncyclopediaSubMemoTextNode::Set(MemoSystem::MemoType memoType, int memoId, float number, bool available) {
    if (!std::exchange(_isInit, true)) {
        _widget = GetNode()->Get<UIWidget>();
        _defaultFontSize = _textLabel->GetFontSize();
        _defaultSpacing = _textLabel->GetSpacing();
    }
    _textLabel->SetText(L10N::T::Format("#{0}\n{1}", number, MemoSystem::GetMemoText(memoType, memoId)));
    Node& label = *_textLabel->GetNode();
    label.SetLocalScale({1, 1, 1});
    _textLabel->SetFontSize(_defaultFontSize);
    _textLabel->SetSpacing(_defaultSpacing);
    _textLabel->SetWidth(_widget->Width() - 60);
    float height = static_cast<float>(_textLabel->Height());
    if (!available) {
        // Not collected yet: the text keeps its place and size on the screen, drawn from a font too small to read.
        _textLabel->SetFontSize(InvisibleMemoFontSize);
        const float factor = _defaultFontSize * 0.25f;
        _textLabel->SetWidth(static_cast<int>(_textLabel->Width() / factor));
        // The gaps between its lines shrink with the font, so that the lines stand where read ones would.
        _textLabel->SetSpacing(_defaultSpacing / factor);
        label.SetLocalScale({factor, factor, 1});
        height = _textLabel->Height() * factor;
    }
    _widget->SetHeight(static_cast<int>(std::trunc(height + 40)));
    // From the corner of the height just given: a widget that grows about its middle moves its top edge.
    const Box2 box = _widget->LocalBox();
    label.SetLocalPosition({box.Min.x + 30, box.Max.y - 20, 0});
}

void EncyclopediaSubMemoViewer::Show(MemoType type, const Submemo& memo, int initMemo) {
    _isOpen = true;
    _type = type;
    GetNode()->SetActive(true);
    _titleLabel->SetText(memo.Title);
    const std::vector<bool>& flags = MemoSystem::Instance()->GetActiveMemoFlags(type);
    auto& nodes = _scollList->Nodes;
    nodes.Init();
    nodes.BeginLoad();
    int focus = 0;
    for (size_t index = 0; index < memo.Indexes.size(); ++index) {
        const int id = memo.Indexes[index];
        const bool available = id >= 0 && id < static_cast<int>(flags.size()) && flags[id];
        if (id == initMemo) focus = static_cast<int>(index);
        nodes.GetNext()->Get<EncyclopediaSubMemoTextNode>()->Set(type, id, memo.Numbers[index], available);
    }
    nodes.EndLoad();
    _scollList->ResetPosition();
    _scollList->MoveToNode(focus);
}

void EncyclopediaSubMemoViewer::Hide() {
    _isOpen = false;
    GetNode()->SetActive(false);
}

} // namespace Tarvish
