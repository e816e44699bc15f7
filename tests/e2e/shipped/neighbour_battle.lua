-- The neighbour fought in automatic mode on the shipped content: the battle runs to one result,
-- the result dialog ends it, the statistics count it and the party's life is written back.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
include("common")
startGame()
assert(battle() == nil, "no battle before one is set up")

GameMgr.sysData.IsAutoBattle = true
BattleData.BattleInit({"邻居"}, 1, 0)
local summary = battle()
assert(summary and summary:find("邻居", 1, true), "the neighbour stands in the battle: " ..
       tostring(summary))
assert(summary:find("主角", 1, true), "the player stands in the battle")

for _ = 1, 64 * 600 do
  if BattleData.AwaitingQuit then break end
  step(1)
end
assert(BattleData.AwaitingQuit, "the battle came to a result: " .. battle())
assert(BattleData.TurnNum >= 1)
local log = BattleData.Log
assert(log[1] == "进入第1回合", "the log starts with the first turn: " .. tostring(log[1]))
wait(1)  -- the reward pauses of a victory

local result = BattleData.Result
local stats = GameMgr.RtData.Statistics
local slot = ({[0] = 6, [1] = 7, [2] = 8})[result]  -- slots 5, 6, 7 counted from 0
local before = stats[slot]
click("确定")
step(2)
assert(not BattleData.AwaitingQuit, "answering the dialog ends the battle")
assert(GameMgr.RtData.Statistics[slot] == before + 1, "the battle is counted once")
assert(GameMgr.Player.Hp >= 1, "the player's life is written back at 1 or more")
