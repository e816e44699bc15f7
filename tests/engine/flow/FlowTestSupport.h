#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Flowchart.h"
#include "engine/flow/FlowchartReader.h"
#include "engine/flow/Host.h"

namespace flowtest {

// A chart from file text; the test fails when it does not read.
inline std::unique_ptr<engine::flow::Flowchart> Chart(std::string_view text,
                                                      std::string_view name = "Test") {
  engine::flow::FlowchartData data;
  engine::Status s =
      engine::flow::ReadFlowchart(text, name, "Flowcharts/" + std::string(name), data);
  EXPECT_TRUE(s.IsOk()) << s.Error();
  return std::make_unique<engine::flow::Flowchart>(std::move(data));
}

// Remembers every request in one list of readable lines and keeps the latest reply, so a
// test answers when it wants. With `autoContinue` say and lua lines are answered inside the
// request; `autoChoice` >= 0 answers menus the same way.
class RecordingHost : public engine::flow::Host {
 public:
  void Say(const engine::flow::SayRequest& r, engine::flow::Reply reply) override {
    std::string line = "say ";
    if (!r.CharacterName.empty()) line += r.CharacterName + ": ";
    line += r.Text;
    Log.push_back(line);
    Says.push_back(r);
    Pending = reply;
    if (OnSay) OnSay(r);
    if (AutoContinue) reply.Continue();
  }
  void Menu(const engine::flow::MenuRequest& r, engine::flow::Reply reply) override {
    std::string line = "menu";
    for (const std::string& o : r.Options)
      line += " [" + o + "]";
    Log.push_back(line);
    Pending = reply;
    if (AutoChoice >= 0) reply.Choose(static_cast<std::size_t>(AutoChoice));
  }
  void RunLua(const engine::flow::LuaRequest& r, engine::flow::Reply reply) override {
    Log.push_back("lua " + r.Code);
    Luas.push_back(r);
    Pending = reply;
    if (AutoContinue) reply.Continue();
  }
  void BlockEnded(const engine::flow::BlockEnd& end) override {
    std::string line = "ended " + end.Block;
    if (end.Stopped) line += " (stopped)";
    if (!end.Error.empty()) line += " error: " + end.Error;
    Log.push_back(line);
    Ends.push_back(end);
    if (OnEnded) OnEnded(end);
  }

  // The lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(Log);
    Log.clear();
    return out;
  }

  bool AutoContinue = false;
  int AutoChoice = -1;
  engine::flow::Reply Pending;
  std::vector<std::string> Log;
  std::vector<engine::flow::SayRequest> Says;
  std::vector<engine::flow::LuaRequest> Luas;
  std::vector<engine::flow::BlockEnd> Ends;
  std::function<void(const engine::flow::SayRequest&)> OnSay;
  std::function<void(const engine::flow::BlockEnd&)> OnEnded;
};

}  // namespace flowtest
