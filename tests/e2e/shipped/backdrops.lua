-- Every kind of place has its own backdrop under the hour's sky: the campus, a street, a room,
-- the hills, the coast and an island, at morning, dusk and night.
-- The game starts as a player starts it: 开始游戏 on the title screen, then the portrait in the
-- centre of character creation.
include("common")
startGame()

local places = {
  {"望川大学", "campus"}, {"商业街", "street"}, {"302宿舍", "indoors"},
  {"雪山", "hills"}, {"海滨", "coast"}, {"鸡鸣岛", "island"},
}
for _, hour in ipairs({9, 18, 22}) do
  WorldMgr.AddHour((hour - WorldMgr.Time.Hour) % 24, false)
  assert(WorldMgr.Time.Hour == hour)
  for _, place in ipairs(places) do
    WorldMgr.SwitchScene(place[1], false, false)
    step(90)  -- the cards have grown and the sky has settled
    assert(visible(place[1]), place[1] .. " is shown")
    shot("backdrop-" .. place[2] .. "-" .. hour, 960, 540)
  end
end

-- An hour passing blends the sky into the new hour's colours.
WorldMgr.AddHour((19 - WorldMgr.Time.Hour) % 24, false)
WorldMgr.SwitchScene("海滨", false, false)
step(90)
WorldMgr.AddHour(1, false)
step(90)
assert(WorldMgr.Time.Hour == 20)
assert(visible("海滨"))
