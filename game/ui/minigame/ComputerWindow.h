#pragma once

#include <string>
#include <vector>

#include "engine/app/NodeRef.h"
#include "game/base/ContentNames.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/activities/HerbCard.h"

namespace tolvarin {

// The old laptop in the dormitory: a desktop with a clock and the play time, a memory card
// game of four difficulties that pays money, the chapters of a mystery game that unlock one
// after another, and the second-hand shop "破旧的游戏本".
class ComputerWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "ComputerWindow";
  static constexpr std::string_view ShopName = names::kComputerObject;
  static constexpr std::string_view ChapterTitle = names::kMysteryTitle;
  static constexpr int ChapterCount = names::kMysteryChapters;
  static constexpr int CardCount = 8;
  static constexpr float OpenSeconds = 1.0f;
  static constexpr const char* IdleCountdown = "倒计时:未开始";

  ComputerWindow();

  // -1 none, 0 the card game, 1 the chapters, 2 the shop.
  int gameType = -1;
  int cardType = 0;
  float cardTime = 0.0f;
  bool isCardStart = false;

  // Time limit and reward of a difficulty; 0 outside 0-3.
  static float TimeLimit(int difficulty);
  static int Reward(int difficulty);
  static std::string SecondToHour(double seconds);

  void OpenGamePanel(int type);
  void StartCardGame(int index);
  void CloseGamePanel();
  void HerbSuccess();
  void StartChapter(int chapter);

  std::vector<HerbCard*> Cards() const;

 protected:
  void OnOpen() override;
  void OnUpdate(float dt) override;
  void OnFixedUpdate() override;
  bool AllowClose() override;

 private:
  void InitCardList();
  void StopCardGame();
  void SetCountdown(const std::string& text);

  HerbCardSlots slots_;
  std::vector<engine::NodeRef> cardList_;
  std::vector<std::string> sprites_;
  engine::NodeRef name_, clock_, about_, loading_, cardPanel_, storyPanel_, countdown_, desktop_;
};

}  // namespace tolvarin
