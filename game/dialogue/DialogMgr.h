#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/flow/FlowchartSet.h"
#include "engine/flow/Host.h"
#include "game/base/ConversationStarter.h"
#include "game/base/Singleton.h"

namespace engine {
class LuaCoroutine;
class LuaState;
}  // namespace engine

namespace tolvarin {

// Starts conversations by name (flowchart blocks first, Lua files under "Dialogue/" second),
// shows their lines through the DialogueDisplay, and runs Lua as coroutines on its own
// sandboxed state so a line waits for the player.
//
// One conversation at a time: a conversation asked for while another runs (a flowchart block
// executing, a script alive) waits its turn in a queue and starts once the screen is free, in
// the order asked. A script's own requests (lines, menus, waits, one-off lines) are part of it
// and run at once.
class DialogMgr : public Singleton<DialogMgr>,
                  public ConversationStarter,
                  public engine::flow::Host {
 public:
  static constexpr const char* SettingsChart = "Settings";
  static constexpr const char* MainChart = "MissMain0";
  static constexpr const char* ScriptFolder = "Dialogue/";
  static constexpr const char* PlayerBlock = "创建对话主角";
  static constexpr const char* NarratorBlock = "创建对话旁白";
  static constexpr const char* GameStart = "游戏开始";
  static constexpr const char* GameStartShort = "游戏开始简略";

  DialogMgr();
  ~DialogMgr() override;

  // The flowcharts: loaded from "Flowcharts/" when the manager is created; tests add their own.
  engine::flow::FlowchartSet& Charts() { return flowDict; }
  engine::LuaState& Lua() { return *lua_; }

  // ---- conversations ----
  // Whether the title names a block or a script (a title + content block counts too), and
  // it started or waits its turn.
  bool StartConversation(const std::string& title, const std::string& content);
  bool StartConversation(const std::string& name) override { return StartConversation(name, ""); }
  // The script "Dialogue/" + name as a conversation of its own (waiting its turn).
  bool RunScript(const std::string& name) override;
  bool HaveConversation(const std::string& title, const std::string& content = "") const;
  // The script "Dialogue/" + fileName, or its piece after the marker `content`.
  bool ExecuteLuaScript(const std::string& fileName, const std::string& content = "");
  // Runs Lua text as a conversation (a script of its own); the name goes into error lines.
  bool ExecuteLuaText(const std::string& code, const std::string& chunkName);
  void CreateDialog(const std::string& npcName, const std::string& text, bool isPlayer,
                    const std::string& voicePath = "", const std::string& kind = "");
  void ExcuteCommand(const std::string& chart, const std::string& block, int command);
  // A conversation is on: a block executes, a script is alive or one is about to start.
  bool IsBusy() const;
  std::size_t QueuedCount() const { return queue_.size(); }
  // Some "Miss" chart executes a block (its name goes to nowChart).
  bool HaveDialog();

  // ---- waiting calls of scripts (return at once outside a script) ----
  // A line: speaker "" is the narrator, "player" the player.
  void Say(const std::string& speaker, const std::string& text, const std::string& portrait = "");
  // The chosen option, from 1; 0 when none was chosen.
  int Menu(const std::vector<std::string>& options);
  void Wait(float seconds);

  // ---- names and chart values ----
  void SetRandomCName(const std::string& npcName);
  void SetPlayerName(bool force);
  bool IsNamed() const { return isNamed; }
  void SetChartStr(const std::string& a);
  void SetChartInt(int a);
  void SetChartBool(bool a);
  // "String", "Int" and "Bool" of "Settings", as the conversations read them.
  std::string SettingsStr() const;
  int SettingsInt() const;
  bool SettingsBool() const;
  bool ChartBool(const std::string& a) const;
  int ChartInt(const std::string& a) const;
  std::string ChartStr(const std::string& a) const;
  float ChartFloat(const std::string& a) const;
  const std::string& NowChart() const { return nowChart; }
  const std::string& CustomKind() const { return customKind; }

  // ---- the name entry ----
  // Shows the panel; a good name is taken, then the opening starts ("游戏开始简略" when
  // `skipStart`).
  bool EnterName(bool skipStart);
  // The confirm button: the refusal shown, "" when the name was taken.
  std::string ConfirmName(const std::string& typed, bool skipStart);

  // ---- tags ----
  static void AddSpecialTag(const std::string& name, int value);
  static int CheckSpeciaTag(const std::string& name);

  void BlockSayDialogClick(float seconds);

  // ---- pickers of scripts ----
  // The item picker over the non-empty names (titled "选择物品" when `title` is empty): the
  // chosen item's id goes into "Int", and 0.25 s later `callName` starts. Until the item list
  // window exists the choice is offered as a menu; `autoUse` takes one piece of the choice.
  void ShowItemSelect(const std::vector<std::string>& items, const std::string& callName,
                      const std::string& title, bool canRemove, bool autoUse);
  // The puzzle window for the mission's picture; logged while there is none.
  // Whether the puzzle window opened.
  bool SetGamePuzzle(const std::string& miss, const std::string& name, int size);

  // Advances waits and starts the next queued conversation once nothing runs.
  void Tick(float dt);

  // ---- the flowchart host ----
  void Say(const engine::flow::SayRequest& request, engine::flow::Reply reply) override;
  void Menu(const engine::flow::MenuRequest& request, engine::flow::Reply reply) override;
  void RunLua(const engine::flow::LuaRequest& request, engine::flow::Reply reply) override;
  void BlockEnded(const engine::flow::BlockEnd& end) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate(float dt) override { Tick(dt); }

 private:
  struct Script;
  using Answer = std::function<void(nlohmann::json)>;

  // Starts now, or queues when busy.
  bool Request(std::function<void()> start);
  bool StartNow(const std::string& title, const std::string& content);
  bool RunScript(std::string code, const std::string& chunkName, engine::flow::Reply* reply);
  void Resume(int id, std::vector<nlohmann::json> values);
  void Finish(int id);
  // Inside a script: runs `start`, which is handed the answer, and suspends the script until
  // the answer comes (at once when it came inside `start`). The answer's value, or null.
  nlohmann::json Await(const std::function<void(Answer)>& start);
  void ShowOneOff(const std::string& npcName, const std::string& text, bool isPlayer,
                  const std::string& voicePath, const std::string& kind);
  int PlayerPortrait() const;

  engine::flow::FlowchartSet flowDict;
  std::unique_ptr<engine::LuaState> lua_;
  std::map<int, std::unique_ptr<Script>> scripts_;
  int nextScript_ = 1;
  int running_ = 0;  // the script inside Resume
  std::deque<std::function<void()>> queue_;
  struct Timer {
    float Left = 0;
    Answer Done;
  };
  std::vector<Timer> timers_;
  // The one-off line's block waits for its end.
  std::map<std::string, Answer> blockWaiters_;
  std::vector<std::pair<int, std::vector<nlohmann::json>>> deferred_;
  // Answers held by windows check it: gone once the manager is coming down.
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  bool isNamed = false;
  std::string nowChart;
  std::string customKind;
};

}  // namespace tolvarin
