/*
 * Runs a hand game for coins, from inserting the stake to paying it out. The stake lives in the
 * running game's data, so every step reads and writes the same CasinoCoin. OnOpen picks an
 * opponent, AddCoin and SellConfirm move coins from the inventory into the machine, and StartGame
 * launches the HandGame routine. The hand buttons only store a choice, which the routine polls
 * for. isGameStart is set from the start until the payout and blocks closing, leaving and a second
 * start.
 */
#include "game/ui/minigame/CasinoWindow.h"

#include <vector>

#include "engine/app/Tweens.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/base/UtilityHelper.h"
#include "game/characters/NpcData.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/icons/IconView.h"
#include "game/world/ScenePeople.h"

namespace tolvarin {

namespace {

using engine::ui::Theme;

constexpr float kCardWidth = 1900.0f;
constexpr float kCardHeight = 1200.0f;
constexpr float kSideX = 620.0f;  // the speakers' columns, left and right of the centre
constexpr float kHandX = 250.0f;  // the shown hands, closer in
constexpr float kHandSize = 220.0f;

engine::Color HandColour(int hand) {
  switch (hand) {
    case casino::Stone:
      return Theme::Hex(0x8c7b6b);
    case casino::Cloth:
      return Theme::Hex(0x4f8a8b);
    default:
      return Theme::Hex(0xb5523b);
  }
}

// A radius of half the side makes the tile a circle. It starts hidden until ShowHand gives it a
// hand.
engine::ui::Panel& AddHandTile(engine::ui::Widget& parent, const char* name, float x) {
  auto& tile = parent.Add<engine::ui::Panel>(name);
  tile.Width = tile.Height = kHandSize;
  tile.X = x;
  tile.Y = 40.0f;
  tile.Radius = kHandSize / 2.0f;
  tile.RaycastTarget = false;
  auto& label = DialogLook::AddLine(tile, "Hand", 64.0f, kHandSize, kHandSize, 0.0f);
  label.TextColor = Theme::Paper();
  tile.SetActive(false);
  return tile;
}

}  // namespace

CasinoWindow::CasinoWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, kCardWidth, kCardHeight);
  auto& name = DialogLook::AddTitle(card, "GameName");
  gameName_ = name.Ref();
  auto& coins = DialogLook::AddLine(card, "Coins", Theme::BodySize, 400.0f, 60.0f, 0.0f);
  coins.AnchorMinX = coins.AnchorMaxX = 0.0f;
  coins.AnchorMinY = coins.AnchorMaxY = 1.0f;
  coins.PivotX = 0.0f;
  coins.X = DialogLook::SidePadding;
  coins.Y = -150.0f;
  coins.Horizontal = engine::ui::HAlign::Left;
  coins_ = coins.Ref();

  // The game: both speakers with their portraits, names and lines, the hands they show, the
  // round banner between them and the player's three hands below.
  auto& panel = card.Add<engine::ui::Widget>("HandGame");
  panel.AnchorMinX = panel.AnchorMinY = 0.0f;
  panel.AnchorMaxX = panel.AnchorMaxY = 1.0f;
  panel_ = panel.Ref();
  // Builds one speaker's column and hands its three nodes back through the reference parameters.
  // The player stands at +620 and the opponent at -620.
  auto addSide = [&panel](bool player, engine::NodeRef& icon, engine::NodeRef& nameText,
                          engine::NodeRef& line) {
    const float x = player ? kSideX : -kSideX;
    auto& portrait = panel.Add<IconView>(player ? "PlayerIcon" : "NpcIcon");
    portrait.Width = portrait.Height = 260.0f;
    portrait.X = x;
    portrait.Y = 200.0f;
    icon = portrait.Ref();
    auto& who = DialogLook::AddLine(panel, player ? "PlayerName" : "NpcName", Theme::BodySize,
                                    420.0f, 56.0f, 30.0f);
    who.X = x;
    nameText = who.Ref();
    auto& said = DialogLook::AddLine(panel, player ? "PlayerLine" : "NpcLine", Theme::BodySize,
                                     520.0f, 150.0f, -100.0f);
    said.X = x;
    said.Wrap = true;
    said.TextColor = Theme::Vermilion();
    line = said.Ref();
  };
  addSide(false, npcIcon_, npcNameText_, npcLine_);
  addSide(true, playerIcon_, playerNameText_, playerLine_);
  npcHand_ = AddHandTile(panel, "NpcHand", -kHandX).Ref();
  playerHand_ = AddHandTile(panel, "PlayerHand", kHandX).Ref();
  auto& banner = DialogLook::AddLine(panel, "Banner", Theme::TitleSize, 700.0f, 200.0f, 300.0f);
  banner.Wrap = true;
  banner.TextColor = Theme::Ink();
  banner_ = banner.Ref();
  auto& hands = panel.Add<engine::ui::HorizontalLayout>("Hands");
  hands.Width = 900.0f;
  hands.Height = 120.0f;
  hands.Y = -330.0f;
  hands.Spacing = 60.0f;
  hands.ChildAlignment = engine::ui::Align::MiddleCenter;
  for (int i = 0; i < casino::HandCount; ++i) {
    auto& hand = hands.Add<engine::ui::Button>(std::string("Hand") + std::to_string(i),
                                               casino::HandLabel(i));
    hand.Width = 240.0f;
    hand.Height = 110.0f;
    // The index is captured by value, so each button keeps its own hand number after the loop has
    // moved on.
    hand.AddListener([this, i] { CaiQuanChoose(i); });
  }
  buttons_ = hands.Ref();
  // The buttons are hidden separately from the panel, because they appear only while the routine
  // waits for a choice.
  hands.SetActive(false);
  panel.SetActive(false);

  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Insert", InsertText).AddListener([this] { AddCoin(); });
  DialogLook::AddButton(row, "Start", StartText).AddListener([this] { StartGame(); });
  DialogLook::AddButton(row, "Leave", LeaveText).AddListener([this] { ExitGame(); });
  AddCloseButton();
}

engine::ui::Label* CasinoWindow::LabelAt(const engine::NodeRef& ref) const {
  return dynamic_cast<engine::ui::Label*>(ref.Get());
}

void CasinoWindow::OnOpen() {
  BaseWindow::OnOpen();
  // The talk panel opens the casino on its only game.
  if (!isGameStart && !UIinit(0)) Close();
  OnFixedUpdate();
}

// Resets the window to its state before a game: panel hidden, title shown, opponent chosen. It
// does not set isGameStart.
bool CasinoWindow::UIinit(int game) {
  if (engine::Node* panel = panel_.Get()) panel->SetActive(false);
  if (auto* name = LabelAt(gameName_)) {
    name->SetActive(true);
    if (game == 0) name->SetText(HandGameName);
  }
  gameType = game;
  std::vector<NpcData*> people = ScenePeople::GetAllSceneNpc();
  // Asks for a random list as long as the original and takes its first entry as the opponent.
  people = InteractUtility::RandomList(people, static_cast<int>(people.size()));
  if (people.empty() || people.front() == nullptr) {
    engine::Log::Debug("CasinoWindow: nobody in a shown scene to play against");
    // An empty name marks that there is no opponent; StartGame tests for it and tries the setup
    // again.
    npcName.clear();
    return false;
  }
  npcName = people.front()->Name;
  return true;
}

// Also called directly after the coin count changes, so the label does not wait for the next tick.
void CasinoWindow::OnFixedUpdate() {
  if (auto* coins = LabelAt(coins_)) {
    coins->SetText("当前：" + std::to_string(GameMgr::RtData().CasinoCoin));
  }
}

CommonInput* CasinoWindow::AddCoin() {
  return InteractUtility::CreateInput(
      "投币窗口", "1", "请输入投币数量", {},
      [this](CommonInput& box, const std::string& text) { SellConfirm(box, text); });
}

// Called with the text from the input box. A refusal changes no coins and leaves the box open for
// another try; an accepted amount is moved and the box is closed.
void CasinoWindow::SellConfirm(CommonInput& panel, const std::string& input) {
  // A reference into the running game's data, so the addition below changes the stored stake
  // itself.
  int& inserted = GameMgr::RtData().CasinoCoin;
  const casino::CoinInsert check = casino::CheckInsert(
      input, InventoryMgr::GetItemNum(std::string(names::kCasinoStake)), inserted, isGameStart);
  if (!check.Refusal.empty()) {
    if (check.Alert) {
      MessageHelper::ShowAlert(check.Refusal);
    } else {
      MessageHelper::ShowInfo(check.Refusal);
    }
    return;  // the box stays open
  }
  // The coins leave the inventory at the moment of insertion, not at the end of the game. With 5
  // inserted on top of 2, the inventory drops by 5 and the machine holds 7.
  InventoryMgr::AddItem(std::string(names::kCasinoStake), -check.Amount, true, "");
  inserted += check.Amount;
  OnFixedUpdate();
  panel.Close();
}

// The checks run in order: a stake, no game in progress, then an opponent. Nothing is changed for
// the game until all three pass.
void CasinoWindow::StartGame() {
  if (GameMgr::RtData().CasinoCoin <= 0) {
    MessageHelper::ShowInfo("币数不足，请先投币！");
    return;
  }
  if (isGameStart) {
    MessageHelper::ShowInfo("游戏已开始！");
    return;
  }
  // The setup is repeated only when no opponent is stored, so one chosen on opening is kept.
  if (npcName.empty() && !UIinit(gameType)) {
    MessageHelper::ShowInfo("这里没有人陪你玩。");
    return;
  }
  // Set before the routine begins, so the window already refuses to close during the first round.
  isGameStart = true;
  // The title is emptied for the duration of the game; UIinit puts it back.
  if (auto* name = LabelAt(gameName_)) name->SetText("");
  if (engine::Node* panel = panel_.Get()) panel->SetActive(true);
  if (auto* icon = dynamic_cast<IconView*>(npcIcon_.Get())) icon->SetNpc(npcName, false, 0);
  if (auto* icon = dynamic_cast<IconView*>(playerIcon_.Get())) {
    icon->SetNpc(GameMgr::Player().Name, true, GameMgr::RtData().PlayerId);
  }
  if (auto* who = LabelAt(npcNameText_)) who->SetText(npcName);
  if (auto* who = LabelAt(playerNameText_)) who->SetText(GameMgr::Player().Name);
  if (gameType == 0) game_ = StartRoutine(HandGame());
}

void CasinoWindow::ExitGame() {
  if (isGameStart) {
    MessageHelper::ShowInfo("游戏正在进行中，请完成游戏再离开！");
    return;
  }
  Close();
}

// Covers closing by ways other than the leave button, with the same message as ExitGame.
bool CasinoWindow::AllowClose() {
  if (!isGameStart) return true;
  MessageHelper::ShowInfo("游戏正在进行中，请完成游戏再离开！");
  return false;
}

// Only records the hand. HandGame picks it up at its next poll, and an index outside the range
// leaves the earlier value alone.
void CasinoWindow::CaiQuanChoose(int index) {
  if (index < 0 || index >= casino::HandCount) return;
  caiquanChoose = index;
}

void CasinoWindow::Say(bool player, const std::string& line) {
  if (auto* said = LabelAt(player ? playerLine_ : npcLine_)) said->SetText(line);
}

// A negative hand hides the tile; any other value shows it with that hand's colour and label.
void CasinoWindow::ShowHand(bool player, int hand) {
  auto* tile = dynamic_cast<engine::ui::Panel*>((player ? playerHand_ : npcHand_).Get());
  if (!tile) return;
  tile->SetActive(hand >= 0);
  if (hand < 0) return;
  tile->Fill = HandColour(hand);
  if (auto* label = dynamic_cast<engine::ui::Label*>(tile->Find("Hand"))) {
    label->SetText(casino::HandLabel(hand));
  }
}

void CasinoWindow::ShowHandButtons(bool shown) {
  if (engine::Node* hands = buttons_.Get()) hands->SetActive(shown);
}

void CasinoWindow::ShowBanner(const std::string& text) {
  if (auto* banner = LabelAt(banner_)) {
    // The previous banner may still be fading or growing. Left running, that tween would go on
    // changing the new text, so it is stopped and the opacity and scale are restored first.
    engine::Tweens::KillAll(*banner);
    banner->Opacity = 1.0f;
    banner->ScaleX = banner->ScaleY = 1.0f;
    banner->SetText(text);
  }
}

void CasinoWindow::Pulse(bool player) {
  engine::Node* tile = (player ? playerHand_ : npcHand_).Get();
  if (!tile) return;
  engine::Tweens::KillAll(*tile);
  // A stopped tween can leave the tile at an in-between size, so the pulse begins again from 1.
  tile->ScaleX = tile->ScaleY = 1.0f;
  // Up to 1.2 and back twice: four halves of 0.15 s.
  engine::Tweens::Scale(*tile, 1.2f, 1.2f, 0.15f).SetLoops(4, engine::LoopType::Yoyo);
}

// Plays rounds until the match is over, then settles the stake. One round goes banner, wait for a
// choice, player's hand, opponent's spin, result. The pauses let each animation finish before the
// next step begins.
engine::Routine CasinoWindow::HandGame() {
  using casino::Pool;
  match_ = casino::Match();
  // Lives outside the loop, so the spin of a later round is given the hand the opponent showed
  // last; -1 stands for none yet.
  int shownNpcHand = -1;
  while (!match_.Over()) {
    // Clears the last round's choice; otherwise the wait below would end at once with the old
    // hand.
    caiquanChoose = -1;
    ShowHand(true, -1);
    ShowHand(false, -1);
    const bool first = match_.Turn() == 1;
    // LastResult of 1 means the opponent took the previous round. Then the opponent gets a success
    // line and the player a fail line, and the reverse otherwise; the first turn uses the start
    // lines.
    const bool npcWonLast = match_.LastResult() == 1;
    Say(false, casino::PickLine(first        ? Pool::NpcStart
                                : npcWonLast ? Pool::NpcSuccess
                                             : Pool::NpcFail));
    Say(true, casino::PickLine(first        ? Pool::PlayerStart
                               : npcWonLast ? Pool::PlayerFail
                                            : Pool::PlayerSuccess));
    ShowBanner(casino::Banner(match_));
    if (auto* banner = LabelAt(banner_)) {
      banner->ScaleX = banner->ScaleY = 0.8f;
      engine::Tweens::Scale(*banner, 1.0f, 1.0f, 0.5f);
    }
    // The banner grows for 0.5 s and stands for the rest of the 3.5 s. Its fade takes 0.6 s of the
    // following 0.9 s, so it is gone before the buttons appear.
    co_await engine::Seconds(3.5f);
    if (auto* banner = LabelAt(banner_)) engine::Tweens::Fade(*banner, 0.0f, 0.6f);
    co_await engine::Seconds(0.9f);
    ShowHandButtons(true);
    // Gives control back every 0.1 s, so the window stays responsive however long the player
    // thinks.
    while (caiquanChoose < 0)
      co_await engine::Seconds(0.1f);
    ShowHandButtons(false);
    // Copied, so a later change to caiquanChoose cannot alter the hand used in this round.
    const int player = caiquanChoose;
    ShowHand(true, player);
    Pulse(true);
    // Longer than the pulse, which takes 4 x 0.15 = 0.6 s; the scale is then set back to exactly
    // 1.
    co_await engine::Seconds(0.9f);
    if (engine::Node* tile = playerHand_.Get()) tile->ScaleX = tile->ScaleY = 1.0f;

    // Each hand stays for 0.2 s, and the last one shown is the opponent's hand for the round.
    for (int hand : casino::Spin(player, shownNpcHand)) {
      ShowHand(false, hand);
      shownNpcHand = hand;
      co_await engine::Seconds(0.2f);
    }
    Pulse(false);
    co_await engine::Seconds(0.9f);
    if (engine::Node* tile = npcHand_.Get()) tile->ScaleX = tile->ScaleY = 1.0f;

    // This call also records the round in match_, which the loop condition and the next round's
    // banner and lines depend on.
    ShowBanner(match_.Round(player, shownNpcHand) ? "你赢了" : "你输了");
    co_await engine::Seconds(1.0f);
  }

  ShowHand(true, -1);
  ShowHand(false, -1);
  int& stake = GameMgr::RtData().CasinoCoin;
  if (match_.PlayerWon()) {
    Say(true, casino::PickLine(Pool::PlayerFinalSuccess));
    Say(false, casino::PickLine(Pool::NpcFinalFail));
    ShowBanner("游戏结束\n恭喜，你赢了！");
    // The stake left the inventory when it was inserted, so paying double gives it back plus the
    // same again: a stake of 5 pays 10, a gain of 5. This must happen before the stake is zeroed.
    InventoryMgr::AddItem(std::string(names::kCasinoStake), 2 * stake, true, "");
  } else {
    Say(true, casino::PickLine(Pool::PlayerFinalFail));
    Say(false, casino::PickLine(Pool::NpcFinalSuccess));
    ShowBanner("游戏结束\n很遗憾，你输了！");
  }
  // The machine is emptied after a win as well as a loss; without this the same stake could be
  // played again.
  stake = 0;
  // From here the window may close and a new game may start.
  isGameStart = false;
  OnFixedUpdate();
}

}  // namespace tolvarin
