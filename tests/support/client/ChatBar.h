// The bar over the PC chat window's lines, made as the window's template lays it out, for tests of what it shows.
#pragma once

namespace Tarvish {
class ChattingChannelOption;
}

namespace Tarvish::Testing {

ChattingChannelOption& MakeChatBar();

} // namespace Tarvish::Testing
