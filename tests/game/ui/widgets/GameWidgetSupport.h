#pragma once

#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "game/base/EventManager.h"
#include "game/session/GameMgr.h"
#include "game/session/GameSession.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {

// The widget scene plus a game manager whose running state the test sets itself: the content
// folder is empty, so the manager never builds a game of its own over it.
class GameWidgetFixture : public WidgetFixture {
 protected:
  void SetUp() override {
    previousContent = engine::Resources::ContentFolder();
    engine::Resources::SetContentFolder(emptyContent.Path());
    engine::DataFolder::Set(data.Path());
    EventManager::ClearEventListener();
    WidgetFixture::SetUp();
    app.Root().Add<GameSession>();
    app.Root().Add<GameMgr>();
  }
  void TearDown() override {
    WidgetFixture::TearDown();
    EventManager::ClearEventListener();
    engine::DataFolder::Set({});
    engine::Resources::SetContentFolder(previousContent);
  }

  // A running state with only the player: money, stamina and its maximum.
  void SetPlayer(float money, float tp, float maxTp) {
    GameData rt;
    rt.Companion.emplace_back();
    NpcData& player = rt.Companion[0].Npc;
    player.Name = "主角";
    player.MaxTp = maxTp;
    player.SetTp(tp);
    player.SetMoney(money);
    GameMgr::SetRtData(std::move(rt));
  }

  TempFolder emptyContent;
  TempFolder data;
  std::filesystem::path previousContent;
};

}  // namespace tolvarin::test
