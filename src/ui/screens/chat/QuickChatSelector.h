// The quick chat popup of the HUD's chat button: thirteen ready phrases, in rows that grow upwards. A click hands the
// chosen phrase's source text to whoever listens, who says it.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <array>
#include <string_view>

namespace Tarvish {

class UIWidget;

class QuickChatSelector : public TooltipBase {
    COMPONENT(QuickChatSelector, TooltipBase)

public:
    /// The source text, untranslated. There is one selector, made when first shown; this can be followed before then.
    static inline Event<std::string_view> QuickChatClicked;

    static constexpr std::array<std::string_view, 13> QuickChats{
        "네",         "아니오",       "죄송합니다",      "감사합니다", "도와줘요", "좋아요",     "물러나세요",
        "따라오세요", "가는중이에요", "제 위치 {0}에요", "어디에요?",  "축하축하", "다음에 봐요"};
    /// What the popup shows in place of the speaker's coordinates.
    static constexpr std::string_view PlaceholderPosition = "(X Y)";

    /// Where the popup stands: beside this widget.
    Ref<UIWidget> ParentTarget;

protected:
    void OnAwake() override;
    void UpdateLayout() override;

private:
    void Build();
    void OnClickQuickChatButton(int index);

    ListObjectPool<> _buttons;
    int _minWidth = 120;
    bool _isBuilt = false;
};

} // namespace Tarvish
