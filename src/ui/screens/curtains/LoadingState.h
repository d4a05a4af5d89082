// How far a loading curtain has come.
#pragma once

namespace Tarvish {

/// Up or coming up, fading out, gone.
enum class LoadingState { Open, Closing, Closed };

} // namespace Tarvish
