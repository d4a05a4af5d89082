// The curtain that covers the island while it loads.
#include "Samples.h"

#include "engine/scene/Frame.h"
#include "ui/screens/curtains/DefaultLoadingCurtain.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"

namespace Tarvish::Gallery {

namespace {

/// Caught once its tip has faded in, while the island's chunks are still loading.
void ShowArrivalCurtain(Node& screen) {
    auto& curtains = *screen.Get<LoadingCurtainGroup>();
    curtains.SetVisible(true);
    curtains.Show<DefaultLoadingCurtain>();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.1);
}

const bool registered = AddSample("ui/screens/curtains/LoadingCurtainGroup", ShowArrivalCurtain);

} // namespace

} // namespace Tarvish::Gallery
