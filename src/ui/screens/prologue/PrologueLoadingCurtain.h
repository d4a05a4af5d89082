// The title card that names a place and a year: before the prologue, and before a new character's first landing.
#pragma once

#include "ui/screens/curtains/LoadingCurtainBase.h"

namespace Tarvish {

class UILabel;

class PrologueLoadingCurtain : public LoadingCurtainBase {
    COMPONENT(PrologueLoadingCurtain, LoadingCurtainBase)

    struct YearInfo {
        Link<UIWidget> Parent;
        Link<UILabel> Title;
        Link<UILabel> Year;
        FIELDS(Parent, Title, Year)
    };

    void OnEnable() override;
    void OnDisable() override;

    Routine CoShow();
    Routine WarnAboutDataNetwork();
    Routine ShowYearInfo();
    /// Or for three seconds.
    Routine WaitForTap();

    YearInfo _yearInfo;
    Link<UIWidget> _downloadWarning;

    bool _isTap = false;
};

} // namespace Tarvish
