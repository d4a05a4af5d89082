// The play guide's spotlight: points an arrow at a widget, explains it, and cannot be dismissed for a moment.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

class UIBasicSprite;
class UILabel;
class UIPanel;

class GuideTooltip : public TooltipBase {
    COMPONENT(GuideTooltip, TooltipBase)

public:
    /// What callers pass to LockSkip.
    static inline float SpotlightGuideUnskippableTime = 2;

    /// Where the comment wraps, for one showing; 0 is the template's width.
    int CommentWidth = 0;

    void Set(std::string title, std::string comment);
    // Call these after showing it.
    /// Draws the widgets at and below the node over the shade, until the guide hides.
    void ModifyDrawPanel(Node* target);
    /// For so many seconds of game time, nothing that the player does dismisses it.
    void LockSkip(float lockTime);

protected:
    void OnAwake() override;
    void OnHide() override;
    /// The lock time is over.
    virtual void RestoreHideWhenTouch();

private:
    struct LentWidget {
        Ref<UIWidget> Widget;
        Ref<UIPanel> OwnPanel;
    };

    void FillData() override;
    void UpdateLayout() override;
    void UpdatePosition() override;
    Routine CoLockSkip(float lockTime);
    void ReturnWidgets();

    // The labels and the arrow have their pivots at the top left, which is also where the unturned arrow points.
    Link<UILabel> _titleLabel;
    Link<UILabel> _commentLabel;
    Link<UIBasicSprite> _arrowTexture;
    Link<UIPanel> _tesselOverPanel;
    int _defaultCommentWidth = 0;
    /// Between arrow, title and comment.
    float _pad = 15;

    std::string _title;
    std::string _comment;
    std::vector<LentWidget> _lentWidgets;
    RoutineHandle _lockSkipProcess;
    bool _hideWhenTouchDefault = true;
    bool _hideWhenTouchModalBgDefault = true;
};

/// No press dismisses it: once the lock time is over it shows a key hint, and the confirm key does.
class GuideTooltip_PC : public GuideTooltip {
    COMPONENT(GuideTooltip_PC, GuideTooltip)

public:
    static inline bool IsShow = false;

private:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override { IsShow = false; }
    void OnTryConfirmOnModal() override;
    void RestoreHideWhenTouch() override { EnableSkip(true); }
    void EnableSkip(bool enable);

    Link<UILabel> _spaceBar;
    float _unskippableTime = 2;
    bool _skipEnabled = false;
};

} // namespace Tarvish
