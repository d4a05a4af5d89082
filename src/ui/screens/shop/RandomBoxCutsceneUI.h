// The overlay of a random box's cut-scene: a curtain into and out of it, a skip button, and a guide that shows how to
// drag along the tape, the first few times on a device. Drags over it go to the box.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Fields.h"
#include "ui/screens/cutscene/CutsceneUIBase.h"

#include <string_view>

namespace Tarvish {

class SelectableWidget;
class UILabel;
class UISprite;

class RandomBoxCutsceneUI : public CutsceneUIBase {
    COMPONENT(RandomBoxCutsceneUI, CutsceneUIBase)

public:
    struct FadeInfo {
        Color CurtainColor = Colors::Black;
        float Duration = 0.3f;
        FIELDS(CurtainColor, Duration)
    };

    static constexpr std::string_view GuideCountKey = "cutscene_shop_guide_count";

    static int GuideCount();

    void Open(Callback<> opened) override;
    void Close(Callback<> closed) override;
    /// The box waits for the player's drag; only the first few cut-scenes on a device show how.
    void StartGuide();
    void StopGuide();

private:
    void OnAwake() override;
    void OnDisable() override;
    void OnDrag(Vector2 delta);
    void PlayCurtain(float fadeIn, float fadeOut, const Color& color, Callback<> covered);

    FadeInfo _openingFade;
    FadeInfo _closingFade;
    Link<SelectableWidget> _skipButton;
    Link<UISprite> _guide;
    Link<UILabel> _skipLabel;
    int _maxGuideCount = 3;
};

} // namespace Tarvish
