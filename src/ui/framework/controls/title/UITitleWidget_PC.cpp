/*
 * Shows and hides the counters of a title bar, keeps the skill and pet numbers current and lays
 * the bar out. SetTitleCurrencies passes each type to EnableCurrency, which ties the two numbers
 * to their systems' events while their counters are enabled, and then calls UpdateLayout. The
 * refreshes do nothing while their counter is inactive, so a counter has to be shown before its
 * number is read. EnableCurrency alone does not place the counters again; a caller that uses it
 * directly needs UpdateLayout after it.
 */
#include "ui/framework/controls/title/UITitleWidget_PC.h"

#include "actors/pets/PetManager.h"
#include "core/text/L10N.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/messages/pets/PetCare.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/menu/MenuStripGroup.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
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
    // Runs over the enum rather than the list, so that types left out are hidden, a duplicate
    // makes no difference and an empty list hides every counter.
    for (const auto type : EnumValues<TitleCurrencyType>()) EnableCurrency(type, std::ranges::count(types, type) > 0);
    UpdateLayout();
}

void UITitleWidget_PC::EnableCurrency(TitleCurrencyType type, bool enable) {
    // The enum's order is the order of _currencies; at() throws for a type beyond its three
    // places.
    UIExtension::Show(_currencies.at(static_cast<int>(type)), enable);
    // Both counters read "<em>{0}</em> <weak>/ {1}</weak>", and are refreshed when the bar is enabled too.
    if (type == TitleCurrencyType::SkillPoint && SkillSystem::HasInstance()) {
        auto skills = SkillSystem::Instance();
        // Taken off before it is put on, so that enabling twice leaves one subscription and
        // disabling leaves none.
        skills->SkillListUpdated.Remove(this, &UITitleWidget_PC::RefreshSkillPoints);
        if (enable) {
            skills->SkillListUpdated.Add(this, &UITitleWidget_PC::RefreshSkillPoints);
            RefreshSkillPoints();
        }
    }
    if (type == TitleCurrencyType::PetCount && StatisticsSystem::HasInstance()) {
        auto statistics = StatisticsSystem::Instance();
        statistics->StatisticsUpdated.Remove(this, &UITitleWidget_PC::UpdatePetCount);
        if (enable) {
            statistics->StatisticsUpdated.Add(this, &UITitleWidget_PC::UpdatePetCount);
            UpdatePetCount();
        }
    }
}

void UITitleWidget_PC::OnStart() {
    UITitleWidget::OnStart();
    const auto onClick = [this](TitleCurrencyType type, void (*handler)()) {
        if (const auto& counter = _currencies.at(static_cast<int>(type)))
            PointerEvents::Get(counter->GetNode())->Clicked.Add(this, [handler](Node*) { handler(); });
    };
    onClick(TitleCurrencyType::PetCount, &PetGroup::OnClickPetCountButton);
    onClick(TitleCurrencyType::PetVoucher, &PetGroup::OnClickPetVoucherButton);
}

void UITitleWidget_PC::OnEnable() {
    UITitleWidget::OnEnable();
    RefreshSkillPoints();
    UpdatePetCount();
}

void UITitleWidget_PC::UpdatePetCount() {
    if (!_currencies.at(static_cast<int>(TitleCurrencyType::PetCount))->GetNode()->IsActive()) return;
    // The label is written in the callback. No info counts as 0: three pets of at most ten read 3
    // / 10, a missing answer 0 / 10.
    PetManager::GetPetList({this, [this](const std::optional<Messages::PetsInfo>& info) {
                                const auto held = info ? info->Pets.Data.size() : 0;
                                _petCountLabel->SetText(
                                    L10N::T::Format("<em>{0}</em> <weak>/ {1}</weak>", held, PetGroup::MaxTamingPet()));
                            }});
}

void UITitleWidget_PC::RefreshSkillPoints() {
    if (!SkillSystem::HasInstance() ||
        !_currencies.at(static_cast<int>(TitleCurrencyType::SkillPoint))->GetNode()->IsActive())
        return;
    auto skills = SkillSystem::Instance();
    _skillPointLabel->SetText(
        L10N::T::Format("<em>{0}</em> <weak>/ {1}</weak>", skills->RemainSkillPoint, skills->SkillPoint));
}

void UITitleWidget_PC::FrameScreen(const UIBase& screen) {
    // On such a screen the background goes one unit past the bar's top and runs to the screen's
    // right edge.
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
    // From the last type to the first, so the last one shown stands furthest right and a hidden
    // one takes no room. With CloseButtonRoom() at 40 and shown widths of 60 and then 100, the
    // right anchors become -48 and -116, and reserved ends at 176.
    for (const auto& counter : _currencies | std::views::reverse) {
        if (!UIExtension::IsShown(counter)) continue;
        counter->RightAnchor.Absolute = -CloseButtonRoom() - reserved - Gap;
        reserved += counter->Width() + Gap;
    }
    ArrangeTitle(reserved);

    constexpr int MenuGap = 10;
    // Asked again each time the screen opens: while the scene's screens are still being made, the menu's strip may be
    // yet to come, and looking for it by class would make stand-ins of every screen that waits to be opened.
    const auto* menu = UIManager::FindMade<TitleBarMenuGroup>();
    Node* menuStart = menu ? menu->TitleBarRightAnchor() : nullptr;
    if (!menuStart || !Parent() || Parent()->Anchor() != AnchorType::Fullscreen) return;
    // Comes after ArrangeTitle, so that the title ends 10 units before the menu's strip whatever
    // right anchor it had.
    TitleLabel->RightAnchor.Set(menuStart, 0, -MenuGap);
    TitleLabel->ResetAnchors();
}

} // namespace Tarvish
