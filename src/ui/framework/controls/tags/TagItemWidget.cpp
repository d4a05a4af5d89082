#include "ui/framework/controls/tags/TagItemWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Tags.h"
#include "logic/items/TagData.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/scrolling/DragForwarder.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(TagItemWidget, _icon, _name);

namespace {

constexpr int TooltipMaxWidth = 500;
constexpr float TooltipSeconds = 60;
constexpr Vector2 TooltipOffset{5, 0};

} // namespace

void TagItemWidget::Set(const Yaml::Tag& tag, int level) {
    _tag = &tag;
    _level = level;
    if (_name) {
        const std::string name = L10N::T::_(tag.Name.ToString());
        _name->SetText(tag.IsMajor() ? name : TagData::GetNameWithLevel(name, static_cast<float>(level)));
        _name->SetColor(TagData::GetGradeColor(tag.Grade));
    }
    if (_icon) _icon->SetSpriteName(tag.Icon);
}

void TagItemWidget::OnStart() {
    UIWidget::OnStart();
    if (!GetNode()->Get<UICollider>()) return;
    // A tag inside a scroll list still drags the list.
    const Node* parent = GetNode()->Parent();
    auto* scrollView = parent ? parent->GetInParents<UIScrollView>() : nullptr;
    if (!scrollView) return;
    GetNode()->GetOrAdd<DragForwarder>()->ScrollView = Ref(scrollView);
}

void TagItemWidget::OnClick() {
    if (!_tag || _tag->Description.IsEmpty()) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    const std::string name = L10N::T::_(_tag->Name.ToString());
    const std::string description = L10N::T::_(_tag->Description.ToString());
    if (_tag->VisibleLevel)
        tooltip->Set(name, LocalizeUtil::FormatLevel(_level), description, TooltipMaxWidth, 0);
    else
        tooltip->Set(name, description, TooltipMaxWidth, 0);
    tooltip->Show(this, TooltipOffset, TooltipSeconds);
}

} // namespace Tarvish
