// The credits: the text of the game's makers and of what it is built on, rolling upwards, that the player may drag.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <string>
#include <vector>

namespace Tarvish {

class TweenAlpha;
class UILabel;
class UIScrollView;

/// Closes itself a few seconds after the end, or on a second tap: the first shows how to close it.
class CreditGroup : public UIBase {
    COMPONENT(CreditGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Credit"; }
    struct CreditFile {
        std::string Locale;
        std::string File;
        FIELDS(Locale, File)
    };

    /// The text for the present language, else the first; empty when there is none.
    std::string GetCreaditFile() const;

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTouched();
    void OnTweenFinish();
    void OnScrollViewDragStart();
    void OnScrollViewStopMoving();
    /// How far the text can still roll.
    float RemainingScroll() const;

    Link<UIScrollView> _scrollView;
    Link<UILabel> _credits;
    Link<Node> _touchBox;
    Link<TweenAlpha> _closeButton;
    float _scrollSpeed = 100;
    float _waitStartDuration = 1;
    float _waitFinishDuration = 3;
    float _touchPauseDuration = 1;
    std::vector<CreditFile> _creditFiles;

    bool _isScrolling = false;
    bool _dragged = false;
    float _startTimer = 0;
    float _finishTimer = 0;
    float _pauseTimer = 0;
};

} // namespace Tarvish
