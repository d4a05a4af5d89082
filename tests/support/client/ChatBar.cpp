/*
 * Makes the bar from a template written out in place and hands back its component, which belongs
 * to the node made here.
 */
#include "support/client/ChatBar.h"

#include "engine/scene/Node.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/chat/ChattingChannelOption.h"

namespace Tarvish::Testing {

ChattingChannelOption& MakeChatBar() {
    // The component's attributes are paths from the bar's node, so renaming a node below means
    // changing its path too. Options/Hide/Icon is not spelled out here: it has to come from the
    // button template that Hide extends.
    return *MakeInterface(R"(
<Node name="Bar" size="600 28">
  <ChattingChannelOption empty-bar="Empty" option-bar="Options" subscription-count="Options/Count"
                         name-label="Options/Name" freq-label="Options/Freq" hide-button="Options/Hide"
                         hide-icon="Options/Hide/Icon" option-button="Options/More"
                         button-order-from-right="Options/More; Options/Hide" button-spacing="4"/>
  <Node name="Empty" anchor="fill"/>
  <Node name="Options" anchor="fill">
    <Node name="Count" size="auto" pivot="left"><UISpriteLabel style="small left"/></Node>
    <Node name="Name" size="auto" pivot="left"><UILabel style="small left" max-lines="1"/></Node>
    <Node name="Freq" size="auto" pivot="left"><UILabel style="small left"/></Node>
    <Node name="Hide" extends="ui/buttons/icon" size="28"/>
    <Node name="More" extends="ui/buttons/icon" size="28"/>
  </Node>
</Node>)",
                          "test_chat_bar")
                ->Get<ChattingChannelOption>();
}

} // namespace Tarvish::Testing
