// Screens for the framework's tests, in a scene with a screen manager.
#pragma once

#include "app/platform/Platform.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/screens/UIBase.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

class ProbeScreen : public UIBase {
    COMPONENT(ProbeScreen, UIBase)

public:
    std::string Key;
    /// How many more close requests it refuses.
    int Refusals = 0;
    std::vector<std::string> Calls;

    std::string_view UriKey() const override { return Key; }

private:
    bool TryClose() override { return Refusals-- <= 0 && UIBase::TryClose(); }
    void AddUriMethods(UriMethods& methods) override;
    void Any(const std::string& id) { Calls.push_back("any " + id); }
    void Purchases() { Calls.emplace_back("purchases"); }
    void Category(const std::string& key);
};

class ScreenTest : public testing::Test {
protected:
    ~ScreenTest() override;

    static void UseMobileInterface();
    /// Adds ui/screens/probe/NAME, a full screen of the main scene with those fields, whose link key is its name.
    static void AddScreen(const std::string& name, const std::string& fields = {}, const std::string& more = {});
    static void Start();
    static ProbeScreen& Probe(std::string_view name);
};

} // namespace Tarvish::Testing
