/*
 * Checks that the conversations can be read and compiled, that the required ones exist, and that
 * missions, scene objects and Lua code lead to conversations and functions that exist. Load
 * gathers charts, block names, scripts and Lua code from disk into one Dialogue. Records, Required
 * and References each call Load for themselves, so they share no state and can run alone or in any
 * order. Reading problems are collected by Load but reported by Records alone, which keeps them
 * from appearing once per step.
 */
#include <lua.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/flow/FlowchartData.h"
#include "engine/flow/FlowchartReader.h"
#include "engine/flow/Validate.h"
#include "engine/script/LuaState.h"
#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/FileChecker.h"
#include "game/session/ScriptBindings.h"
#include "game/world/Mission.h"
#include "game/world/SceneObjectData.h"

// The conversations: the flowcharts of Flowcharts/ (listed by TotalCharts) and the Lua scripts of
// Dialogue/. Problems are reported against the chart or script file.
namespace tolvarin {
namespace {

namespace fs = std::filesystem;
namespace flow = engine::flow;

constexpr const char* kList = "Flowcharts/TotalCharts.json";

struct Script {
  std::string File;  // "Dialogue/新生报到.lua"
  std::string Text;
};

// A piece of Lua somewhere in the content: a script file or a chart's lua command.
struct LuaPiece {
  std::string File, Where, Code;
};

// Charts and ChartFiles run in parallel: index i in one belongs to index i in the other, so both
// must grow together. Blocks merges the block names of all charts that were read, so a lookup does
// not say which chart holds the block.
struct Dialogue {
  std::vector<flow::FlowchartData> Charts;
  std::vector<std::string> ChartFiles;
  bool ListRead = false;
  std::map<std::string, Script> Scripts;  // by title (the file name without extension)
  std::set<std::string> Blocks;
  std::vector<LuaPiece> Lua;
  // Problems of reading, reported once (by Records).
  std::vector<std::pair<std::string, std::string>> ReadProblems;
};

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

Dialogue Load(const fs::path& folder) {
  Dialogue d;
  std::string list;
  // A list that cannot be opened adds no reading problem; ListRead stays false, and Required
  // reports it.
  if (ReadFile(folder / kList, list)) {
    // With exceptions turned off, broken JSON yields a discarded value, which is not an array, so
    // it takes the same path as valid JSON of another shape.
    nlohmann::json names = nlohmann::json::parse(list, nullptr, false);
    if (!names.is_array()) {
      d.ReadProblems.push_back({kList, "not a list of flowchart names"});
    } else {
      // Set before the entries are read: it speaks for the list alone and stays true even when
      // every chart in it fails.
      d.ListRead = true;
      for (const auto& name : names) {
        if (!name.is_string()) {
          d.ReadProblems.push_back({kList, "a flowchart name that is not a string"});
          continue;
        }
        const std::string file = "Flowcharts/" + name.get<std::string>() + ".json";
        std::string text;
        if (!ReadFile(folder / file, text)) {
          d.ReadProblems.push_back({file, "listed in TotalCharts, but the file is missing"});
          // A chart that fails here or below adds no blocks, so conversations that live only in it
          // also count as missing in the later checks.
          continue;
        }
        flow::FlowchartData chart;
        if (engine::Status read = flow::ReadFlowchart(
                text, name.get<std::string>(), "Flowcharts/" + name.get<std::string>(), chart);
            !read) {
          d.ReadProblems.push_back({file, read.Error()});
          continue;
        }
        // Names and code must be taken out before the chart is moved into Charts below.
        for (const flow::Block& block : chart.Blocks) {
          d.Blocks.insert(block.Name);
          for (std::size_t i = 0; i < block.Commands.size(); ++i) {
            const flow::Command& command = block.Commands[i];
            if (command.Kind == flow::CommandKind::Lua) {
              d.Lua.push_back({file, flow::Where(chart, block, static_cast<int>(i)), command.Code});
            }
          }
        }
        d.Charts.push_back(std::move(chart));
        d.ChartFiles.push_back(file);
      }
    }
  }
  std::error_code ec;
  const fs::path scripts = folder / "Dialogue";
  // With the error code, an absent Dialogue folder simply gives false, and the scripts stay empty.
  if (fs::is_directory(scripts, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(scripts, ec)) {
      if (!entry.is_regular_file()) continue;
      const fs::path& p = entry.path();
      if (p.extension() != ".lua" && p.extension() != ".txt") continue;
      const std::string relative =
          (fs::path("Dialogue") / fs::relative(p, scripts, ec)).generic_string();
      // The title keeps any subfolder and loses only the last extension: Dialogue/a/b.lua becomes
      // "a/b", with forward slashes on every platform.
      std::string title = fs::relative(p, scripts, ec).replace_extension().generic_string();
      Script script{relative, ""};
      if (!ReadFile(p, script.Text)) {
        d.ReadProblems.push_back({relative, "the script could not be read"});
        continue;
      }
      // The text is copied here before the script is moved on the next line; swapping the two
      // would store an empty or unspecified text.
      d.Lua.push_back({relative, relative, script.Text});
      // emplace keeps the first file of a title. When a .lua and a .txt share one, only one is
      // found by title, but the code of both is in Lua and gets checked.
      d.Scripts.emplace(std::move(title), std::move(script));
    }
  }
  return d;
}

// A conversation of that title starts: a block, or a script file.
bool HasConversation(const Dialogue& d, const std::string& title) {
  // Titles must match exactly, and it makes no difference to the caller whether a block or a
  // script answers.
  return d.Blocks.count(title) != 0 || d.Scripts.count(title) != 0;
}

// The talk of a mission step: the block title + marker, or the marker in the mission's script.
bool HasMarkedConversation(const Dialogue& d, const std::string& title, const std::string& marker) {
  // A block with the bare mission title is enough for every step. For mission M and marker "2-甲",
  // block M, block "M2-甲" or the text "2-甲" in script M will do.
  if (d.Blocks.count(title) != 0 || d.Blocks.count(title + marker) != 0) return true;
  auto script = d.Scripts.find(title);
  return script != d.Scripts.end() && script->second.Text.find(marker) != std::string::npos;
}

class DialogueChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "dialogue"; }

  void Records(CheckContext& c) const override {
    const Dialogue d = Load(c.Content().Folder());
    for (const auto& [file, message] : d.ReadProblems)
      c.Report().Add(file, "", "", message);
    for (std::size_t i = 0; i < d.Charts.size(); ++i) {
      for (const flow::Problem& p : flow::Validate(d.Charts[i]))
        c.Report().Add(d.ChartFiles[i], p.Where, "", p.Message);
    }
    // Compiled, never run.
    engine::LuaState lua;
    for (const LuaPiece& piece : d.Lua) {
      // Piece.Where serves as the chunk name, so a compile error can point to the chart command or
      // script it came from.
      engine::Status loaded = engine::LuaState::LoadChunk(lua.Raw(), piece.Code, piece.Where);
      if (!loaded) {
        c.Report().Add(piece.File, "", "", "the Lua does not compile: " + loaded.Error());
      } else {
        // A successful load leaves the compiled chunk on the Lua stack; popping it keeps the stack
        // from growing with each piece.
        lua_pop(lua.Raw(), 1);
      }
    }
  }

  void Required(CheckContext& c) const override {
    const Dialogue d = Load(c.Content().Folder());
    if (!d.ListRead) {
      c.Report().Add(kList, "", "", "the list of flowcharts is missing");
      return;
    }
    const flow::FlowchartData* settings = nullptr;
    bool main = false;
    for (const flow::FlowchartData& chart : d.Charts) {
      // The first chart named Settings counts. The pointer leads into d.Charts, so that vector
      // must not change while it is in use.
      if (chart.Name == "Settings" && settings == nullptr) settings = &chart;
      if (chart.Name == "MissMain0") main = true;
    }
    // Charts holds only what was read, so a MissMain0 that is listed but broken is reported here
    // as well as by Records.
    if (!main) c.Report().Add(kList, "MissMain0", "", "the flowchart MissMain0 is required");
    if (settings == nullptr) {
      c.Report().Add(kList, "Settings", "", "the flowchart Settings is required");
    } else {
      const std::string file = "Flowcharts/Settings.json";
      const std::pair<const char*, flow::VarType> vars[] = {{"String", flow::VarType::String},
                                                            {"Bool", flow::VarType::Bool},
                                                            {"Int", flow::VarType::Int}};
      for (const auto& [name, type] : vars) {
        if (settings->Vars.TypeOf(name) != type) {
          c.Report().Add(file, name, "Variables", "the variable is required with its type");
        }
      }
      for (const char* block : {"创建对话主角", "创建对话旁白"}) {
        if (settings->FindBlock(block) == nullptr) {
          c.Report().Add(file, block, "Blocks", "the block is required");
        }
      }
    }
    for (const char* title : {"游戏开始", "游戏开始简略"}) {
      if (!HasConversation(d, title)) {
        c.Report().Add(kList, title, "", "the opening conversation is missing");
      }
    }
  }

  void References(CheckContext& c) const override {
    const Dialogue d = Load(c.Content().Folder());
    // A folder without any conversation has one line about it (Required), not one per use.
    if (!d.ListRead && d.Scripts.empty()) return;
    const InternalData& data = c.Data();
    const std::string missionFile = c.Content().FileName(ContentFileId::MissionData);
    // The record tells where the conversation is used, and the title goes into the message, as the
    // thing to be written.
    auto need = [&](const std::string& file, const std::string& record, const std::string& title,
                    bool found) {
      if (!found) c.Report().Add(file, record, "", "no conversation \"" + title + "\"");
    };
    for (const Mission& m : data.Missions) {
      // Collects only markers looked up inside a mission's script; talks with a title of their own
      // stay out, since they do not divide that text.
      std::vector<std::string> markers;
      for (const MissionTalk& talk : m.Talks) {
        // Scene talks are recognised by name before the step is looked at, so at step -1 they give
        // "M-1-切换场景" rather than "M-开始". At step 2 the title is "M2-切换场景".
        const std::string step = std::to_string(talk.Step);
        if (talk.Name == names::kSceneSwitch) {
          const std::string title = m.Name + step + "-切换场景";
          need(missionFile, m.Name, title, HasConversation(d, title));
        } else if (talk.Name == names::kSceneEntry) {
          const std::string title = m.Name + step + "-场景" + talk.Str;
          need(missionFile, m.Name, title, HasConversation(d, title));
        } else if (talk.Step == -1) {
          need(missionFile, m.Name, m.Name + "-开始", HasConversation(d, m.Name + "-开始"));
        } else if (m.MissionType == MissionType::SPECIAL &&
                   HasConversation(d, m.Name + std::to_string(talk.Step))) {
          // The special missions' own step talk.
        } else {
          const std::string marker = step + "-" + talk.Name;
          need(missionFile, m.Name, m.Name + " [" + marker + "]",
               HasMarkedConversation(d, m.Name, marker));
          markers.push_back(marker);
        }
      }
      // Runs after the loop because each marker has to be compared with all the others of the
      // mission.
      RunOn(c, d, m.Name, markers);
      const std::string entry(names::kSceneEntry);
      // These titles carry the fixed step -1 and equal those of a scene talk at step -1. A key
      // made of the entry prefix alone names no scene and is skipped; otherwise the rest of the
      // key takes the place of talk.Str.
      for (const StringToInt& special : m.Conditions.NeedSpecials) {
        if (special.Key == names::kSceneSwitch) {
          need(missionFile, m.Name, m.Name + "-1-切换场景",
               HasConversation(d, m.Name + "-1-切换场景"));
        } else if (special.Key.size() > entry.size() && special.Key.rfind(entry, 0) == 0) {
          const std::string title = m.Name + "-1-场景" + special.Key.substr(entry.size());
          need(missionFile, m.Name, title, HasConversation(d, title));
        }
      }
    }
    const std::string objectFile = c.Content().FileName(ContentFileId::SceneGridData);
    for (const SceneObjectData& object : data.SceneGrids) {
      for (const SceneObjectProperty& p : object.Properties) {
        if (p.Name == names::kBookshelf || p.Name == names::kLendingDesk) {
          need(objectFile, object.Name, p.Name, HasConversation(d, p.Name));
        }
      }
    }
    // Story battles end in their conversations; manager calls name bound functions.
    static const std::regex battle(R"(StoryBattle\s*\(\s*['"]([^'"]+)['"])");
    // Matches calls written with a dot, as in T.F(; calls with a colon are not matched. The
    // captured names hold only word characters, which IsBound relies on when it puts them between
    // quotes.
    static const std::regex call(R"(\b([A-Za-z_]\w*)\s*\.\s*([A-Za-z_]\w*)\s*\()");
    engine::LuaState lua;
    // The bindings are registered but no piece is run, so tables that scripts would create do not
    // exist in this state.
    RegisterSessionBindings(lua);
    // Remembers the verdict for each "T.F", so a function called in many pieces is looked up in
    // Lua once.
    std::map<std::string, bool> bound;
    for (const LuaPiece& piece : d.Lua) {
      for (std::sregex_iterator it(piece.Code.begin(), piece.Code.end(), battle), end; it != end;
           ++it) {
        // StoryBattle("甲") needs both 甲成功 and 甲失败. A name held in a variable does not match the
        // pattern and is not checked.
        const std::string story = (*it)[1];
        for (const char* ending : {"成功", "失败"}) {
          need(piece.File, piece.Where, story + ending, HasConversation(d, story + ending));
        }
      }
      for (std::sregex_iterator it(piece.Code.begin(), piece.Code.end(), call), end; it != end;
           ++it) {
        const std::string table = (*it)[1], function = (*it)[2];
        const std::string key = table + "." + function;
        auto known = bound.find(key);
        if (known == bound.end()) {
          known = bound.emplace(key, IsBound(lua, table, function)).first;
        }
        if (!known->second) {
          c.Report().Add(piece.File, piece.Where, "", key + " is not a bound operation");
        }
      }
    }
  }

 private:
  // A piece runs from its marker to the marker's next occurrence, or to the end of the file:
  // a marker written once before another step's piece would run that step too.
  static void RunOn(CheckContext& c, const Dialogue& d, const std::string& mission,
                    const std::vector<std::string>& markers) {
    auto script = d.Scripts.find(mission);
    // A block named like the mission already satisfies every step in HasMarkedConversation, so the
    // script's markers are not examined then.
    if (script == d.Scripts.end() || d.Blocks.count(mission) != 0) return;
    const std::string& text = script->second.Text;
    for (const std::string& marker : markers) {
      const std::size_t first = text.find(marker);
      if (first == std::string::npos) continue;
      // A second occurrence closes the piece. With "1-甲 … 2-乙 … 2-乙", 2-乙 is closed, but 1-甲
      // occurs once with 2-乙 after it and is reported. A single marker with no other after it may
      // run to the end of the file.
      if (text.find(marker, first + marker.size()) != std::string::npos) continue;
      for (const std::string& other : markers) {
        if (other != marker && text.find(other, first + marker.size()) != std::string::npos) {
          c.Report().Add(script->second.File, marker, "",
                         "the marker occurs once, so its piece runs on into " + other +
                             "; write it again where the piece ends");
          // One report per marker is enough; it names the first match in the order of the talks,
          // not the nearest in the text.
          break;
        }
      }
    }
  }

  // Whether T.F is a function of a bound manager table; calls on tables the session does not
  // bind (the interface's, a script's own locals) are not judged.
  static bool IsBound(engine::LuaState& lua, const std::string& table, const std::string& fn) {
    // The verdict is "skip" unless the global is a table, and each run sets it afresh, so no
    // earlier answer lingers. rawget avoids a metatable on _G, and pcall turns an error raised by
    // indexing the table into "no".
    const std::string code = "local ok, t = pcall(function() return rawget(_G, '" + table +
                             "') end)\n__bound = 'skip'\nif ok and type(t) == 'table' then\n"
                             "  local ok2, f = pcall(function() return t['" +
                             fn + "'] end)\n  __bound = (ok2 and f ~= nil) and 'yes' or 'no'\nend";
    // A lookup that fails to run counts as bound, so it causes no report against the content.
    if (!lua.RunString(code, "check")) return true;
    // The global is read as JSON, so the string arrives with its quotes, and the comparison must
    // include them.
    return lua.GetGlobalJson("__bound") != "\"no\"";
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeDialogueChecker() {
  return std::make_unique<DialogueChecker>();
}

}  // namespace tolvarin
