#include "Studio.h"
#include <regex>

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Utf8.h"
#include "data/util/Loader.h"
#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateSource.h"
#include "engine/templates/Templates.h"
#include "logic/menu/MenuSystem.h"
#include "render/cutscene/Loader.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/inventory/info/ItemDetailView.h"
#include "ui/screens/inventory/info/ItemInfoView.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/screens/movie/FullScreenMovieGroupBase.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Gallery {

namespace {

constexpr const char* HideKey = "Gallery";
/// Hides the main scene's HUD under a screen of another scene or a sample page, neither of which has one.
constexpr const char* GuestKey = "GalleryGuest";
/// Stands in for the world behind translucent panels.
constexpr Color Backdrop = Color::FromRgb(0x5b7a48);

/// Below this share of detailed pixels a picture shows next to nothing.
constexpr double MinDetailShare = 0.0015;

/// Lets layouts settle and opening tweens finish.
void Settle() {
    for (const double seconds : {0.02, 0.02, 0.02, 0.3, 0.3, 0.3, 0.06, 0.06}) Frame::Step(seconds);
}

/// It would wait for an island for ever, and the popups and the message box for it.
void LiftStartCurtain() {
    auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
    if (!curtains) return;
    curtains->SetVisible(false);
    for (const Callback<>& waiting : std::exchange(curtains->FadeOutFinished, {})) waiting();
}

/// A movie refuses to be closed until it has been stopped, and would cover every later picture.
void StopMovie() {
    auto* movie = UIManager::FindScript<FullScreenMovieGroupBase>();
    if (!movie || !movie->IsOpened()) return;
    movie->Stop();
    Settle();
}

/// A cut-scene hides every other screen, and draws its own picture behind the interface in place of the backdrop.
void EndCutscene(Camera& camera) {
    if (Cutscene::Loader::IsPlaying()) {
        Cutscene::Loader::UnloadCutscene();
        Settle();
    }
    camera.Clear = CameraClear::Depth;
}

/// Paints the backdrop under the interface, as the world's camera paints the screen under it in the game. The
/// interface's camera keeps only the parts of the screen that its kept picture covers, so a backdrop of its own
/// clearing would leave the rest of the screen as an earlier picture left it. It outlasts an island loaded anew.
Node* AddBackdrop() {
    Node* node = Node::Create("Backdrop");
    node->KeepAcrossScenes();
    auto& camera = *node->Add<Camera>();
    camera.Order = -1000;
    camera.Mask = {0};
    camera.Clear = CameraClear::Color;
    camera.Background = Backdrop;
    return node;
}

bool DrawsAnything(const Node& screen) {
    return std::ranges::any_of(screen.GetAllInChildren<UIWidget>(),
                               [](const UIWidget* widget) { return widget->IsVisible() && widget->HasVertices(); });
}

/// Hides every screen that would draw something, as the studio starts: the backdrop alone.
void HideScreens(Node& root) {
    for (UIBase* screen : root.GetAllInChildren<UIBase>()) {
        if (DrawsAnything(*screen->GetNode())) screen->SetVisible(false, HideKey);
    }
}

/// A root that a sample added and that shows in the pictures after it: an animal, a figure, a site, or a world camera
/// that clears the picture to black. A manager made on first request draws nothing and keeps what later samples
/// loaded through it, such as the models. A panel of the interface draws its batch through a root of its own, which
/// goes with the panel.
bool StandsInPictures(const Node& root) {
    if (root.Name == "Draw call") return false;
    return root.GetInChildren<Camera>(Inactive::Include) || root.GetInChildren<Renderer>(Inactive::Include);
}

std::u32string Glyphs(const TextTokens& tokens) {
    std::u32string glyphs;
    for (const TextToken& token : tokens.Tokens) {
        if (token.Type == TokenType::Character) glyphs += token.Character;
    }
    return glyphs;
}

/// A caption that hangs wholly below or above its parent, as a name under a small icon, is bounded by its neighbours
/// and not by its parent's width.
bool HangsOutside(const UIRect& label, const UIRect& box) {
    const auto span = [](const UIRect& rect) {
        const auto corners = rect.WorldCorners();
        const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vector3& corner) { return corner.y; });
        return std::pair(low.y, high.y);
    };
    const auto [labelLow, labelHigh] = span(label);
    const auto [boxLow, boxHigh] = span(box);
    return labelHigh <= boxLow || labelLow >= boxHigh;
}

/// The words of a text without its markup: [b], [-], <em> and the like, and the help and links that it folds away.
std::string Unmarked(std::string_view text) {
    static const std::regex Folded(R"(<(help|ref)>[\s\S]*?</\1>)");
    static const std::regex Markup(R"(\[[^\]]*\]|<[^>]*>)");
    return std::regex_replace(std::regex_replace(std::string(text), Folded, " "), Markup, " ");
}

/// Whether a text shows a player a raw key of the tables or of the texts, or a place holder left unfilled. English
/// words are not counted: players, clans and the server name things in their own words.
bool ShowsARawKey(std::string_view text) {
    static const std::regex Key(R"(\b[a-z]+_[a-z0-9_]+\b|\{[0-9][^}]*\})");
    return std::regex_search(Unmarked(text), Key);
}

/// Whether a label shows a source text as it stands, where it has a translation: one bound where nothing translates
/// it, or a table's text read in another language. Players' own words in Korean have no entry, and are not counted.
bool ShowsUntranslated(std::string_view text) {
    constexpr char32_t FirstSyllable = 0xAC00, LastSyllable = 0xD7A3;
    const auto korean = [&](std::string_view words) {
        return std::ranges::any_of(Utf8::Decode(words),
                                   [](char32_t glyph) { return glyph >= FirstSyllable && glyph <= LastSyllable; });
    };
    const auto translated = [](std::string_view words) {
        return !words.empty() && L10N::T::Has(words) && L10N::T::_(words) != words;
    };
    const std::string unmarked = Unmarked(text);
    const std::string_view words = Trimmed(unmarked);
    return korean(text) && (translated(text) || translated(words));
}

std::vector<std::string> OverflowingTexts(const Node& root) {
    const bool english = !LocalizeSystem::Locale().starts_with("ko");
    std::vector<std::string> problems;
    for (UILabel* label : root.GetAllInChildren<UILabel>()) {
        if (!label->IsVisible() || label->GetText().empty()) continue;
        const auto report = [&](std::string_view problem) {
            problems.push_back(Concat(label->GetNode()->Path(), " ", problem, ": ", label->GetText()));
        };
        const auto* box = label->ParentRect();
        if (Glyphs(label->ProcessedTokens()) != Glyphs(label->Tokens()))
            report("is cut off");
        else if (label->FinalFontSize() * 4 < label->GetFontSize() * 3)
            report("has shrunk by over a quarter");
        else if (label->IsAnchored() && box && label->PrintedSize().x > box->GetWidth() + 1 &&
                 label->Width() > box->GetWidth() && !HangsOutside(*label, *box))
            report("is wider than its parent");
        if (ShowsARawKey(label->GetText())) report("shows a raw key");
        if (english && ShowsUntranslated(label->GetText())) report("shows its source text untranslated");
    }
    return problems;
}

/// The height of a rectangle on the screen.
float ScreenHeight(const UIRect& rect) {
    const auto corners = rect.WorldCorners();
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vector3& corner) { return corner.y; });
    return high.y - low.y;
}

/// Item information panels whose list of details, under the header, is given less room than two of the header's title
/// rows: too little for a page's heading and its first line, so that it shows a sliver cut through its words.
std::vector<std::string> SqueezedItemDetails(const Node& root) {
    std::vector<std::string> problems;
    for (ItemInfoWidget* panel : root.GetAllInChildren<ItemInfoWidget>()) {
        Node& details = *panel->DetailView().GetNode();
        Node* title = panel->InfoView().GetNode()->FindDescendant("Title");
        const auto* detailRect = details.Get<UIRect>();
        const auto* titleRect = title ? title->Get<UIRect>() : nullptr;
        if (!details.IsActive() || !detailRect || !titleRect || !title->IsActive()) continue;
        if (ScreenHeight(*detailRect) < 2 * ScreenHeight(*titleRect))
            problems.push_back(Concat(
                details.Path(), " leaves the item's details no room: ", static_cast<int>(ScreenHeight(*detailRect)),
                " units under a title row of ", static_cast<int>(ScreenHeight(*titleRect))));
    }
    return problems;
}

/// The share of the picture's pixels, on a display of 720 pixels' height, that stand out from a neighbour: the edges of
/// text, icons and frames. Flat colour and gentle gradients count for nothing, so a backdrop with an empty button on it
/// scores next to nothing.
double DetailShare(const Image& picture) {
    constexpr int Step = 24;
    const int channels = picture.BytesPerPixel();
    const auto differs = [&](const uint8_t* a, const uint8_t* b) {
        for (int channel = 0; channel < std::min(channels, 3); ++channel) {
            if (std::abs(a[channel] - b[channel]) > Step) return true;
        }
        return false;
    };
    long detailed = 0;
    for (int y = 0; y + 1 < picture.Height(); ++y) {
        const uint8_t* row = picture.Row(y);
        const uint8_t* below = picture.Row(y + 1);
        for (int x = 0; x + 1 < picture.Width(); ++x) {
            const uint8_t* pixel = row + x * channels;
            detailed += differs(pixel, pixel + channels) || differs(pixel, below + x * channels);
        }
    }
    // Text and frames scale with the shorter side, so their edges grow with it rather than with the area.
    constexpr double ReferenceSide = 720;
    const int side = std::max(1, std::min(picture.Width(), picture.Height()));
    return detailed * (side / ReferenceSide) / std::max(1, picture.Width() * picture.Height());
}

} // namespace

Studio::Studio(const Display& display, const std::string& locale) {
    Platform::Install(display.IsMobile ? std::make_unique<Platform_Android>() : nullptr);
    GameManager::Create("GameManager");
    Frame::Step(0);
    Screen::SetResolution(display.Size.Width, display.Size.Height);
    LocalizeSystem::SetLocale(locale);
    // Tables are translated as they are read: those that an earlier studio read in its language are read again in
    // this one, before a screen made for a sample reads them, as the game reads them before the island's screens.
    if (Yaml::Util::Loader::Cached) Yaml::Util::Loader::Load();

    _backdrop = AddBackdrop();
    _root = Templates::Instantiate("ui/root");
    _root->Add<UIManager>();
    Settle();
    LiftStartCurtain();
    HideScreens(*_root);
    for (Node* root : Scene::Top().Children()) _roots.emplace_back(root);
    for (const MenuType type : EnumValues<MenuType>()) {
        if (MenuSystem::Instance()->IsEnabled(type)) _menus.push_back(type);
    }
}

Studio::~Studio() {
    Scene::Clear();
}

std::string Studio::VariantOf(const std::string& name) const {
    if (!Platform::Instance().UsePCUI()) return Templates::Exists(name) ? name : std::string();
    if (Templates::Exists(name + "_PC")) return name + "_PC";
    // The PC interface has no such screen.
    if (!Templates::Exists(name) ||
        TemplateSource::Expanded(name).Value("scenes").find("mobile-only") != std::string_view::npos)
        return {};
    return name;
}

std::vector<std::string> Studio::Photograph(const Sample& sample, const std::filesystem::path& file) {
    const std::string prefab = VariantOf(sample.Template);
    if (prefab.empty()) return {};
    const std::string name = LinkedPrefabs::GetUIPrefabName(prefab);
    // A screen made on first open is made now, as the game makes it.
    Ref<Node> node =
        prefab.starts_with("Popup/") ? UIManager::Popup()->FindPopup(name) : UIManager::FindTransform(name);
    const bool isGuest = !node;
    if (isGuest) node = LinkedPrefabs::AddChild(prefab, _root);
    if (!node) return {};

    const Ref<UIBase> screen = node->Get<UIBase>();
    if (isGuest) VisibleController::Hide(VisibleType::Base, true, GuestKey);
    Guarded([&] {
        if (isGuest && screen) screen->Init(UIRootAnchor::GetRootAnchor(screen->Anchor()));
        if (isGuest) IUIInitializable::InitAll(*node);
        UIManager::ScreenResized.Raise();
        if (screen) screen->SetVisible(true, HideKey);
        // A popup lies in the popups' holder, which the holder's own pictures leave hidden like any other screen.
        if (prefab.starts_with("Popup/") && UIManager::Popup()) UIManager::Popup()->SetVisible(true, HideKey);
        if (screen && screen->IsOpenable() && !sample.OwnEntry) screen->Open();
        if (sample.Fill)
            sample.Fill(*node);
        else if (auto* popup = node->Get<TooltipBase>())
            popup->Show();
    });
    Settle();
    const Image picture = Graphics::ReadScreen();
    picture.SavePng(file);
    std::vector<std::string> problems = OverflowingTexts(*_root);
    std::ranges::move(SqueezedItemDetails(*_root), std::back_inserter(problems));
    const double detail = DetailShare(picture);
    if (detail < MinDetailShare && sample.Blank.empty())
        problems.push_back(
            Concat("draws next to nothing: ", static_cast<int>(detail * 10000), " detailed pixels in ten thousand"));

    if (sample.Tidy) Guarded([&] { sample.Tidy(*node); });
    TooltipBase::CloseAll();
    LiftStartCurtain();          // A sample may have raised one,
    Input::Inject::ReleaseAll(); // or held a finger down.
    Time::SetScale(1);           // A sample may have stopped the clock.
    StopMovie();
    EndCutscene(*_root->GetInChildren<Camera>());
    UIBase::CloseAllUI();
    if (screen && screen->IsOpened()) screen->Close(); // One off the stack of screens, such as the blur mask.
    if (isGuest) VisibleController::Hide(VisibleType::Base, false, GuestKey);
    if (isGuest && node) node->DestroyNow();
    Restore();
    return problems;
}

void Studio::Restore() {
    for (Node* root : Scene::Top().Children()) {
        if (root != _backdrop.Get() && std::ranges::find(_roots, root, &Ref<Node>::Get) == _roots.end() &&
            StandsInPictures(*root))
            root->Destroy();
    }
    if (!_backdrop) _backdrop = AddBackdrop();
    Frame::Step(0);
    // Even a closed screen may leave a button behind, and a sample may have shown another screen than its own.
    HideScreens(*_root);
    for (const MenuType type : EnumValues<MenuType>())
        MenuSystem::Instance()->EnableMenu(type, std::ranges::count(_menus, type) > 0, false);
}

} // namespace Tarvish::Gallery
