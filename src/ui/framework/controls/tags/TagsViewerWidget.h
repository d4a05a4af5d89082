// A list of item tags in two groups: the major ones as a grid of three columns of labelled icons, the others as small
// chips that flow line by line below them. It makes its host as tall as what it shows; the host decides from the
// result of Set whether to show the section at all.
#pragma once

#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class TagData;
class TagItemWidget;

class TagsViewerWidget : public UIWidget {
    COMPONENT(TagsViewerWidget, UIWidget)

public:
    /// The room left around the tags, inside the viewer.
    static constexpr int InnerMargin = 12;
    static constexpr int Gap = 10;

    /// False when no tag of the list is shown; the heights then stay as they were.
    bool Set(const std::vector<TagData>& tags);
    void SettingBegin();
    void AddTagData(const std::string& tagId, int level);
    bool SettingEnd();
    /// Places the tags and gives the height of what they cover.
    int UpdateTagsLayout(int innerMargin);

    int MajorCount() const { return _majorTagControls.Count(); }
    int MinorCount() const { return _minorTagControls.Count(); }
    TagItemWidget* MajorTag(int index) const { return _majorTagControls[index]; }
    TagItemWidget* MinorTag(int index) const { return _minorTagControls[index]; }

private:
    void Init();

    Link<TagItemWidget> _majorTagBase;
    Link<TagItemWidget> _minorTagBase;
    ListObjectPool<TagItemWidget> _majorTagControls;
    ListObjectPool<TagItemWidget> _minorTagControls;
    /// The widget whose height follows the tags; the viewer itself without one.
    Ref<UIWidget> _parentWidget;
    bool _isInit = false;
};

} // namespace Tarvish
