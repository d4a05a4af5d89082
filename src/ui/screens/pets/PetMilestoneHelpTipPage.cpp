/*
 * Fills a scroll view once with fixed pairs of title and text. Titles and texts come from two
 * pools, but both go through Add into the one Widgets list, and the order of the calls in Init is
 * the order on the page. Each time the page is enabled it goes back to its start.
 */
#include "ui/screens/pets/PetMilestoneHelpTipPage.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneHelpTipPage, _items, _titleWidgets, _commentWidgets);

using L10N::T::_;

void PetMilestoneHelpTipPage::Init() {
    if (std::exchange(_initialized, true)) return;
    // Drops whatever the scroll view listed before, so it holds just the widgets added below.
    _items->Widgets.clear();
    _titleWidgets.Init();
    _commentWidgets.Init();
    // AddTitle and AddComment take their nodes with GetNext, so Init keeps all its calls to them
    // between BeginLoad and EndLoad.
    _titleWidgets.BeginLoad();
    _commentWidgets.BeginLoad();
    AddTitle(_("동물의 성장이란?"));
    AddComment(_("길들인 동물은 플레이어와 같이 다니면 플레이어가 경험치를 얻을 때 함께 성장할 수 있습니다. 또한 "
                 "축사에서 홀로 훈련하거나 자원을 생산하며 성장할 수도 있습니다."));
    AddTitle(_("속성 발견이란?"));
    AddComment(_("동물은 성장하며 특정 레벨이 될 때마다 새로운 속성을 발견할 수 있습니다. 어떤 먹이를 줬는지에 따라 "
                 "발견하는 속성이 달라질 수 있습니다. 같은 동물이라도 등급이 높으면, 성장 과정 중 더 자주 속성을 "
                 "발견할 수 있습니다."));
    AddTitle(_("특수 행동이란?"));
    AddComment(
        _("동물은 60레벨까지 자라면 여러 특수 행동 중 한 가지 특수 행동을 익힙니다. 동물이 어떤 종류인지, 그리고 "
          "어떤 속성들을 갖고 있는지에 따라 익힐 수 있는 특수 행동이 달라집니다."));
    _titleWidgets.EndLoad();
    _commentWidgets.EndLoad();
}

void PetMilestoneHelpTipPage::OnEnable() {
    Component::OnEnable();
    // Makes sure the texts are in place before the scroll position is reset; after the first time
    // it returns at once.
    Init();
    _items->ResetPosition();
}

void PetMilestoneHelpTipPage::AddTitle(const std::string& text) {
    Add(*_titleWidgets.GetNext(), text);
}

void PetMilestoneHelpTipPage::AddComment(const std::string& text) {
    Add(*_commentWidgets.GetNext(), text);
}

void PetMilestoneHelpTipPage::Add(Node& object, const std::string& text) {
    object.SetActive(true);
    SetText(object, text);
    _items->Widgets.emplace_back(object.Get<UIWidget>());
}

void PetMilestoneHelpTipPage::SetText(Node& object, const std::string& text) {
    if (Node* label = object.Find("Text")) label->Get<UILabel>()->SetText(text);
    // Runs after the text is set, so that the layout is worked out with the new text. A node
    // without a Text child or without a layout just skips that step.
    if (auto* layout = object.Get<RectLayoutComponent>()) layout->UpdateLayout();
}

} // namespace Tarvish
