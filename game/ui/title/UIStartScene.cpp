/*
 * Builds the whole title screen in the constructor, from the backdrop up to the about panel, which
 * is added last and starts hidden. After that the button listeners call the action methods, and
 * OnUpdate moves the about fade forward. About, CloseAbout and OnUpdate share aboutFade_: zero or
 * more means a fade is running, a negative value means none. Later access to the panel goes
 * through a node reference that is tested first, since the node may be gone.
 */
#include "game/ui/title/UIStartScene.h"

#include <algorithm>
#include <string>

#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/Templates.h"
#include "game/characters/MyHelper.h"
#include "game/session/GameInfo.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/save/SaveWindow.h"

namespace tolvarin {
namespace {

using engine::Color;
using engine::ui::Theme;

// Anchors the node to all four edges of its parent with no offset. Width and Height then add to
// the parent's size instead of setting it, so a caller can inset the node afterwards with negative
// values.
void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

// A plain shape of the painting: no border, no shadow, no clicks.
engine::ui::Panel& Shape(engine::Node& parent, const char* name, Color fill, float x, float y,
                         float w, float h, float radius) {
  auto& shape = parent.Add<engine::ui::Panel>(name);
  shape.Fill = fill;
  shape.Border = false;
  shape.Shadow = false;
  // Shapes take no clicks, so a click on the dim or the card of the about panel reaches the button
  // that holds them and closes it.
  shape.RaycastTarget = false;
  shape.Radius = radius;
  shape.X = x;
  shape.Y = y;
  shape.Width = w;
  shape.Height = h;
  return shape;
}

// Where the content has no about text.
constexpr const char* kAboutFallback = "《Tolvarin》\n\n点击任意处或按 Esc 关闭";

}  // namespace

UIStartScene::UIStartScene() : Widget("UIStartScene") {
  Stretch(*this);
  const GameInfo info = GameInfo::Load();
  // Must come before the version label is built below, which reads GameMgr::Version back.
  GameMgr::Version = info.Version;
  PaintBackdrop();

  auto& title = Add<engine::ui::Label>("GameTitle", "Tolvarin");
  title.Y = 380.0f;
  title.Width = 1800.0f;
  title.Height = 240.0f;
  title.FontSize = 180.0f;
  title.Horizontal = engine::ui::HAlign::Center;
  title.Vertical = engine::ui::VAlign::Middle;
  title.TextColor = Theme::Gold();
  auto& subtitle = Add<engine::ui::Label>("Subtitle", "武林学府 · 青衿岁月");
  subtitle.Y = 220.0f;
  subtitle.Width = 1800.0f;
  subtitle.Height = 90.0f;
  subtitle.FontSize = 64.0f;
  subtitle.Horizontal = engine::ui::HAlign::Center;
  subtitle.Vertical = engine::ui::VAlign::Middle;
  subtitle.TextColor = Color{0.98f, 0.95f, 0.88f, 1.0f};

  auto& column = Add<engine::ui::VerticalLayout>("Buttons");
  column.Y = -260.0f;
  column.Width = 560.0f;
  column.Height = 560.0f;
  column.Spacing = 28.0f;
  column.ChildAlignment = engine::ui::Align::MiddleCenter;
  auto add = [&column](const char* name, const char* text, auto action) {
    auto& button = column.Add<engine::ui::Button>(name, text);
    button.Width = 520.0f;
    button.Height = 112.0f;
    if (engine::ui::Label* label = button.GetLabel()) label->FontSize = Theme::TitleSize * 0.8f;
    button.AddListener(action);
  };
  add("NewGame", NewGameText, [this] { NewGame(); });
  add("Load", LoadText, [this] { LoadGame(); });
  add("About", AboutText, [this] { About(); });
  add("Quit", QuitText, [this] { Quit(); });

  auto& version = Add<engine::ui::Label>("Version", "版本:" + MyHelper::NumText(GameMgr::Version));
  // Anchor and pivot both sit at the bottom-left corner, so X and Y are the margins from that
  // corner at any canvas size.
  version.AnchorMinX = version.AnchorMaxX = 0.0f;
  version.AnchorMinY = version.AnchorMaxY = 0.0f;
  version.PivotX = version.PivotY = 0.0f;
  version.X = 48.0f;
  version.Y = 36.0f;
  version.Width = 600.0f;
  version.Height = 60.0f;
  version.FontSize = Theme::BodySize;
  version.TextColor = Color{0.98f, 0.95f, 0.88f, 0.9f};
  version_ = version.Ref();

  // The about panel covers the canvas; any click on it closes it.
  auto& about = Add<engine::ui::Button>("AboutPanel", "");
  Stretch(about);
  about.SetLabelShown(false);
  about.PlaysClickClip = false;
  about.AddListener([this] { CloseAbout(); });
  auto& dim = Shape(about, "Dim", Color{0.0f, 0.0f, 0.0f, 0.5f}, 0, 0, 0, 0, 0.0f);
  Stretch(dim);
  auto& card = Shape(about, "Card", Theme::Paper(), 0, 0, 1400.0f, 900.0f, Theme::PanelRadius);
  card.Shadow = true;
  card.Border = true;
  auto& text = card.Add<engine::ui::Label>(
      "AboutText", info.About.empty() ? std::string(kAboutFallback) : info.About);
  Stretch(text);
  // Stretched to the card and then shrunk: 1400 - 120 = 1280 wide and 900 - 120 = 780 high.
  text.Width = -120.0f;
  text.Height = -120.0f;
  text.FontSize = Theme::BodySize * 1.2f;
  text.Horizontal = engine::ui::HAlign::Center;
  text.Vertical = engine::ui::VAlign::Middle;
  text.TextColor = Theme::Ink();
  // Long text in a fixed card: the font follows the text size, the box stays.
  text.ScalesBox = false;
  aboutText_ = text.Ref();
  about.SetActive(false);
  about_ = about.Ref();
}

// Later shapes lie over earlier ones, so the order of the calls matters. The left far hill tops
// out at -560 + 350 = -210 while the hall base spans -350 to -150, so the hall has to follow the
// hill or its lower part would be hidden. A radius of half the side makes a circle, as with the
// sun: 300 wide, radius 150.
void UIStartScene::PaintBackdrop() {
  auto& sky = Shape(*this, "Sky", Color{0.16f, 0.20f, 0.38f, 1.0f}, 0, 0, 0, 0, 0.0f);
  Stretch(sky);
  sky.Gradient = true;
  sky.FillBottom = Color{0.96f, 0.62f, 0.42f, 1.0f};
  Shape(*this, "Sun", Color{1.0f, 0.86f, 0.55f, 0.95f}, 620.0f, -40.0f, 300.0f, 300.0f, 150.0f);
  Shape(*this, "SunGlow", Color{1.0f, 0.80f, 0.50f, 0.25f}, 620.0f, -40.0f, 460.0f, 460.0f, 230.0f);
  // Far ridges, then the campus hill with its hall, then the near slope.
  Shape(*this, "FarHillLeft", Color{0.42f, 0.42f, 0.55f, 1.0f}, -820.0f, -560.0f, 1800.0f, 700.0f,
        350.0f);
  Shape(*this, "FarHillRight", Color{0.38f, 0.40f, 0.54f, 1.0f}, 900.0f, -600.0f, 2000.0f, 760.0f,
        380.0f);
  Shape(*this, "HallBase", Color{0.55f, 0.22f, 0.18f, 1.0f}, -760.0f, -250.0f, 360.0f, 200.0f,
        6.0f);
  Shape(*this, "HallRoof", Color{0.20f, 0.18f, 0.22f, 1.0f}, -760.0f, -130.0f, 480.0f, 60.0f,
        30.0f);
  Shape(*this, "HallTop", Color{0.20f, 0.18f, 0.22f, 1.0f}, -760.0f, -80.0f, 300.0f, 44.0f, 22.0f);
  Shape(*this, "Pagoda", Color{0.30f, 0.26f, 0.30f, 1.0f}, 980.0f, -200.0f, 90.0f, 340.0f, 12.0f);
  Shape(*this, "NearHill", Color{0.22f, 0.36f, 0.30f, 1.0f}, 0.0f, -720.0f, 3200.0f, 620.0f,
        310.0f);
  Shape(*this, "Path", Color{0.70f, 0.60f, 0.46f, 0.8f}, 200.0f, -650.0f, 900.0f, 120.0f, 60.0f);
}

void UIStartScene::NewGame() {
  // Emptied before the scene change, so that nothing left in it from earlier carries over into the
  // new game.
  GameMgr::LoadStr = "";
  RequestSceneLoad(kMainScene);
}

// The window is created from its template on the normal layer and switched to load-only mode after
// the cast. A template that yields another type gives null as well.
SaveWindow* UIStartScene::LoadGame() {
  engine::ui::Widget* layer = UIMgr::NormalTrans();
  if (!layer) return nullptr;
  auto* window = dynamic_cast<SaveWindow*>(
      Templates::Create(std::string("Prefabs/") + SaveWindow::TemplateName, *layer));
  if (window) window->InitOnlyLoad();
  return window;
}

// Restarts the fade from AboutStartOpacity on every call, also when the panel is already open; the
// motion itself happens in OnUpdate.
void UIStartScene::About() {
  engine::Node* about = about_.Get();
  if (!about) return;
  // A fade still running is completed before the next starts.
  about->Opacity = 1.0f;
  about->SetActive(true);
  about->Opacity = AboutStartOpacity;
  aboutFade_ = 0.0f;
}

void UIStartScene::CloseAbout() {
  if (engine::Node* about = about_.Get()) about->SetActive(false);
  // Stops a running fade too, so OnUpdate leaves the hidden panel's opacity alone.
  aboutFade_ = -1.0f;
}

void UIStartScene::Quit() {
  if (engine::App* app = GetApp()) app->Quit();
}

// Reports whether the key was used: false when the panel is not shown, true after closing it.
bool UIStartScene::CloseOnEscape() {
  if (!AboutShown()) return false;
  CloseAbout();
  return true;
}

std::string UIStartScene::AboutTextShown() const {
  return TextOf(aboutText_);
}

bool UIStartScene::AboutShown() const {
  return about_ && about_->ActiveSelf();
}

float UIStartScene::AboutOpacity() const {
  return about_ ? about_->Opacity : 0.0f;
}

std::string UIStartScene::VersionText() const {
  return TextOf(version_);
}

void UIStartScene::OnUpdate(float dt) {
  if (aboutFade_ < 0.0f) return;
  engine::Node* about = about_.Get();
  if (!about) return;
  aboutFade_ += dt;
  // Linear from 0.4 to 1 over 0.5 s: at 0.25 s t is 0.5 and the opacity 0.4 + 0.6 * 0.5 = 0.7. The
  // min keeps a long frame from overshooting 1, and t reaching 1 ends the fade.
  const float t = std::min(1.0f, aboutFade_ / AboutFadeSeconds);
  about->Opacity = AboutStartOpacity + (1.0f - AboutStartOpacity) * t;
  if (t >= 1.0f) aboutFade_ = -1.0f;
}

}  // namespace tolvarin
