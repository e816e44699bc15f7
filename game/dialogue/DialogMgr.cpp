/*
 * Runs conversations from flowchart blocks and Lua coroutines, one at a time, with a queue for
 * whatever is asked for meanwhile. A title is looked up as a block first and as a script second,
 * and Tick starts the next queued entry once nothing runs. A script that needs the player suspends
 * in Await, and the answer from a window, a timer or an ended block brings it back through Resume.
 * running_ holds the id of the script being executed, which is how a call knows that it belongs to
 * that script.
 */
#include "game/dialogue/DialogMgr.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/flow/Characters.h"
#include "engine/flow/Command.h"
#include "engine/io/Resources.h"
#include "engine/script/LuaCoroutine.h"
#include "engine/script/LuaState.h"
#include "game/base/EventCode.h"
#include "game/base/EventManager.h"
#include "game/base/GamePresenter.h"
#include "game/base/Pairs.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/DialogueDisplay.h"
#include "game/dialogue/LuaMarker.h"
#include "game/dialogue/PlayerName.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/skills/SkillManager.h"
#include "game/world/WorldState.h"

namespace tolvarin {

namespace flow = engine::flow;
using nlohmann::json;

// One live Lua script. It sits in scripts_ from RunScript until Finish, and its mere presence
// there makes IsBusy true.
struct DialogMgr::Script {
  std::unique_ptr<engine::LuaCoroutine> Co;
  // A flowchart's lua command waits for it; empty for a conversation of its own.
  flow::Reply Reply;
  // Tells Finish whether Reply is a real one that must be continued.
  bool FromChart = false;
};

namespace {

void Log(const std::string& line) {
  engine::Log::Debug("DialogMgr: " + line);
}

// A path built from a title stays a plain resource path inside the content folder.
bool SafeScriptPath(const std::string& path) {
  // The title "/x" would give "Dialogue//x", which the second test turns down.
  return engine::Resources::IsSafeResourcePath(path) && path.find("//") == std::string::npos;
}

}  // namespace

DialogMgr::DialogMgr() : lua_(std::make_unique<engine::LuaState>()) {}

DialogMgr::~DialogMgr() {
  // Scripts go before the state they run on.
  scripts_.clear();
  ConversationStarter::Remove(*this);
}

void DialogMgr::OnCreated() {
  Singleton<DialogMgr>::OnCreated();
  if (engine::Resources::Exists("Flowcharts/TotalCharts")) {
    // Errors are only logged, and creation goes on with the charts flowDict then holds.
    for (const std::string& error : flowDict.Load("Flowcharts"))
      Log(error);
  } else {
    Log("no Flowcharts/TotalCharts in the content; conversations come from scripts only");
  }
  flowDict.SetHost(this);
  // A starter put in place before the scene (a test's recorder) keeps the requests.
  if (ConversationStarter::HasCurrent()) {
    Log("a conversation starter is installed already; the rules' requests stay with it");
  } else {
    ConversationStarter::Install(*this);
  }
  // Forced, because isNamed may still be true from the name used before this game start.
  EventManager::AddEventListener(
      EventCode::EVENT_GAME_START,
      EventManager::Listener::Make(this, 0, [this](ISFEventData*) { SetPlayerName(true); }));
}

void DialogMgr::OnDestroyed() {
  // Names the listener by the same owner and number as in OnCreated, so the two places have to
  // change together.
  EventManager::RemoveEventListener(EventManager::Listener::Make(this, 0, nullptr));
  ConversationStarter::Remove(*this);
  // Nothing may go on while the scene comes down: answers still held by windows are void, and
  // stopping the blocks must not resume a script.
  token_.reset();
  scripts_.clear();
  queue_.clear();
  timers_.clear();
  blockWaiters_.clear();
  deferred_.clear();
  // The host is detached before the blocks stop, so their ends do not call back into BlockEnded
  // during the teardown.
  flowDict.SetHost(nullptr);
  flowDict.StopAllBlocks();
  Singleton<DialogMgr>::OnDestroyed();
}

// ---- conversations ----

bool DialogMgr::IsBusy() const {
  // Queued requests do not count as busy; Request looks at queue_ itself.
  return flowDict.HasExecutingBlocks() || !scripts_.empty();
}

// Queues also when nothing runs but others still wait, so a newcomer cannot overtake them before
// the next Tick. True means accepted, not that the conversation got going, since start hands back
// no result.
bool DialogMgr::Request(std::function<void()> start) {
  if (IsBusy() || !queue_.empty()) {
    queue_.push_back(std::move(start));
    return true;
  }
  start();
  return true;
}

// Looks at the title alone. A block named only by title + content is not found here, which is why
// StartConversation does that lookup itself.
bool DialogMgr::HaveConversation(const std::string& title, const std::string& /*content*/) const {
  if (flowDict.FindBlockOwner(title) != nullptr) return true;
  const std::string path = ScriptFolder + title;
  return SafeScriptPath(path) && engine::Resources::Exists(path);
}

bool DialogMgr::StartConversation(const std::string& title, const std::string& content) {
  const bool hasBlock = flowDict.FindBlockOwner(title) != nullptr ||
                        (!content.empty() && flowDict.FindBlockOwner(title + content) != nullptr);
  if (!hasBlock && !HaveConversation(title)) {
    Log("no conversation " + title + (content.empty() ? "" : " (" + content + ")"));
    return false;
  }
  // Title and content are captured by value because the start may happen many ticks after this
  // call has returned.
  return Request([this, title, content] { StartNow(title, content); });
}

bool DialogMgr::StartNow(const std::string& title, const std::string& content) {
  SetPlayerName(false);
  // The plain title wins over title + content in any chart.
  for (const auto& chart : flowDict.Charts()) {
    // The first chart with the block decides: if ExecuteBlock fails there, its false is returned
    // and neither another chart nor a script is tried.
    if (chart->HasBlock(title)) return chart->ExecuteBlock(title);
  }
  // Title "Gate" with content "Open" looks for the block "GateOpen" here. If that fails too, the
  // script "Dialogue/Gate" is tried with "Open" as its marker.
  if (!content.empty()) {
    for (const auto& chart : flowDict.Charts()) {
      if (chart->HasBlock(title + content)) return chart->ExecuteBlock(title + content);
    }
  }
  return ExecuteLuaScript(title, content);
}

bool DialogMgr::ExecuteLuaScript(const std::string& fileName, const std::string& content) {
  const std::string path = ScriptFolder + fileName;
  if (!SafeScriptPath(path)) {
    Log("refused the script path " + path);
    return false;
  }
  if (!engine::Resources::Exists(path)) return false;
  std::string text;
  if (engine::Status read = engine::Resources::ReadText(path, text); !read) {
    Log(read.Error());
    return false;
  }
  std::optional<std::string> piece = SelectMarkedPiece(text, content);
  if (!piece) {
    Log(path + ": the marker " + content + " does not occur; nothing runs");
    return false;
  }
  // The name shown in error lines, for example "Dialogue/Gate [Open]" for one piece of a file.
  const std::string chunk = content.empty() ? path : path + " [" + content + "]";
  // Only IsBusy is asked, not whether queue_ is empty: an entry Tick has just taken from the queue
  // gets here while others still wait, and it must not be sent to the back again.
  if (running_ != 0 || IsBusy()) {
    // Asked for by a script, or while a conversation waits for the player: it runs after that
    // one, as a conversation of its own.
    std::string code = std::move(*piece);
    queue_.push_back([this, code, chunk] { RunScript(code, chunk, nullptr); });
    return true;
  }
  return RunScript(std::move(*piece), chunk, nullptr);
}

bool DialogMgr::RunScript(const std::string& name) {
  if (!HaveConversation(name)) {
    Log("no conversation " + name);
    return false;
  }
  return Request([this, name] {
    SetPlayerName(false);
    ExecuteLuaScript(name, "");
  });
}

// True says only that the text was accepted. Text that does not load is reported in the log when
// its turn comes.
bool DialogMgr::ExecuteLuaText(const std::string& code, const std::string& chunkName) {
  return Request([this, code, chunkName] { RunScript(code, chunkName, nullptr); });
}

bool DialogMgr::RunScript(std::string code, const std::string& chunkName, flow::Reply* reply) {
  auto script = std::make_unique<Script>();
  script->Co = std::make_unique<engine::LuaCoroutine>(*lua_, code, chunkName);
  if (reply != nullptr) {
    script->Reply = *reply;
    script->FromChart = true;
  }
  // Finished before its first Resume means the code did not load. A chart's command is still
  // answered, or its block would go on waiting.
  if (script->Co->IsFinished()) {
    Log("script error: " + script->Co->Error());
    if (reply != nullptr) reply->Continue();
    return false;
  }
  // Ids only count up, so a late answer for a finished script cannot reach a newer one.
  const int id = nextScript_++;
  // Stored before the first Resume, which finds the script by its id. If another script is running
  // just now, that Resume is deferred and this one begins in a later tick.
  scripts_[id] = std::move(script);
  Resume(id, {});
  return true;
}

void DialogMgr::Resume(int id, std::vector<json> values) {
  if (running_ != 0) {
    // Never inside another script's run: it goes on in the next tick.
    deferred_.emplace_back(id, std::move(values));
    return;
  }
  auto it = scripts_.find(id);
  // The script has ended or was cleared before its answer arrived; the answer is dropped.
  if (it == scripts_.end()) return;
  engine::LuaCoroutine& co = *it->second->Co;
  running_ = id;
  // An error is logged with script and line by the coroutine and ends only this script.
  (void)co.Resume(values);
  running_ = 0;
  // Looked up again rather than trusting the old iterator across the script's run. A coroutine
  // that only yielded stays in the map and waits for its answer.
  it = scripts_.find(id);
  if (it != scripts_.end() && it->second->Co->IsFinished()) Finish(id);
}

void DialogMgr::Finish(int id) {
  auto it = scripts_.find(id);
  if (it == scripts_.end()) return;
  std::unique_ptr<Script> script = std::move(it->second);
  // Erased before Continue, because the chart may go straight on to another lua command that adds
  // a script of its own. running_ is 0 again by now, so that script need not be deferred.
  scripts_.erase(it);
  // A chart's lua command goes on even after a failed script: the error ended only the script.
  if (script->FromChart) script->Reply.Continue();
}

// The answer may come in two ways. Inside start it is only stored, and Await returns it without
// suspending. Later it goes to the script through Resume, using the id noted here.
json DialogMgr::Await(const std::function<void(Answer)>& start) {
  struct State {
    bool InCall = true;
    bool Done = false;
    json Value;
  };
  // Shared with the answer callback, which can outlive this call by as long as a window stays
  // open.
  auto state = std::make_shared<State>();
  const int id = running_;
  start([this, state, id, alive = std::weak_ptr<int>(token_)](json value) {
    // Only the first answer counts, and none does once OnDestroyed has reset token_.
    if (state->Done || alive.expired()) return;
    state->Done = true;
    state->Value = std::move(value);
    if (!state->InCall && id != 0) Resume(id, {state->Value});
  });
  state->InCall = false;
  // With no script running there is nothing to suspend, so the caller gets null if the answer is
  // still outstanding, and a later answer resumes nothing.
  if (state->Done || id == 0) return state->Value;
  lua_->YieldFromC();
  return nullptr;
}

void DialogMgr::Tick(float dt) {
  flowDict.Update(dt);
  if (!timers_.empty()) {
    // Due answers are collected first and called after the loop, because a resumed script may call
    // Wait again and push into timers_ while it is being walked.
    std::vector<Answer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
      // A wait of 0.25 s with ticks of 0.1 s has 0.15, 0.05 and then -0.05 left, so it ends in the
      // third tick.
      it->Left -= dt;
      if (it->Left <= 0) {
        due.push_back(std::move(it->Done));
        it = timers_.erase(it);
      } else {
        ++it;
      }
    }
    for (Answer& done : due)
      done(nullptr);
  }
  // Taken out as a whole before resuming. Whatever these scripts defer in turn lands in the
  // emptied list and waits for the next tick.
  auto deferred = std::move(deferred_);
  deferred_.clear();
  for (auto& [id, values] : deferred)
    Resume(id, std::move(values));
  // At most one entry starts per tick, even if it finishes at once.
  if (!queue_.empty() && !IsBusy()) {
    std::function<void()> next = std::move(queue_.front());
    // Removed before it is called, since the start may add to queue_ itself.
    queue_.pop_front();
    next();
  }
}

void DialogMgr::CreateDialog(const std::string& npcName, const std::string& text, bool isPlayer,
                             const std::string& voicePath, const std::string& kind) {
  // A line from a script must not go through Request: the script keeps IsBusy true, so its line
  // would be queued behind the script that is waiting for it.
  if (running_ != 0) {
    ShowOneOff(npcName, text, isPlayer, voicePath, kind);
    return;
  }
  Request([this, npcName, text, isPlayer, voicePath, kind] {
    ShowOneOff(npcName, text, isPlayer, voicePath, kind);
  });
}

void DialogMgr::ShowOneOff(const std::string& npcName, const std::string& text, bool isPlayer,
                           const std::string& voicePath, const std::string& kind) {
  // Stays set until the next one-off line, and the charts' say lines carry it as their Kind.
  customKind = kind;
  SetRandomCName(npcName);
  flow::Flowchart* settings = flowDict.Find(SettingsChart);
  if (settings == nullptr) {
    Log("no Settings chart for the line: " + text);
    return;
  }
  if (flow::Command* say = settings->FirstSayCommand()) {
    const bool hasClip = !voicePath.empty() && engine::Resources::FindFile(
                                                   voicePath, engine::Resources::SoundExtensions());
    // The say command is shared by these lines, so an empty voice is written as well; otherwise
    // the clip of an earlier line would stay on it.
    say->Voice = hasClip ? voicePath : "";
  }
  settings->SetString("String", text);
  const std::string block = isPlayer ? PlayerBlock : NarratorBlock;
  Await([this, settings, block](Answer done) {
    // Registered before the block starts, so that BlockEnded finds the waiter even if the block
    // ends inside ExecuteBlock. If it cannot start, no end will come and the answer is given here.
    blockWaiters_[block] = done;
    if (!settings->ExecuteBlock(block)) {
      blockWaiters_.erase(block);
      done(nullptr);
    }
  });
}

void DialogMgr::ExcuteCommand(const std::string& chart, const std::string& block, int command) {
  Request([this, chart, block, command] {
    // The chart is looked up when the turn comes, so a wrong name shows up only in the log.
    flow::Flowchart* found = flowDict.Find(chart);
    if (found == nullptr) {
      Log("ExcuteCommand: no chart " + chart);
      return;
    }
    found->ExecuteBlock(block, command);
  });
}

bool DialogMgr::HaveDialog() {
  for (const auto& chart : flowDict.Charts()) {
    // "Miss" may stand anywhere in the name: "MissMain0" counts, while "Settings" does not, so a
    // one-off line alone gives false. nowChart keeps its earlier value when nothing is found.
    if (chart->Name().find("Miss") != std::string::npos && chart->HasExecutingBlocks()) {
      nowChart = chart->Name();
      return true;
    }
  }
  return false;
}

// ---- waiting calls of scripts ----

int DialogMgr::PlayerPortrait() const {
  const PeopleState* people = PeopleState::TryCurrent();
  // 0 stands for no people state or no player id.
  return people && people->PlayerId ? *people->PlayerId : 0;
}

void DialogMgr::Say(const std::string& speaker, const std::string& text,
                    const std::string& portrait) {
  SayLine line;
  line.IsPlayer = speaker == flow::Characters::kPlayer;
  line.IsNarrator = speaker.empty();
  line.Speaker = flowDict.GetCharacters().DisplayName(speaker);
  // The player's line always uses the player's display name as portrait, whatever portrait was
  // passed; other speakers fall back to their name only when none was given.
  line.Portrait = line.IsPlayer ? line.Speaker : (portrait.empty() ? line.Speaker : portrait);
  line.Text = text;
  line.PlayerId = PlayerPortrait();
  // Capturing line by reference is enough, because Await calls this function before it returns.
  Await([&line](Answer done) {
    DialogueDisplay* display = DialogueDisplay::TryCurrent();
    if (display == nullptr || !display->ShowSay(line, [done] { done(nullptr); })) {
      Log("no say dialog for the line: " + line.Speaker + "：" + line.Text);
      // Answering inside the call lets the script go on without the line instead of suspending for
      // a window that never opened.
      done(nullptr);
    }
  });
}

int DialogMgr::Menu(const std::vector<std::string>& options) {
  json chosen = Await([&options](Answer done) {
    DialogueDisplay* display = DialogueDisplay::TryCurrent();
    if (options.empty() || display == nullptr || !display->ShowMenu(options, [done](std::size_t i) {
          // The display counts from 0 and scripts from 1: the first option gives 1, the third
          // gives 3, and 0 is left for no choice.
          done(i == DialogueDisplay::kNoChoice ? 0 : static_cast<int>(i) + 1);
        })) {
      Log("no menu dialog for " + std::to_string(options.size()) + " options");
      done(0);
    }
  });
  // Await gives null while the answer is outstanding, hence the type test before reading a number.
  return chosen.is_number_integer() ? chosen.get<int>() : 0;
}

void DialogMgr::Wait(float seconds) {
  Await([this, seconds](Answer done) { timers_.push_back({seconds, std::move(done)}); });
}

// ---- names and chart values ----

void DialogMgr::SetRandomCName(const std::string& npcName) {
  flowDict.GetCharacters().SetDisplayName(flow::Characters::kRandomCharacter, npcName);
}

std::string DialogMgr::RandomCName() const {
  return flowDict.GetCharacters().DisplayName(flow::Characters::kRandomCharacter);
}

void DialogMgr::SetPlayerName(bool force) {
  if (isNamed && !force) return;
  const PeopleState* people = PeopleState::TryCurrent();
  // Leaves before isNamed is set, so the next conversation tries again once there is a player.
  if (people == nullptr || people->Party == nullptr || people->Party->empty()) return;
  const std::string& name = people->Player().Name;
  flowDict.GetCharacters().SetDisplayName(flow::Characters::kPlayer, name);
  for (const auto& chart : flowDict.Charts()) {
    const engine::flow::Value* v = chart->FindVariable("PlayerName");
    // Charts without a PlayerName, or with one of another type, are left untouched.
    if (v != nullptr && flow::TypeOf(*v) == flow::VarType::String)
      chart->SetString("PlayerName", name);
  }
  isNamed = true;
}

// Without a Settings chart the setters do nothing and the getters below give "", 0 or false.
// "String" is also what ShowOneOff writes, so the next one-off line replaces a value put here.
void DialogMgr::SetChartStr(const std::string& a) {
  if (auto* s = flowDict.Find(SettingsChart)) s->SetString("String", a);
}
void DialogMgr::SetChartInt(int a) {
  if (auto* s = flowDict.Find(SettingsChart)) s->SetInt("Int", a);
}
void DialogMgr::SetChartBool(bool a) {
  if (auto* s = flowDict.Find(SettingsChart)) s->SetBool("Bool", a);
}
std::string DialogMgr::SettingsStr() const {
  const auto* s = flowDict.Find(SettingsChart);
  return s ? s->GetString("String") : std::string();
}
int DialogMgr::SettingsInt() const {
  const auto* s = flowDict.Find(SettingsChart);
  return s ? s->GetInt("Int") : 0;
}
bool DialogMgr::SettingsBool() const {
  const auto* s = flowDict.Find(SettingsChart);
  return s ? s->GetBool("Bool") : false;
}
// This and the next three read the main chart, not Settings, with the same kind of defaults when
// it is absent.
bool DialogMgr::ChartBool(const std::string& a) const {
  const auto* c = flowDict.Find(MainChart);
  return c ? c->GetBool(a) : false;
}
int DialogMgr::ChartInt(const std::string& a) const {
  const auto* c = flowDict.Find(MainChart);
  return c ? c->GetInt(a) : 0;
}
std::string DialogMgr::ChartStr(const std::string& a) const {
  const auto* c = flowDict.Find(MainChart);
  return c ? c->GetString(a) : std::string();
}
float DialogMgr::ChartFloat(const std::string& a) const {
  const auto* c = flowDict.Find(MainChart);
  return c ? c->GetFloat(a) : 0.0f;
}

// ---- the name entry ----

bool DialogMgr::EnterName(bool skipStart) {
  DialogueDisplay* display = DialogueDisplay::TryCurrent();
  if (display == nullptr) {
    Log("no name entry panel");
    return false;
  }
  return display->ShowNameEntry(
      [this, skipStart](const std::string& typed) { return ConfirmName(typed, skipStart); });
}

std::string DialogMgr::ConfirmName(const std::string& typed, bool skipStart) {
  const std::string name = PlayerName::Clean(typed);
  // The cleaned name is what gets checked and stored, not the text as typed.
  if (std::string refusal = PlayerName::Check(name); !refusal.empty()) return refusal;
  PeopleState* people = PeopleState::TryCurrent();
  if (people == nullptr || people->Party == nullptr || people->Party->empty()) {
    Log("no player to name");
    return {};
  }
  NpcData& player = people->Player();
  player.Name = name;
  if (name == "秋风") SkillManager::AddSkill("一剑秋风", true, false, player);
  // Forced, since an earlier conversation may already have set isNamed with the old name, and done
  // before the opening starts so its lines carry the new one.
  SetPlayerName(true);
  StartConversation(skipStart ? GameStartShort : GameStart, "");
  return {};
}

// ---- tags ----

void DialogMgr::AddSpecialTag(const std::string& name, int value) {
  WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->SpecialTags == nullptr) return;
  for (StringToInt& tag : *world->SpecialTags) {
    if (tag.Key == name) {
      tag.Value += value;
      return;
    }
  }
  world->SpecialTags->push_back(StringToInt{name, value});
}

// -1 is the answer for a tag that was never added; one that exists with the value 0 gives 0.
int DialogMgr::CheckSpeciaTag(const std::string& name) {
  WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->SpecialTags == nullptr) return -1;
  for (const StringToInt& tag : *world->SpecialTags) {
    if (tag.Key == name) return tag.Value;
  }
  return -1;
}

void DialogMgr::BlockSayDialogClick(float seconds) {
  if (DialogueDisplay* display = DialogueDisplay::TryCurrent()) display->BlockSayClick(seconds);
}

// ---- pickers of scripts ----

void DialogMgr::ShowItemSelect(const std::vector<std::string>& items, const std::string& callName,
                               const std::string& title, bool canRemove, bool autoUse) {
  std::vector<std::string> names;
  for (const std::string& item : items) {
    if (!item.empty()) names.push_back(item);
  }
  // The item choice window when there is a screen; the chosen item's id reaches the script.
  {
    auto alive = std::weak_ptr<int>(token_);
    auto chosen = [this, callName, alive](int id) {
      if (alive.expired() || id < 0) return;  // the empty cell chooses nothing
      SetChartInt(id);
      // Needs no token check of its own, because OnDestroyed clears timers_ and the entry with it.
      timers_.push_back({0.25f, [this, callName](json) { StartConversation(callName, ""); }});
    };
    if (!names.empty() &&
        GamePresenter::Current().ShowItemList(names, chosen, canRemove, autoUse,
                                              title.empty() ? std::string("选择物品") : title)) {
      return;
    }
  }
  DialogueDisplay* display = DialogueDisplay::TryCurrent();
  if (names.empty() || display == nullptr) {
    Log("ShowItemSelect " + (title.empty() ? std::string("选择物品") : title) +
        ": nothing to choose, or no menu");
    return;
  }
  auto alive = std::weak_ptr<int>(token_);
  // The index refers to the filtered names, so that list and not items is captured, by value, for
  // the time the menu is open.
  display->ShowMenu(names, [this, names, callName, autoUse, alive](std::size_t i) {
    if (alive.expired() || i >= names.size()) return;
    const ItemBase* item = InventoryMgr::GetItem(names[i]);
    if (item == nullptr) {
      Log("ShowItemSelect: no item " + names[i]);
      return;
    }
    // The menu knows nothing of items, so the piece is taken here; the item list is handed autoUse
    // instead.
    if (autoUse) InventoryMgr::AddItem(names[i], -1, true);
    SetChartInt(item->Id);
    timers_.push_back({0.25f, [this, callName](json) { StartConversation(callName, ""); }});
  });
}

bool DialogMgr::SetGamePuzzle(const std::string& miss, const std::string& name, int size) {
  if (GamePresenter::Current().StartPuzzle(miss, name, size)) return true;
  Log("SetGamePuzzle " + miss + " " + name + " " + std::to_string(size) + ": no puzzle window");
  return false;
}

// ---- the flowchart host ----

void DialogMgr::Say(const flow::SayRequest& request, flow::Reply reply) {
  SayLine line;
  line.IsPlayer = request.Character == flow::Characters::kPlayer;
  line.IsNarrator = request.Character.empty();
  line.Speaker = request.CharacterName;
  line.Portrait =
      line.IsPlayer ? line.Speaker : (request.Portrait.empty() ? line.Speaker : request.Portrait);
  line.Voice = request.Voice;
  line.Text = request.Text;
  line.PlayerId = PlayerPortrait();
  line.Kind = customKind;
  DialogueDisplay* display = DialogueDisplay::TryCurrent();
  // There is no Await on the chart's side: the block stays at its command until reply is
  // continued, and the callback keeps its own copy of it.
  if (display == nullptr || !display->ShowSay(line, [reply]() mutable { reply.Continue(); })) {
    Log("no say dialog for the line: " + line.Speaker + "：" + line.Text);
    reply.Continue();
  }
}

void DialogMgr::Menu(const flow::MenuRequest& request, flow::Reply reply) {
  DialogueDisplay* display = DialogueDisplay::TryCurrent();
  // Kept only to be compared with the charts still in flowDict, never followed, as the choice may
  // come much later.
  const flow::Flowchart* chart = request.At.Chart;
  const std::string block = request.At.Block;
  auto chosen = [this, reply, chart, block](std::size_t i) mutable {
    if (i == DialogueDisplay::kNoChoice || !reply.Choose(i)) {
      // Nothing chosen ends the conversation rather than leaving it waiting for ever.
      for (const auto& c : flowDict.Charts()) {
        if (c.get() == chart) c->StopBlock(block);
      }
    }
  };
  if (display == nullptr || !display->ShowMenu(request.Options, chosen)) {
    Log("no menu dialog at " + request.At.Text);
    chosen(DialogueDisplay::kNoChoice);
  }
}

void DialogMgr::RunLua(const flow::LuaRequest& request, flow::Reply reply) {
  // Runs without Request, since the calling block itself makes IsBusy true and a queued script
  // would wait for a block that waits for it. RunScript copies the reply, so the address of the
  // parameter is enough.
  RunScript(request.Code, request.At.Text, &reply);
}

void DialogMgr::BlockEnded(const flow::BlockEnd& end) {
  if (!end.Error.empty()) Log(end.Error);
  // Only one-off lines register waiters, so a block of the same name in another chart must not
  // answer them.
  if (end.Chart != nullptr && end.Chart->Name() == SettingsChart) {
    auto it = blockWaiters_.find(end.Block);
    if (it != blockWaiters_.end()) {
      Answer done = std::move(it->second);
      // Erased before the answer is given: done may resume a script that at once shows another
      // one-off line and registers the same block name, and a later erase would remove that new
      // waiter.
      blockWaiters_.erase(it);
      done(nullptr);
    }
  }
}

}  // namespace tolvarin
