-- Items, equipment and skills given through the scripting surface survive a save and a load
-- with the same numbers.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
local function start_game()
  assert(visible("版本:0.11"), "the program opens on the title screen")
  step(2)
  click("开始游戏")
  for _ = 1, 400 do
    if visible("选择你的形象") then break end
    step(1)
  end
  assert(visible("选择你的形象"), "character creation opens for a new game")
  step(2)
  click("确定")
  step(2)
end

start_game()
step(64)
assert(GameMgr.IsGameStarted)
WorldMgr.SwitchScene("校园", false, false)

InventoryMgr.AddItem("美好的祝福", 2, false)
local sword = InventoryMgr.GenerateEquip("木剑", 3, "铸剑社")
assert(sword ~= nil, "the sword template exists")
InventoryMgr.AddEquip(sword, false)
SkillManager.AddSkill("破风拳", true, false)

local player = GameMgr.Player
local items = InventoryMgr.GetItemNum("美好的祝福")
local pieces = #player.Backpack.EquipSlots
local piece = player.Backpack.EquipSlots[pieces].Equip
local before = { name = piece.Name, quality = piece.Quality, score = piece.Score,
                 price = piece.SellPrice, id = piece.Id, skills = #player.Skills }
assert(items == 3)
assert(before.quality == 3)

assert(GameMgr.SaveGame("档1", false, false))
local saved = state()
assert(GameMgr.LoadGame("档1"))
step(1)
assert(not GameMgr.IsGameStarted, "the main scene was rebuilt")
step(64)
assert(GameMgr.IsGameStarted)

player = GameMgr.Player
assert(InventoryMgr.GetItemNum("美好的祝福") == items)
assert(#player.Backpack.EquipSlots == pieces)
piece = player.Backpack.EquipSlots[pieces].Equip
assert(piece.Name == before.name and piece.Quality == before.quality)
assert(piece.Score == before.score and piece.SellPrice == before.price and piece.Id == before.id)
assert(#player.Skills == before.skills)
-- Only the play time, which runs on after the load, may differ.
local function unstamped(text) return (string.gsub(text, '"PlayTotalTime":[^,}]*', "")) end
assert(unstamped(state()) == unstamped(saved), "the loaded state equals the saved one")
