/*
 * Switches a card's node on or off and, in the same step, has the visible controller of the UIBase
 * above it hide or bring back the other screens.
 */
#include "ui/screens/chapter/ChapterCardBase.h"

#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/VisibleController.h"

#include <string>

namespace Tarvish {

DEFINE_COMPONENT(ChapterCardBase);

namespace {
constexpr float FadeSeconds = 0.3f;
} // namespace

void ChapterCardBase::ShowCard(std::string_view hideKey) {
    GetNode()->SetActive(true);
    if (UIBase* parent = Parent())
        parent->GetVisibleController().HideExceptForMe(true, std::string(hideKey), FadeSeconds);
}

void ChapterCardBase::HideCard(std::string_view hideKey) {
    GetNode()->SetActive(false);
    if (UIBase* parent = Parent())
        parent->GetVisibleController().HideExceptForMe(false, std::string(hideKey), FadeSeconds);
}

// Found among the parents at first use and then kept; without one the card still switches, but no
// screen is hidden.
UIBase* ChapterCardBase::Parent() {
    if (!_parent) _parent = GetNode()->GetInParents<UIBase>();
    return _parent.Get();
}

} // namespace Tarvish
