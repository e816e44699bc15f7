-- Steps shared by the scripts on the shipped content: reading conversations through, starting a
-- new game from the title screen as a player does, walking by clicks, waiting hours out, talking.
-- Everything here is global so a script that includes it uses the names directly.
rt = GameMgr.RtData

-- Reads the running conversation to its end; a menu takes its first answer.
function readThrough(limit)
  for _ = 1, (limit or 300) * 20 do
    -- A story battle runs by itself; Enter answers its result.
    if UIMgr.IsWndOpen("BattleWindow") then
      if visible("战斗结果") then key("Return") end
      step(1)
      goto continue
    end
    -- A special mission's notice is confirmed.
    if visible("开始特殊任务:") then pcall(click, "确定") end
    local menu = pcall(clicknode, "Option0")
    if not menu then
      if not DialogMgr.IsBusy() and not visible("开始特殊任务:") then
        -- Quiet for a few frames: a battle or the next conversation may be on its way.
        step(40)
        if not DialogMgr.IsBusy() and not UIMgr.IsWndOpen("BattleWindow") and
           not visible("开始特殊任务:") then
          return true
        end
      end
      pcall(clicknode, "Band")
    end
    step(2)
    ::continue::
  end
  return not DialogMgr.IsBusy()
end

-- The title screen and character creation as a player clicks them, up to the game's start.
function startGame()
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
  for _ = 1, 400 do
    if GameMgr.IsGameStarted then break end
    step(1)
  end
  assert(GameMgr.IsGameStarted, "the game started")
end

-- A new game: started, the name entered, the opening read to the campus gate.
function newGame(name)
  startGame()
  step(10)
  clicknode("Field")
  typetext(name or "林秋")
  key("Return")
  key("Return")
  step(4)
  assert(readThrough(600), "the opening ends")
  assert(rt.SceneName == "校门口", "the opening ends at the campus gate: " .. rt.SceneName)
end

-- Walking by clicks: up with 返回 until the target's line of places is reached, then down.
-- Cheat: a seasoned fighter (attributes, life, attack, speed), so the story battles, which the
-- battle engine plays in automatic mode, are won; what the missions themselves check is set
-- where they check it.
function seasoned()
  local p = GameMgr.Player
  p.Force, p.Agile, p.Strength = 300, 300, 300
  p.MaxHp, p.MaxMp = 20000, 5000
  p.Attack, p.Speed, p.Hit = 5000, 500, 1
  p.Hp, p.Mp = 20000, 5000
end

function parentOf(name)
  for i = 1, #rt.Scenes do
    local s = rt.Scenes[i]
    for j = 1, #s.Contents do
      if s.Contents[j].Name == name then return s.Name end
    end
  end
end
function chain(name)
  local list = {}
  while name do
    table.insert(list, 1, name)
    name = parentOf(name)
  end
  return list
end
function walkClick(label)
  local before = rt.SceneName
  click(label)
  step(2)
  assert(readThrough(), "the conversation on entering ends")
  assert(rt.SceneName ~= before or label ~= "返回", "the walk by " .. label .. " moved")
end
-- Walks to the line of places of `target` with 返回, then down it; with `waitOpen`, waits at each
-- place for the next one to open.
local function walkTo(target, waitOpen)
  local line = chain(target)
  local onLine = {}
  for i, n in ipairs(line) do onLine[n] = i end
  for _ = 1, 10 do
    if onLine[rt.SceneName] then break end
    walkClick("返回")
  end
  assert(onLine[rt.SceneName], "reached the line of " .. target)
  for i = onLine[rt.SceneName] + 1, #line do
    if waitOpen then waitFor(line[i]) end
    walkClick(line[i])
    assert(rt.SceneName == line[i], "walked into " .. line[i] .. ", not " .. rt.SceneName)
  end
  assert(rt.SceneName == target, "at " .. target)
end
function go(target) walkTo(target, false) end
-- One hour per walk, out and back in, until `done` holds.
function passHours(done, limit)
  local here = rt.SceneName
  for _ = 1, limit do
    if done() then return true end
    if rt.SceneName == here then walkClick("返回") else walkClick(here) end
  end
  return done()
end
function talk(person, option)
  click(person)
  step(2)
  click("对话")
  step(3)
  assert(visible(option), person .. " offers: " .. option)
  click(option)
  step(3)
  assert(readThrough(), "the talk with " .. person .. " ends")
end
function stepOf(m) return MissionManager.GetStep(m) end
function done(m) return MissionManager.IsCompleted(m) end

-- Whether a button of that label can be clicked now.
function canClick(label)
  for _, l in ipairs(clickable()) do
    if l == label then return true end
  end
  return false
end
function hour() return WorldMgr.Time.Hour end
-- A test of the hour: from a up to b, across midnight when b is not after a.
function between(a, b)
  return function()
    local h = hour()
    if a < b then return h >= a and h < b end
    return h >= a or h < b
  end
end
-- Out and back in, an hour each walk, until the entry shows (people and places with hours).
function waitFor(label)
  local here = rt.SceneName
  for _ = 1, 48 do
    if rt.SceneName == here and canClick(label) then return end
    if rt.SceneName == here then walkClick("返回") else walkClick(here) end
  end
  assert(canClick(label), label .. " shows at some hour in " .. here)
end
-- go() that waits at each place on the way for the next one to open.
function goOpen(target) walkTo(target, true) end
-- Out and back in, an hour each, until `cond` holds while the player is here (`limit` hours).
function hoursHere(cond, limit)
  local here = rt.SceneName
  for _ = 1, (limit or 24) * 2 do
    if rt.SceneName == here and cond() then return true end
    if rt.SceneName == here then walkClick("返回") else walkClick(here) end
  end
  return rt.SceneName == here and cond()
end

-- The sliding puzzle solved as a player does, by dragging every tile onto its home (one swap
-- each), then its success conversation read; `what` names it in the failures.
function solvePuzzle(what)
  step(80)
  for position = 0, 15 do
    if visible("冒险成功") then break end
    -- The tiles in board order; each button is named after the piece it shows.
    local board = {}
    for _, b in ipairs(clickable()) do
      local n = b:match("^拼图(%d+)$")
      if n then board[#board + 1] = tonumber(n) end
    end
    local here = board[position + 1]
    assert(here, what .. ": a tile at " .. position)
    if here ~= position then
      drag("拼图" .. position, "拼图" .. here)
      step(2)
    end
  end
  assert(visible("冒险成功"), what .. ": the photo is whole")
  click("确定")
  step(4)
  for _ = 1, 200 do
    if DialogMgr.IsBusy() then break end
    step(1)
  end
  assert(readThrough(), what .. ": the photo's conversation ends")
end

-- What a play-through plays between two parts of the story: mission name -> functions run, in
-- order, once that mission is done (the story files call interlude after each mission).
Interludes = Interludes or {}
function interlude(mission)
  for _, play in ipairs(Interludes[mission] or {}) do play() end
end
