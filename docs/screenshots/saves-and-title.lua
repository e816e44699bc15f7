-- Makes the screenshots of the title screen, character creation, the slot list with a damaged
-- slot and the settings window at 1280×720, at the text size of the data folder's settings:
--   tolvarin-headless docs/screenshots/saves-and-title.lua --data DIR --shots docs/screenshots
-- DIR holds saves (tests/e2e/across_midnight/play_past_midnight.lua on the test content makes
-- 档3 and the auto-save) and a damaged 档5 (the first half of a save)
-- and settings/prefs.json with the text size; run it once per text size into its own folder.
local function take(name) shot(name, 1280, 720) end
step(4)
take("title")
click("读取存档")
step(4)
take("slot-list")
key("Escape")
step(2)
click("开始游戏")
for _ = 1, 400 do
  if visible("选择你的形象") then break end
  step(1)
end
step(40)
take("character-creation")
click("确定")
step(64)
for _ = 1, 200 do
  if GameMgr.IsGameStarted then break end
  step(1)
end
-- Through the name entry and the opening by keys.
for _ = 1, 2000 do
  if GameMgr.RtData.SceneName ~= "" and not DialogMgr.IsBusy() then break end
  if visible("你的名字") and clickable()[1] ~= nil and visible("确定") then
    clicknode("Field")
    typetext("林秋")
    key("Return")
    step(2)
  end
  if visible("（不理他们，继续看窗外）") then click("（不理他们，继续看窗外）") else key("Return") end
  step(1)
end
step(20)
click("设置")
step(30)
take("settings-window")
click("关闭")
step(30)
-- The character introduction: the scroll unrolling, then the card.
assert(EffectMgr.ShowCharacterIntro("保安老周", ""))
step(110)
take("character-intro-scroll")
step(200)
take("character-intro")
