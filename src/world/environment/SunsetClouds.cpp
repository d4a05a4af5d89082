/*
 * Fills a strip from left to right with copies of random pictures, then moves the shown ones to
 * the right each frame and sends each back to the left end when it reaches the limit. Copies are
 * pooled: a new arrangement hides them all and shows them again from the front, cloning only when
 * the pool runs out.
 */
#include "world/environment/SunsetClouds.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SunsetClouds, _cloudBaseArray, _cloudHorzMinSpace, _cloudHorzMaxSpace, _cloudMoveSpeedPerSec);

void SunsetClouds::OnStart() {
    for (UIWidget* picture : _cloudBaseArray) picture->GetNode()->SetActive(false);
}

void SunsetClouds::ArrangeRandomClouds() {
    for (UIWidget* cloud : _clouds) cloud->GetNode()->SetActive(false);
    _activeCloudCount = 0;
    if (_cloudBaseArray.empty()) return;

    const UIWidget& strip = *GetNode()->Get<UIWidget>();
    // The step of at least 1 lets the loop end even if both spacings are zero.
    for (float x = 0; x < strip.Width(); x += std::max(Random::Range(_cloudHorzMinSpace, _cloudHorzMaxSpace), 1.0f)) {
        UIWidget& cloud = ShowNextCloud();
        // Heights run downwards from the top left origin: in a strip 100 high, a cloud 30 high
        // lands between 0 and -70.
        cloud.GetNode()->SetLocalPosition({x, -Random::Value() * (strip.Height() - cloud.Height()), 0});
    }
}

UIWidget& SunsetClouds::ShowNextCloud() {
    if (_activeCloudCount == _clouds.size()) {
        const UIWidget& picture = *_cloudBaseArray[Random::Range(0, int(_cloudBaseArray.size()))];
        _clouds.push_back(picture.GetNode()->Clone(GetNode())->Get<UIWidget>());
    }
    UIWidget& cloud = *_clouds[_activeCloudCount++];
    // A fresh copy comes from a picture that OnStart hid, and a reused one was hidden by
    // ArrangeRandomClouds.
    cloud.GetNode()->SetActive(true);
    return cloud;
}

void SunsetClouds::OnUpdate() {
    for (UIWidget* cloud : std::span(_clouds).first(_activeCloudCount)) {
        const auto width = float(cloud->Width());
        const float limit = GetNode()->Get<UIWidget>()->Width() - width;
        Vector3 position = cloud->GetNode()->LocalPosition();
        position.x += Time::Delta() * _cloudMoveSpeedPerSec;
        if (position.x >= limit) position.x = 0;
        // In a strip 500 wide, a cloud 100 wide has a limit of 400: alpha is 0.5 at 50, 1 from 100
        // to 300 and 0.5 at 350, so the jump back to 0 happens unseen.
        cloud->SetAlpha(Clamp01(std::min(position.x, limit - position.x) / width));
        cloud->GetNode()->SetLocalPosition(position);
    }
}

} // namespace Tarvish
