/*
 * Formats the capacity and title texts of a cage list and opens its help tooltip. TitleText writes
 * the question icon into the title, and ShowHelp later looks for a child sprite by that same name,
 * so the two have to keep sharing QuestionIcon.
 */
#include "ui/screens/pets/CageListHeader.h"

#include "core/text/L10N.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::CageListHeader {
namespace {

constexpr float HelpSeconds = 10;
constexpr int HelpWidth = 400;
constexpr const char* QuestionIcon = "img_loading_unknown_question1";

} // namespace

std::string CapacityText(int taken, int size) {
    return L10N::T::Format("{0} / {1}", UIExtension::ToEncodedColor(std::to_string(taken), PresetColor::UIYellow),
                           UIExtension::ToEncodedColor(std::to_string(size), PresetColor::UIMoreLightGray));
}

std::string TitleText() {
    return L10N::T::Format("{0} [icon={1}]", L10N::T::_("축사 동물"), QuestionIcon);
}

void ShowHelp(UILabel& title, const std::string& text) {
    auto* popups = UIManager::Popup();
    auto* tooltip = popups ? popups->FindTooltip<WidgetTooltipControl>() : nullptr;
    // A tooltip that the popup layer already has is used again, and a new one is taken only when
    // there is none. If neither can be had, the call ends without showing anything.
    if (!tooltip) tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set("", text, HelpWidth, 0);
    if (UIWidget* icon = UIUtility::GetChildSprite(&title, QuestionIcon)) {
        tooltip->Show(icon, {}, HelpSeconds);
    } else {
        tooltip->Show(HelpSeconds);
    }
}

} // namespace Tarvish::CageListHeader
