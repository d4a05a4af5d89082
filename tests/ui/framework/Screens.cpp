/*
 * Builds the probe screens and the scene that the screen tests run in. AddScreen writes markup
 * files, Start has the manager load them, and Probe finds the results by name.
 */
#include "Screens.h"

#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish::Testing {

DEFINE_COMPONENT(ProbeScreen, Key);

void ProbeScreen::AddUriMethods(UriMethods& methods) {
    // The open pattern {id} is added first, yet a link to Purchases still reaches its own method,
    // so the order here does not decide.
    methods.Add("{id}", this, &ProbeScreen::Any);
    methods.Add("Purchases", this, &ProbeScreen::Purchases);
    methods.Add("Category/{key}", this, &ProbeScreen::Category);
    UIBase::AddUriMethods(methods);
}

void ProbeScreen::Category(const std::string& key) {
    Open();
    Calls.push_back(Concat("category ", key, " ", UriParser::GetArgument("tab", "default").value_or("none")));
}

// Platform, interface size and resolution are global, so they are reset here or the next test
// would inherit them.
ScreenTest::~ScreenTest() {
    Platform::Install(nullptr);
    UIManager::SetUISize(0);
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
}

void ScreenTest::UseMobileInterface() {
    Platform::Install(std::make_unique<Platform_Android>());
}

void ScreenTest::AddScreen(const std::string& name, const std::string& fields, const std::string& more) {
    // The fields become attributes of the ProbeScreen itself, while the extra markup follows it as
    // siblings.
    WriteContent("ui/screens/probe/" + name + ".xml",
                 Concat(R"(<Node extends="ui/frames/fullscreen" scenes="main"><ProbeScreen key=")", name, "\" ", fields,
                        "/>", more, "</Node>"));
}

void ScreenTest::Start() {
    // The game's own screens would want a session.
    for (const std::string& file : Content::List("ui/screens", ".xml")) {
        // An empty node names no scene, so the manager passes these files over.
        if (!file.starts_with("ui/screens/probe/")) WriteContent(file, "<Node/>");
    }
    Templates::Instantiate("ui/root")->Add<UIManager>();
    RunFrames(3);
}

ProbeScreen& ScreenTest::Probe(std::string_view name) {
    return Named<ProbeScreen>(name);
}

} // namespace Tarvish::Testing
