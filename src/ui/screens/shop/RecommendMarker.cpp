/*
 * Chooses at most one badge for a commodity and paints it. The first overload decides and passes
 * the text and colours to the second, which also shows the node again after an earlier commodity
 * has hidden it.
 */
#include "ui/screens/shop/RecommendMarker.h"

#include "core/text/L10N.h"
#include "logic/shop/ShopSystem.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RecommendMarker, _textLabel, _background, _isSimple);

using Shared::Purchaser::Tags;

void RecommendMarker::Set(const Logic::Shop::Commodity& commodity) {
    const Color white = Colors::White;
    // The first match wins, so the order of the tests is the priority. An event commodity that is
    // still unread shows "New", and its event badge appears only once it is read and has no
    // first-purchase bonus.
    if (!ShopSystem::Instance()->IsReadCommodity(commodity.Id)) {
        Set("New", white, Color{0.55f, 0.15f, 0.15f});
    } else if (commodity.IsFirstPurchaseBonus({})) {
        Set(L10N::T::_("최초 구매"), white, Color{0, 0.54f, 0.33f});
    } else if (commodity.HasTag(Tags::Event)) {
        Set(_isSimple ? "[icon=icon_event:1.3]" : L10N::T::Format("[icon=icon_event:1.3] {0}", L10N::T::_("이벤트")),
            white, Color{0.69f, 0.16f, 0.31f});
    } else if (commodity.HasTag(Tags::Recommended)) {
        Set(_isSimple ? "[icon=icon_recommend:1.3]"
                      : L10N::T::Format("[icon=icon_recommend:1.3] {0}", L10N::T::_("추천")),
            white, Color{0.14f, 0.34f, 0.74f});
    } else {
        GetNode()->SetActive(false);
    }
}

void RecommendMarker::Set(const std::string& text, Color textColor, Color background) {
    _textLabel->SetText(text);
    _textLabel->SetColor(textColor);
    _textLabel->SetEffectColor(background);
    _background->SetColor(background);
    GetNode()->SetActive(true);
}

} // namespace Tarvish
