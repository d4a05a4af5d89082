// The curtains that cover the island while it loads, and while the game server's connection is made again.
#include "Samples.h"

#include "engine/scene/Frame.h"
#include "ui/screens/curtains/DefaultLoadingCurtain.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/ReconnectLoadingCurtain.h"

namespace Tarvish::Gallery {

namespace {

/// Caught once its tip has faded in, while the island's chunks are still loading.
void ShowArrivalCurtain(Node& screen) {
    auto& curtains = *screen.Get<LoadingCurtainGroup>();
    curtains.SetVisible(true);
    curtains.Show<DefaultLoadingCurtain>();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.1);
}

/// The bar that says the connection is being made again, over the frozen picture of the screen (here the gallery's
/// backdrop), once its colour has settled.
void ShowReconnectCurtain(Node& screen) {
    auto& curtains = *screen.Get<LoadingCurtainGroup>();
    curtains.SetVisible(true);
    curtains.Show<ReconnectLoadingCurtain>();
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
}

const bool registered = AddSample("ui/screens/curtains/LoadingCurtainGroup", ShowArrivalCurtain) &&
                        AddSample("ui/screens/curtains/LoadingCurtainGroup", ShowReconnectCurtain, "reconnect");

} // namespace

} // namespace Tarvish::Gallery
