/*
 * Shows one outside link as an icon and a title, and opens its address through the platform when
 * it is clicked.
 */
#include "ui/screens/title/menu/TitleOutlinkNode.h"

#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "offline/clusters/Clusters.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleOutlinkNode, _content, _verticalBorder, _horizontalBorder);

void TitleOutlinkNode::Set(const std::string& title, const Logic::Clusters::Urls& link) {
    _title = title;
    _url = link.UrlLink;
    _content->SetText(Concat("[icon=", link.IconKey, "] ", title));
}

void TitleOutlinkNode::SetBorder(bool isPortrait, bool isLast) {
    _horizontalBorder->SetActive(isPortrait && !isLast);
    // At most one of the two lines shows, and the last link has neither, since nothing follows it.
    _verticalBorder->SetActive(!isPortrait && !isLast);
}

void TitleOutlinkNode::OnClick() {
    if (!_url.empty()) Platform::Instance().ShowWeb(_title, _url);
}

} // namespace Tarvish
