-- The shipped campus walked with clicks only: into places and back, past people and objects,
-- and a night in a bed; the clock, stamina and scene are checked after every step.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")

local rt = GameMgr.RtData
local indata = GameMgr.InData
local LOCATION, OBJECT, NPC = 0, 1, 2

local function scene(name)
  for i = 1, #rt.Scenes do
    if rt.Scenes[i].Name == name then return rt.Scenes[i] end
  end
end

-- The visible entries of a scene at the current hour, by the scene view's rule.
local function shown(s, kind)
  local hour = WorldMgr.Time.Hour
  local names = {}
  for i = 1, #s.Contents do
    local e = s.Contents[i]
    local visible = e.Show
    local t = e.ShowTime
    if visible and #t >= 2 then
      local a, b = t[1], t[2]
      if a < b then visible = a < hour and hour < b
      elseif a > b then visible = hour >= a or hour <= b
      else visible = hour == a end
    elseif visible and #t == 1 then
      visible = false
    end
    if visible and (kind == nil or e.Type == kind) then names[#names + 1] = e.Name end
  end
  return names
end

-- Numbers as the read-outs write them (whole numbers without a decimal point).
local function num(x) return string.format("%d", math.floor(x + 0.5)) end
local function clock() return WorldMgr.Time.Day * 24 + WorldMgr.Time.Hour end
local function tp() return GameMgr.Player.Tp end
local function here() return rt.SceneName end

-- A walk by click: one hour, then (with stamina left) one point of stamina; a walk past
-- midnight brings the new morning's 20 points first.
local function walk(label, expected)
  local t0, tp0, d0 = clock(), tp(), WorldMgr.Time.Day
  click(label)
  step(2)
  -- A scene may start a conversation (a mission's offer); it is read through first.
  for _ = 1, 200 do
    if not DialogMgr.IsBusy() then break end
    key("Return")
    step(2)
  end
  assert(here() == expected, "clicking " .. label .. " leads to " .. expected .. ", not " .. here())
  assert(clock() == t0 + 1, "a walk takes one hour")
  local want = tp0
  if WorldMgr.Time.Day > d0 then want = math.min(want + 20, GameMgr.Player.MaxTp) end
  if want > 0 then want = want - 1 end
  assert(tp() == want, "a walk costs one stamina point: " .. tp0 .. " -> " .. tp() .. " at " .. here())
  assert(visible(num(WorldMgr.Time.Hour) .. "时"), "the clock shows the hour")
  assert(visible("体力 " .. num(tp())), "the stamina read-out follows")
end

-- The player is placed in the first scene, as the opening story does in play.
local first = rt.Scenes[1].Name
WorldMgr.SwitchScene(first, false, false)
step(20)
assert(here() == first)
assert(visible(first), "the scene view shows the scene's name")
assert(visible("第" .. num(WorldMgr.Time.Day) .. "天"), "the clock shows the day")
assert(visible("金钱 "), "the money read-out is there")
shot("main_first_scene")

-- Every person and object of the scene is on screen.
local function seesEverything()
  for _, name in ipairs(shown(scene(here()))) do
    assert(visible(name), "the entry " .. name .. " of " .. here() .. " is on screen")
  end
end
seesEverything()

-- Into every place of the first scene and back again.
local places = shown(scene(first), LOCATION)
assert(#places > 0, "the first scene leads somewhere")
for _, place in ipairs(places) do
  local target = scene(place)
  if target and target.Unlocked then
    walk(place, place)
    step(20)
    seesEverything()
    walk("返回", first)
    step(20)
  elseif target then
    -- A locked place refuses the walk and costs nothing.
    local t0, tp0 = clock(), tp()
    click(place)
    step(2)
    assert(here() == first and clock() == t0 and tp() == tp0, place .. " is locked")
  end
end

-- The way to a bed: a breadth-first search over places reachable by clicks.
local function hasBed(objectName)
  for i = 1, #indata.SceneGrids do
    local o = indata.SceneGrids[i]
    if o.Name == objectName then
      for j = 1, #o.Properties do
        if o.Properties[j].Name == "床" then return true end
      end
    end
  end
  return false
end

local function findBed()
  local queue, seen = {{name = first, path = {}}}, {[first] = true}
  while #queue > 0 do
    local node = table.remove(queue, 1)
    local s = scene(node.name)
    if s then
      for _, obj in ipairs(shown(s, OBJECT)) do
        if hasBed(obj) then return node.path, obj end
      end
      for _, child in ipairs(shown(s, LOCATION)) do
        if not seen[child] and scene(child) and scene(child).Unlocked then
          seen[child] = true
          local path = {table.unpack(node.path)}
          path[#path + 1] = child
          queue[#queue + 1] = {name = child, path = path}
        end
      end
    end
  end
end

local path, bed = findBed()
assert(bed, "some place reachable from " .. first .. " has a bed")
for _, place in ipairs(path) do
  walk(place, place)
  step(20)
end
assert(visible(bed), "the bed is on screen")
local people = shown(scene(here()), NPC)
shot("main_scene_people_objects")

-- A night's sleep: eight hours, the stamina of the sleep (and of a new morning).
GameMgr.Player.Tp = 10
local before = clock()
local dayBefore = WorldMgr.Time.Day
useobject(bed)
step(2)
assert(visible("你确定要睡觉吗？"), "the bed asks first")
click("确定")
step(4)
assert(clock() == before + 8, "eight hours passed")
local gain = 10
if WorldMgr.Time.Day > dayBefore then gain = 30 end
assert(tp() == math.min(10 + gain, GameMgr.Player.MaxTp),
       "sleep gives 10 stamina, a new day 20 more; got " .. tp())
assert(visible(num(WorldMgr.Time.Hour) .. "时"), "the clock moved on")
assert(visible("体力 " .. num(tp())), "the stamina read-out moved on")
assert(here() ~= "", "still in the scene after the night")
for _, person in ipairs(people) do
  assert(visible(person), "the people are still drawn until the next scene change")
end
wait(2)
shot("window-1600x900")
shot("window-1280x720", 1280, 720)
