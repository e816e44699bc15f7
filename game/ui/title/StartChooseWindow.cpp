/*
 * Lets the player choose a portrait and then starts the game. Each opening rebuilds the carousel;
 * after that OnLateUpdate settles the scroll offset, scales the entries by their distance from the
 * centre and writes the centred one to currentSelect. Step changes nothing but the offset, so the
 * choice follows at the next update. Confirm stores the choice as the player id and goes through
 * the possible beginnings in order until one takes hold.
 */
#include "game/ui/title/StartChooseWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "game/base/ConversationStarter.h"
#include "game/dialogue/DialogMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// What the painted medallions show where the content has no portrait pictures.
const char* const kPortraitNames[] = {"青衫", "墨竹", "赤霞", "白露", "玄松", "流云", "金穗"};

}  // namespace

StartChooseWindow::StartChooseWindow() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  auto& card = DialogLook::AddCard(*this, 2100.0f, 1100.0f);
  DialogLook::AddTitle(card, "Title").SetText("选择你的形象");
  auto& holder = card.Add<engine::ui::Widget>("CarouselHolder");
  holder.AnchorMinX = holder.AnchorMaxX = 0.5f;
  holder.AnchorMinY = holder.AnchorMaxY = 0.5f;
  holder.Y = 20.0f;
  // Five entries of 360 make the visible width 1800, from which the number of spacers in
  // BuildCarousel follows.
  holder.Width = EntryWidth * VisibleEntries;
  holder.Height = 560.0f;
  holder_ = holder.Ref();
  auto& hint = DialogLook::AddLine(card, "Hint", Theme::CaptionSize, 1600.0f, 48.0f, -300.0f);
  hint.SetText("拖动、滚轮或左右按钮挑选，居中的形象即为你的模样");
  auto& row = DialogLook::AddButtonRow(card);
  auto& skip = row.Add<engine::ui::Toggle>("Skip", SkipText, false);
  // Room for the state mark beside the text at the larger text sizes.
  skip.Width = DialogLook::ButtonWidth + 80.0f;
  skip.Height = DialogLook::ButtonHeight;
  skip_ = skip.Ref();
  DialogLook::AddButton(row, "Previous", "‹ 上一个").AddListener([this] { Step(-1); });
  DialogLook::AddButton(row, "Next", "下一个 ›").AddListener([this] { Step(1); });
  DialogLook::AddButton(row, "Confirm", ConfirmText).AddListener([this] { Confirm(); });
}

void StartChooseWindow::OnCreated() {
  BaseWindow::OnCreated();
  if (engine::ui::Toggle* skip = SkipToggle()) {
    skip->AddChangeListener([this](bool a) { Skip(a); });
  }
  // The switch is built in the off state, and the shared flag is set to match. This happens at
  // creation and not at each opening, so a later opening keeps the player's setting.
  if (GameMgr::Instance) GameMgr::Instance->SkipStart = false;
}

void StartChooseWindow::OnOpen() {
  BaseWindow::OnOpen();
  BuildCarousel();
}

void StartChooseWindow::BuildCarousel() {
  engine::Node* holder = holder_.Get();
  if (!holder) return;
  // A carousel left from an earlier opening goes.
  if (engine::Node* old = carousel_.Get()) old->DestroyImmediate();
  // Two spacers at each end let the outer portraits reach the centre. At offset 0 the centre lies
  // at 900, which is the middle of entry 2: 2 * 360 + 180. At the largest offset, 3960 - 1800 =
  // 2160, it lies at 3060, the middle of entry 8. The values from 0 up index kPortraitNames and
  // name the picture, so a further portrait needs a name there too.
  companionList = {-1, -1, 0, 1, 2, 3, 4, 5, 6, -1, -1};
  auto& view = holder->Add<engine::ui::ScrollView>("Carousel");
  view.AnchorMinX = view.AnchorMinY = 0.0f;
  view.AnchorMaxX = view.AnchorMaxY = 1.0f;
  view.Horizontal = true;
  view.Vertical = false;
  view.WheelStep = EntryWidth;
  engine::Node& content = view.Content();
  content.Width = EntryWidth * static_cast<float>(companionList.size());
  content.Height = holder->Height;
  for (std::size_t i = 0; i < companionList.size(); ++i) {
    const int value = companionList[i];
    auto& entry = content.Add<engine::ui::Widget>("Entry" + std::to_string(i));
    entry.AnchorMinX = entry.AnchorMaxX = 0.0f;
    entry.AnchorMinY = entry.AnchorMaxY = 0.5f;
    entry.PivotX = 0.0f;
    entry.X = EntryWidth * static_cast<float>(i);
    entry.Width = EntryWidth;
    entry.Height = holder->Height;
    auto& inner = entry.Add<engine::ui::Widget>("Content");
    inner.AnchorMinX = inner.AnchorMinY = 0.0f;
    inner.AnchorMaxX = inner.AnchorMaxY = 1.0f;
    // A spacer keeps the ends of the row centrable and shows nothing.
    inner.SetActive(value >= 0);
    // The empty entry itself stays in the row, because OnLateUpdate pairs children with
    // companionList by index.
    if (value < 0) continue;
    auto& icon = inner.Add<IconView>("Portrait");
    icon.Y = 40.0f;
    icon.Width = icon.Height = 300.0f;
    icon.Set(IconKind::Person, kPortraitNames[value], -1,
             "Icons/Npcs/AAPlayer" + std::to_string(value));
    auto& name = DialogLook::AddLine(inner, "Name", Theme::BodySize, EntryWidth, 56.0f, -170.0f);
    name.SetText(kPortraitNames[value]);
  }
  carousel_ = view.Ref();
  // One factor for each entry, starting at the lower limit that OnLateUpdate uses.
  factors_.assign(companionList.size(), 0.6f);
  // With nothing centred yet the choice is the first portrait.
  currentSelect = 0;
}

void StartChooseWindow::Skip(bool a) {
  if (GameMgr::Instance) GameMgr::Instance->SkipStart = a;
}

void StartChooseWindow::Confirm() {
  // Stored before any script, conversation or scene starts, so that they find the chosen id in
  // place.
  GameMgr::RtData().PlayerId = currentSelect;
  const bool skip = GameMgr::Instance && GameMgr::Instance->SkipStart;
  Close();
  // The opening script asks for the name first and then hands over to the opening story
  // (the short one when skipped); content without the script starts the story at once.
  if (DialogMgr* dialog = DialogMgr::Instance; dialog && dialog->ExecuteLuaScript(Opening)) return;
  // The skip flag picks the conversation here; the script above is run under the same name either
  // way.
  if (ConversationStarter::HasCurrent() &&
      ConversationStarter::Current().StartConversation(skip ? ShortOpening : Opening)) {
    return;
  }
  // Without the opening story the game begins in the first place of the world.
  GameMgr::EnterFirstScene();
}

void StartChooseWindow::Step(int direction) {
  engine::ui::ScrollView* view = Carousel();
  if (!view) return;
  view->StopMovement();
  // Rounding first makes a step start from the nearest portrait, even in mid-scroll: offset 500 is
  // 1.39 entries, rounds to 1, and a step right leads to 2 * 360 = 720. The clamp makes a step
  // past either end stay there.
  const float index = std::round(view->OffsetX() / EntryWidth) + static_cast<float>(direction);
  view->SetOffset(std::clamp(index * EntryWidth, 0.0f, view->MaxOffsetX()), 0.0f);
}

void StartChooseWindow::Snap(float dt) {
  engine::ui::ScrollView* view = Carousel();
  // While the player holds the carousel, nothing pulls it away.
  if (!view || view->BeingDragged()) return;
  // Let a fling run until it slows, then settle on the nearest portrait.
  if (std::abs(view->VelocityX()) > 400.0f) return;
  view->StopMovement();
  const float target =
      std::clamp(std::round(view->OffsetX() / EntryWidth) * EntryWidth, 0.0f, view->MaxOffsetX());
  const float gap = target - view->OffsetX();
  // Easing by a share of the gap would come ever closer without arriving, so the last half unit is
  // taken in one go.
  if (std::abs(gap) < 0.5f) {
    if (gap != 0.0f) view->SetOffset(target, 0.0f);
    return;
  }
  // At 60 frames a second the share is 12 / 60 = 0.2, so a gap of 100 shrinks by 20 in one frame.
  // The limit of 1 stops a long frame from overshooting the target.
  const float share = std::min(1.0f, SnapSpeed * dt);
  view->SetOffset(view->OffsetX() + gap * share, 0.0f);
}

void StartChooseWindow::OnLateUpdate(float dt) {
  engine::ui::ScrollView* view = Carousel();
  if (!view) return;
  // Snapping comes first so that the factors and the choice below use this frame's offset.
  Snap(dt);
  const float centre = view->OffsetX() + view->ViewportWidth() / 2.0f;
  engine::Node& content = view->Content();
  for (std::size_t i = 0; i < content.ChildCount() && i < companionList.size(); ++i) {
    engine::Node* entry = content.ChildAt(i);
    const float d = entry->X + EntryWidth / 2.0f - centre;
    // The centred entry gets 1. A neighbour 360 away would get 1 - 360 / 700 = 0.49 and is held at
    // 0.6, a limit already reached at a distance of 280.
    const float f = std::clamp(1.0f - std::abs(d) / FadeDistance, 0.6f, 1.0f);
    factors_[i] = f;
    entry->Opacity = f;
    if (engine::Node* inner = entry->Find("Content")) inner->ScaleX = inner->ScaleY = f;
    // Above 0.85 means closer than 105 to the centre, less than half an entry, so two entries
    // cannot both qualify. Between two portraits none does, and the last choice stands.
    if (f > 0.85f) currentSelect = companionList[i];
  }
}

engine::ui::ScrollView* StartChooseWindow::Carousel() const {
  // Null until the first opening has built the carousel, hence the checks in Step, Snap and
  // OnLateUpdate.
  return dynamic_cast<engine::ui::ScrollView*>(carousel_.Get());
}

engine::ui::Toggle* StartChooseWindow::SkipToggle() const {
  return dynamic_cast<engine::ui::Toggle*>(skip_.Get());
}

std::vector<float> StartChooseWindow::EntryFactors() const {
  return factors_;
}

}  // namespace tolvarin
