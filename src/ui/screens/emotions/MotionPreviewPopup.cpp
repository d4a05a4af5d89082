#include "ui/screens/emotions/MotionPreviewPopup.h"

#include "engine/base/Random.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/emotions/PlayerPreviewWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(MotionPreviewPopup, _titleLabel, _playerPreview);

void MotionPreviewPopup::FillData() {
    const Logic::Social::Motion* motion =
        SocialSystem::HasInstance() ? SocialSystem::Instance()->Emotional().GetMotion(_motion) : nullptr;
    // The key may come from a link in anyone's text.
    _titleLabel->SetText(motion ? motion->Name : EscapeMarkup(_motion));
    if (!motion || motion->MotionNames.empty()) return _playerPreview->SetModelVisibility(false);
    _playerPreview->SetModelVisibility(true);
    _playerPreview->Set(PreviewScale);
    _playerPreview->PlayMotion(motion->MotionNames[Random::Range(0, static_cast<int>(motion->MotionNames.size()))]);
}

void MotionPreviewPopup::UpdateLayout() {
    // The name may be long: the card's anchors fit it again.
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
