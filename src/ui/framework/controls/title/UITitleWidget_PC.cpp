#include "ui/framework/controls/title/UITitleWidget_PC.h"

#include "core/text/L10N.h"
#include "logic/skills/SkillSystem.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/menu/MenuStripGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <ranges>

namespace Tarvish {

DEFINE_COMPONENT(UITitleWidget_PC, _borderWidget, _currencies, _skillPointLabel, _petCountLabel);

void UITitleWidget_PC::ShowBorder(bool show) {
    UIExtension::Show(_borderWidget, show);
}

void UITitleWidget_PC::SetTitleCurrencies(std::span<const TitleCurrencyType> types) {
    for (const auto type : EnumValues<TitleCurrencyType>()) EnableCurrency(type, std::ranges::count(types, type) > 0);
    UpdateLayout();
}

void UITitleWidget_PC::EnableCurrency(TitleCurrencyType type, bool enable) {
    UIExtension::Show(_currencies.at(static_cast<int>(type)), enable);
    // Both counters read "<em>{0}</em> <weak>/ {1}</weak>", and are refreshed when the bar is enabled too.
    if (type == TitleCurrencyType::SkillPoint && SkillSystem::HasInstance()) {
        auto skills = SkillSystem::Instance();
        skills->SkillListUpdated.Remove(this, &UITitleWidget_PC::RefreshSkillPoints);
        if (enable) {
            skills->SkillListUpdated.Add(this, &UITitleWidget_PC::RefreshSkillPoints);
            RefreshSkillPoints();
        }
    }
    // TODO(pets): while shown, keep _petCountLabel at the number of pets and MaxTamingPet (StatisticsUpdated); pass
    // clicks on the pet and voucher counters to PetGroup
}

void UITitleWidget_PC::RefreshSkillPoints() {
    if (!SkillSystem::HasInstance()) return;
    auto skills = SkillSystem::Instance();
    _skillPointLabel->SetText(
        L10N::T::Format("<em>{0}</em> <weak>/ {1}</weak>", skills->RemainSkillPoint, skills->SkillPoint));
}

void UITitleWidget_PC::FrameScreen(const UIBase& screen) {
    const bool rightSide = screen.Anchor() == AnchorType::FullscreenMobileOnly;
    Background->LeftAnchor.Set(GetNode(), 0, 0);
    Background->TopAnchor.Set(GetNode(), 1, rightSide ? 1 : 0);
    if (rightSide)
        Background->RightAnchor.SetScreen(1, 0);
    else
        Background->RightAnchor.Set(GetNode(), 1, 0);
    _borderWidget->SetAnchor(screen.GetNode(), -1, -1, 1, 1);
}

void UITitleWidget_PC::UpdateLayout() {
    if (const UIBase* screen = Parent()) FrameScreen(*screen);

    constexpr int Gap = 8;
    int reserved = 0;
    for (const auto& counter : _currencies | std::views::reverse) {
        if (!UIExtension::IsShown(counter)) continue;
        counter->RightAnchor.Absolute = -CloseButtonRoom() - reserved - Gap;
        reserved += counter->Width() + Gap;
    }
    ArrangeTitle(reserved);

    constexpr int MenuGap = 10;
    const auto* menu = UIManager::FindScript<TitleBarMenuGroup>();
    Node* menuStart = menu ? menu->TitleBarRightAnchor() : nullptr;
    if (!menuStart || !Parent() || Parent()->Anchor() != AnchorType::Fullscreen) return;
    TitleLabel->RightAnchor.Set(menuStart, 0, -MenuGap);
    TitleLabel->ResetAnchors();
}

} // namespace Tarvish
