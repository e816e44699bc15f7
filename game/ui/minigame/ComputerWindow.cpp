/*
 * Simulates a laptop with a desktop that leads to a timed card-matching game, story chapters and a
 * shop. gameType says what is open: 0 for cards, 1 for the story, 2 for the shop and -1 for the
 * bare desktop. StartCardGame deals the cards and starts the clock; OnUpdate counts down and ends
 * a lost game, while HerbSuccess pays for a won one. Both endings go through StopCardGame. While
 * isCardStart is set, the window and the card panel refuse to close.
 */
#include "game/ui/minigame/ComputerWindow.h"

#include <cstdio>

#include "engine/app/Tweens.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ConversationStarter.h"
#include "game/base/MessageHelper.h"
#include "game/base/UtilityHelper.h"
#include "game/characters/MyHelper.h"
#include "game/dialogue/DialogMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/save/SaveSlots.h"

namespace tolvarin {

namespace {

using engine::ui::Theme;

constexpr float kWidth = 2000.0f;
constexpr float kHeight = 1240.0f;
constexpr const char* kDifficulties[] = {"入门", "熟练", "高手", "大师"};
// The constructor reads one label per chapter, so this needs at least ChapterCount entries.
constexpr const char* kChapters[] = {"第一章", "第二章", "第三章"};
// What the laptop's cards show: a pair of each.
constexpr const char* kFaces[] = {"像素剑", "金币", "宝箱", "药水", "钥匙", "卷轴", "龙蛋", "盾牌"};

// A widget stretched over its whole parent by its anchors.
engine::ui::Widget& AddFill(engine::ui::Widget& parent, const char* name) {
  auto& w = parent.Add<engine::ui::Widget>(name);
  w.AnchorMinX = w.AnchorMinY = 0.0f;
  w.AnchorMaxX = w.AnchorMaxY = 1.0f;
  return w;
}

engine::ui::Button& AddButton(engine::ui::Widget& parent, const std::string& name,
                              const std::string& text, float w, float h) {
  auto& b = parent.Add<engine::ui::Button>(name, text);
  b.Width = w;
  b.Height = h;
  return b;
}

}  // namespace

ComputerWindow::ComputerWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kWidth, kHeight);
  // The screen of the laptop: a dark desk-top inside the paper frame.
  auto& screen = card.Add<engine::ui::Panel>("Screen");
  screen.AnchorMinX = screen.AnchorMinY = 0.0f;
  screen.AnchorMaxX = screen.AnchorMaxY = 1.0f;
  // Offsets from the stretched card: the screen is 2000 - 80 = 1920 wide and 1240 - 240 = 1000
  // high.
  screen.Width = -80.0f;
  screen.Height = -240.0f;
  screen.Y = -10.0f;
  screen.Gradient = true;
  screen.Fill = Theme::Hex(0x2d4a5e);
  screen.FillBottom = Theme::Hex(0x1b2c3a);
  screen.Shadow = false;
  auto& name = DialogLook::AddTitle(card, "Name");
  name_ = name.Ref();
  // The frame around the screen: the clock at the top left, the about line along the bottom.
  auto& clock = DialogLook::AddLine(card, "Clock", Theme::TitleSize, 300.0f, 80.0f, 0.0f);
  clock.AnchorMinX = clock.AnchorMaxX = 0.0f;
  clock.AnchorMinY = clock.AnchorMaxY = 1.0f;
  clock.X = 200.0f;
  clock.Y = -76.0f;
  clock_ = clock.Ref();
  auto& about = DialogLook::AddLine(card, "About", Theme::CaptionSize, 1600.0f, 60.0f, 0.0f);
  about.AnchorMinY = about.AnchorMaxY = 0.0f;
  about.Y = 60.0f;
  about_ = about.Ref();

  // The desktop's programs.
  auto& desktop = AddFill(screen, "Desktop");
  auto& icons = desktop.Add<engine::ui::VerticalLayout>("Programs");
  icons.AnchorMinX = icons.AnchorMaxX = 0.0f;
  icons.PivotX = 0.0f;
  icons.X = 60.0f;
  icons.Width = 320.0f;
  icons.Height = 600.0f;
  icons.Spacing = 30.0f;
  icons.ChildAlignment = engine::ui::Align::MiddleCenter;
  // The numbers passed here are the gameType values that OpenGamePanel and CloseGamePanel test
  // for.
  AddButton(icons, "Cards", "记忆翻牌", 300.0f, 110.0f).AddListener([this] { OpenGamePanel(0); });
  AddButton(icons, "Story", std::string(ChapterTitle), 300.0f, 110.0f).AddListener([this] {
    OpenGamePanel(1);
  });
  AddButton(icons, "Shop", "二手商店", 300.0f, 110.0f).AddListener([this] { OpenGamePanel(2); });
  desktop_ = desktop.Ref();

  // The card game.
  auto& cards = screen.Add<engine::ui::Panel>("CardPanel");
  cards.Width = 1400.0f;
  cards.Height = 900.0f;
  cards.Shadow = false;
  cards.X = 150.0f;
  cards.Fill = Theme::Hex(0xe9e2d0);
  auto& count = DialogLook::AddLine(cards, "Countdown", Theme::BodySize, 500.0f, 60.0f, 390.0f);
  count.X = -380.0f;
  countdown_ = count.Ref();
  auto& levels = cards.Add<engine::ui::HorizontalLayout>("Difficulties");
  levels.Width = 1200.0f;
  levels.Height = 100.0f;
  levels.Y = -380.0f;
  levels.Spacing = 30.0f;
  levels.ChildAlignment = engine::ui::Align::MiddleCenter;
  // The same index selects the label here and the time limit and reward later, so the three tables
  // must keep the same order and length.
  for (int d = 0; d < 4; ++d) {
    AddButton(levels, std::string("Difficulty") + std::to_string(d), kDifficulties[d], 220.0f,
              90.0f)
        .AddListener([this, d] { StartCardGame(d); });
  }
  auto& back = AddButton(cards, "CloseCards", "返回桌面", 220.0f, 70.0f);
  back.AnchorMinX = back.AnchorMaxX = 1.0f;
  back.AnchorMinY = back.AnchorMaxY = 1.0f;
  back.X = -140.0f;
  back.Y = -50.0f;
  back.AddListener([this] { CloseGamePanel(); });
  auto& grid = cards.Add<engine::ui::Widget>("Cards");
  // Room for four columns with three gaps of 40 and two rows with one gap.
  grid.Width = 4 * HerbCard::CardWidth + 3 * 40.0f;
  grid.Height = 2 * HerbCard::CardHeight + 40.0f;
  for (int i = 0; i < CardCount; ++i) {
    // All the cards receive the same slots_ object along with their own index.
    auto& one = grid.Add<HerbCard>(slots_, i);
    one.SetName("Card" + std::to_string(i));
    // Centres the grid on its parent: columns sit at -1.5, -0.5, 0.5 and 1.5 steps. Card 5, for
    // example, is in column 1 of the lower row, half a step left and half a step down.
    one.X = (static_cast<float>(i % 4) - 1.5f) * (HerbCard::CardWidth + 40.0f);
    one.Y = (i < 4 ? 0.5f : -0.5f) * (HerbCard::CardHeight + 40.0f);
    cardList_.push_back(one.Ref());
  }
  cardPanel_ = cards.Ref();
  cards.SetActive(false);

  // The mystery's chapters.
  auto& story = screen.Add<engine::ui::Panel>("StoryPanel");
  story.Width = 1000.0f;
  story.Height = 760.0f;
  story.X = 150.0f;
  story.Fill = Theme::Hex(0xe9e2d0);
  DialogLook::AddLine(story, "StoryTitle", Theme::TitleSize, 800.0f, 90.0f, 280.0f)
      .SetText("《谁是真凶》");
  auto& chapters = story.Add<engine::ui::VerticalLayout>("Chapters");
  chapters.Width = 400.0f;
  chapters.Height = 420.0f;
  chapters.Y = -40.0f;
  chapters.Spacing = 24.0f;
  chapters.ChildAlignment = engine::ui::Align::MiddleCenter;
  // Counts from 1, because the number becomes part of the conversation name in StartChapter.
  for (int k = 1; k <= ChapterCount; ++k) {
    AddButton(chapters, "Chapter" + std::to_string(k), kChapters[k - 1], 360.0f, 100.0f)
        .AddListener([this, k] { StartChapter(k); });
  }
  auto& leave = AddButton(story, "CloseStory", "返回桌面", 220.0f, 70.0f);
  leave.AnchorMinX = leave.AnchorMaxX = 1.0f;
  leave.AnchorMinY = leave.AnchorMaxY = 1.0f;
  leave.X = -140.0f;
  leave.Y = -50.0f;
  leave.AddListener([this] { CloseGamePanel(); });
  storyPanel_ = story.Ref();
  story.SetActive(false);

  // Start-up: a cover over the screen while the window grows in.
  auto& loading = screen.Add<engine::ui::Panel>("Loading");
  loading.AnchorMinX = loading.AnchorMinY = 0.0f;
  loading.AnchorMaxX = loading.AnchorMaxY = 1.0f;
  loading.Fill = Theme::Hex(0x10181f);
  loading.Shadow = false;
  auto& boot = DialogLook::AddLine(loading, "Boot", Theme::TitleSize, 800.0f, 100.0f, 0.0f);
  boot.SetText("开机中……");
  boot.TextColor = Theme::Paper();
  loading_ = loading.Ref();
  loading.SetActive(false);

  // Has to come after the cards and the countdown label are built, since it reaches both through
  // their stored references.
  InitCardList();
  AddCloseButton();
}

// Seconds allowed for a difficulty from 0 to 3, less for the harder ones; any other index gives 0.
float ComputerWindow::TimeLimit(int difficulty) {
  static constexpr float kLimits[] = {19.0f, 16.0f, 14.0f, 12.0f};
  return difficulty >= 0 && difficulty < 4 ? kLimits[difficulty] : 0.0f;
}

// Money paid for a win. Difficulty 2, for example, pays 60 for finishing within 14 seconds; an
// index outside the table pays nothing.
int ComputerWindow::Reward(int difficulty) {
  static constexpr int kRewards[] = {40, 50, 60, 80};
  return difficulty >= 0 && difficulty < 4 ? kRewards[difficulty] : 0;
}

std::string ComputerWindow::SecondToHour(double seconds) {
  return SaveSlots::SecondToHour(seconds);
}

// Resolves the stored references on each call and skips those that no longer yield a card, so the
// result can be shorter than cardList_.
std::vector<HerbCard*> ComputerWindow::Cards() const {
  std::vector<HerbCard*> out;
  for (const engine::NodeRef& ref : cardList_) {
    if (auto* c = dynamic_cast<HerbCard*>(ref.Get())) out.push_back(c);
  }
  return out;
}

void ComputerWindow::InitCardList() {
  for (HerbCard* c : Cards()) {
    // Each card reports a success to the window, which then checks the whole board.
    c->OnSuccess = [this] { HerbSuccess(); };
    c->ResetCard();
  }
  sprites_.assign(std::begin(kFaces), std::end(kFaces));
  SetCountdown(IdleCountdown);
}

void ComputerWindow::OnOpen() {
  BaseWindow::OnOpen();
  if (auto* name = dynamic_cast<engine::ui::Label*>(name_.Get())) {
    name->SetText(GameMgr::Player().Name + "的电脑");
  }
  // Every opening starts at the desktop with both panels closed. No card game can be running here
  // through a normal close, because AllowClose refuses one.
  gameType = -1;
  if (engine::Node* n = cardPanel_.Get()) n->SetActive(false);
  if (engine::Node* n = storyPanel_.Get()) n->SetActive(false);
  if (engine::Node* loading = loading_.Get()) {
    loading->SetActive(true);
    // The window grows from half size while the cover hides the screen. The callback holds a copy
    // of the cover's reference and checks it, so it does not depend on the window itself.
    ScaleX = ScaleY = 0.5f;
    engine::Tweens::Scale(*this, 1.0f, 1.0f, OpenSeconds).OnComplete([ref = loading_] {
      if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
  }
  OnFixedUpdate();
  // Fills the clock at once; a step of zero takes nothing off a countdown.
  OnUpdate(0.0f);
}

void ComputerWindow::OnUpdate(float dt) {
  if (auto* clock = dynamic_cast<engine::ui::Label*>(clock_.Get())) {
    clock->SetText(engine::FormatTimeOfDay(engine::WallClock::Now()));
  }
  // The count-down runs only while the card game is the current panel.
  if (gameType != 0 || !isCardStart) return;
  cardTime -= dt;
  // Running out of time loses the game: no money is paid, and the cards are reset. Returning here
  // keeps the idle text that StopCardGame has just set from being overwritten.
  if (cardTime <= 0.0f) {
    cardTime = 0.0f;
    MessageHelper::ShowAlert("游戏失败！");
    StopCardGame();
    return;
  }
  // Large enough for the longest text: with the limit of 19.00 seconds it takes 18 bytes in UTF-8
  // plus the terminator.
  char text[48];
  std::snprintf(text, sizeof text, "倒计时:%.2f秒", static_cast<double>(cardTime));
  SetCountdown(text);
}

void ComputerWindow::OnFixedUpdate() {
  if (auto* about = dynamic_cast<engine::ui::Label*>(about_.Get())) {
    const GameData& rt = GameMgr::RtData();
    about->SetText("开始游戏时间：" + rt.PlayStartTime + "　　游戏时长：" +
                   SecondToHour(rt.PlayTotalTime));
  }
}

void ComputerWindow::SetCountdown(const std::string& text) {
  if (auto* count = dynamic_cast<engine::ui::Label*>(countdown_.Get())) count->SetText(text);
}

// Shows the panel that matches the type and hides the other. The shop has no panel here, so type 2
// hides both and opens a separate window.
void ComputerWindow::OpenGamePanel(int type) {
  gameType = type;
  if (engine::Node* n = storyPanel_.Get()) n->SetActive(type == 1);
  if (engine::Node* n = cardPanel_.Get()) n->SetActive(type == 0);
  if (type != 2) return;
  // The trade window is opened only if the running game's data holds a shop of that name;
  // otherwise the attempt is just logged.
  for (const TradeData& trade : GameMgr::RtData().Trades) {
    if (trade.Name == ShopName) {
      UIMgr::OpenWnd("TradeWindow");
      return;
    }
  }
  engine::Log::Debug("ComputerWindow: no shop named " + std::string(ShopName));
}

void ComputerWindow::StartChapter(int chapter) {
  const std::string title(ChapterTitle);
  // Chapters unlock in order: chapter 2 needs the tag made of the title and "1", and a result of
  // -1 means it is not there. Chapter 1 has no condition.
  if (chapter > 1 && DialogMgr::CheckSpeciaTag(title + std::to_string(chapter - 1)) == -1) {
    MessageHelper::ShowInfo("请先完成上一个故事！");
    return;
  }
  // The order matters: Current is called only once HasCurrent has confirmed there is one.
  if (!ConversationStarter::HasCurrent() ||
      !ConversationStarter::Current().StartConversation(title + std::to_string(chapter))) {
    engine::Log::Debug("ComputerWindow: the chapter " + std::to_string(chapter) +
                       " could not start");
  }
}

void ComputerWindow::StartCardGame(int index) {
  // A game in progress is never restarted, nor its reward changed.
  if (isCardStart) {
    MessageHelper::ShowInfo("正在游戏中……");
    return;
  }
  if (index < 0 || index > 3) {
    engine::Log::Debug("ComputerWindow: no difficulty " + std::to_string(index));
    return;
  }
  // Kept for the whole game, because HerbSuccess looks up the reward by it.
  cardType = index;
  cardTime = TimeLimit(index);
  // Integer division gives every two neighbours the same number: 0, 0, 1, 1, 2, 2 and so on.
  // Shuffling then spreads the pairs over the board.
  std::vector<int> pairs;
  for (int i = 0; i < CardCount; ++i)
    pairs.push_back(i / 2);
  pairs = UtilityHelper::RandomList(pairs, static_cast<int>(pairs.size()));
  // The faces are shuffled separately, so pair 0 does not have the same picture each game. There
  // must be at least as many faces as pairs, since the pair number is used as an index below.
  std::vector<std::string> faces =
      UtilityHelper::RandomList(sprites_, static_cast<int>(sprites_.size()));
  const std::vector<HerbCard*> cards = Cards();
  for (std::size_t i = 0; i < cards.size() && i < pairs.size(); ++i) {
    // The old state is cleared before the new id, face and start flag are put in.
    cards[i]->ResetCard();
    cards[i]->Id = pairs[i];
    cards[i]->SetFace(faces[static_cast<std::size_t>(pairs[i])]);
    cards[i]->gameStart = true;
  }
  // Set once the board is complete; from then on OnUpdate takes time off the clock.
  isCardStart = true;
  MessageHelper::ShowInfo("开始游戏！");
}

// Called for each reported success, but it goes on only when no unmatched card is left, so the
// reward comes with the last pair.
void ComputerWindow::HerbSuccess() {
  for (HerbCard* c : Cards()) {
    if (!c->IsMatched) return;
  }
  const int reward = Reward(cardType);
  MessageHelper::ShowAlert("游戏成功，获得" + std::to_string(reward) + "金钱！");
  MyHelper::AddMoney(static_cast<float>(reward), true);
  // Comes after the payment. It resets the cards, so the finished board cannot be counted as a win
  // again.
  StopCardGame();
}

// The common end of a won and a lost game. Clearing isCardStart stops the countdown and lets the
// panel and the window close again.
void ComputerWindow::StopCardGame() {
  for (HerbCard* c : Cards())
    c->ResetCard();
  isCardStart = false;
  SetCountdown(IdleCountdown);
}

// Returns to the desktop from the panel that is open. The story can be left at any moment, but the
// card panel stays until its game has ended.
void ComputerWindow::CloseGamePanel() {
  if (gameType == 1) {
    if (engine::Node* n = storyPanel_.Get()) n->SetActive(false);
    gameType = -1;
  } else if (gameType == 0) {
    if (isCardStart) {
      MessageHelper::ShowInfo("请等待游戏结束。");
      return;
    }
    if (engine::Node* n = cardPanel_.Get()) n->SetActive(false);
    gameType = -1;
  }
}

bool ComputerWindow::AllowClose() {
  // A game left running could keep a pair stuck face-up.
  if (!isCardStart) return true;
  MessageHelper::ShowInfo("请等待游戏结束。");
  return false;
}

}  // namespace tolvarin
