-- A shop and the three workbenches on the shipped content, from the title screen, by clicks:
-- buying one and several, a refused amount, selling from the bag, a stock sold out and
-- restocked when the clock has moved on; then a recipe of each craft bought, learned, and
-- crafted at the kitchen, the medicine stove and the forge.
-- Runner help used (each stands for a walk or an activity built elsewhere):
--   WorldMgr.SwitchScene  to go to a place instead of walking there;
--   WorldMgr.AddHour      to let hours pass;
--   MixManager.LearnFromItem + InventoryMgr.AddItem(book, -1)  for using a recipe book;
--   InventoryMgr.AddItem("野菜", 2)  for herbs gathered on the hills;

include("common")
assert(visible("版本:0.11"), "the program opens on the title screen")
newGame("林秋")

local function held(name) return InventoryMgr.GetItemNum(name) end
local function money() return GameMgr.Player.Money end
local function has(label)
  for _, text in ipairs(clickable()) do
    if text == label then return true end
  end
  return false
end
-- Pages the shop's list from its top until the offer shows, then opens its purchase window.
local function offer(name)
  for _ = 1, 8 do
    if not has("上一页") then break end
    click("上一页")
    step(1)
  end
  for _ = 1, 10 do
    if has(name) then break end
    click("下一页")
    step(2)
  end
  assert(has(name), name .. " is offered")
  click(name)
  step(3)
  assert(visible("库存:"), "the purchase window of " .. name .. " is open")
end
local function close_top()
  click("关闭")
  step(3)
end
local function go(scene)
  WorldMgr.SwitchScene(scene, false, false)
  step(90)
  assert(GameMgr.RtData.SceneName == scene, "now in " .. scene)
  -- A place may start a mission's talk on arrival: heard through to its end.
  for _ = 1, 600 do
    if not DialogMgr.IsBusy() then break end
    key("Return")
    step(1)
  end
  step(4)
end
-- A person's shop through the interaction window and the talk panel.
local function talk_shop(person)
  click(person)
  step(3)
  click("对话")
  step(3)
  click("交易")
  step(3)
  assert(visible("交易:" .. person), "the shop of " .. person .. " is open")
end
-- A counter or a workbench through the interaction window's 使用.
local function use(object)
  click(object)
  step(3)
  click("使用")
  step(3)
end
local function type_amount(text)
  clicknode("Field")
  key("End")
  for _ = 1, 6 do key("Backspace") end
  typetext(text)
  click("确定")
  step(3)
end

-- The canteen cook's shop, the next morning: the first opening since the game began restocks
-- it. One egg, then a refused amount and two more.
local hours = (10 - WorldMgr.Time.Hour) % 24
WorldMgr.AddHour(hours == 0 and 24 or hours, false)
go("第一食堂")
talk_shop("食堂大师傅")
assert(visible("(库存刷新:24小时)"), "restocked on opening")
shot("trade-shop")
local before = money()
offer("鸡蛋")
assert(visible("售价:3/"), "the egg's price against the purse")
click("购买")
step(2)
assert(held("鸡蛋") == 1, "one egg bought")
assert(money() == before - 3, "three coins paid")
click("批量购买")
step(3)
assert(visible("批量购买窗口") and visible("请输入购买数量"), "the buy-several box")
shot("trade-buy-several")
type_amount("0")
assert(visible("请输入正确数值！"), "0 is not an amount")
click("确定")  -- the alert
step(3)
assert(visible("批量购买窗口"), "the box stays for another try")
type_amount("2")
assert(not visible("批量购买窗口"), "a paid purchase closes the box")
assert(held("鸡蛋") == 3, "two more eggs: " .. held("鸡蛋"))
assert(money() == before - 9)
close_top()

-- Fame pays for some offers; the player has none yet.
offer("食谱：清蒸鳜鱼")
assert(visible("所需声望:40/0"), "a fame price")
click("购买")
step(2)
assert(held("食谱：清蒸鳜鱼") == 0, "nothing without the fame")
close_top()

-- Selling an egg back from the bag side.
local purse = money()
clicknode("出售:鸡蛋")
step(3)
assert(visible("出售窗口"), "the sell box")
type_amount("1")
assert(held("鸡蛋") == 2, "one egg sold")
local sellPrice
for _, item in ipairs(GameMgr.InData.Items) do
  if item.Name == "鸡蛋" then sellPrice = item.SellPrice end
end
assert(money() == purse + sellPrice, "for its sell price")

-- The only cookbook of its kind sells out, and comes back only when the restock time has come.
offer("食谱：野菜蛋花汤")
click("购买")
step(2)
assert(held("食谱：野菜蛋花汤") == 1, "the cookbook bought")
click("购买")
step(2)
assert(visible("库存不足！"), "the stock is gone")
close_top()
close_top()
local shop
for _, t in ipairs(GameMgr.RtData.Trades) do
  if t.Name == "食堂大师傅" then shop = t end
end
local elapsed = (WorldMgr.Time.Day - shop.LastRefresh.Day) * 24 + WorldMgr.Time.Hour -
                shop.LastRefresh.Hour
WorldMgr.AddHour(shop.RefreshTime - elapsed - 1, false)
talk_shop("食堂大师傅")
assert(visible("(库存刷新:1小时)"), "an hour before the restock")
offer("食谱：野菜蛋花汤")
assert(visible("库存:0"), "still sold out an hour early")
close_top()
close_top()
WorldMgr.AddHour(1, false)
talk_shop("食堂大师傅")
assert(visible("(库存刷新:" .. shop.RefreshTime .. "小时)"), "restocked: the countdown starts again")
offer("食谱：野菜蛋花汤")
assert(visible("库存:1"), "the cookbook is back")
close_top()
close_top()

-- Learning the cookbook, and a second copy that is kept.
assert(MixManager.LearnFromItem("食谱：野菜蛋花汤"), "learned")
InventoryMgr.AddItem("食谱：野菜蛋花汤", -1, false)
assert(GameMgr.RtData.Cooks[1] == "食谱：野菜蛋花汤")
assert(not MixManager.LearnFromItem("食谱：野菜蛋花汤"), "a known recipe keeps its book")

-- Cooking in the dormitory kitchen.
InventoryMgr.AddItem("野菜", 2, false)
go("男生宿舍楼")
use("宿舍公共厨房")
assert(visible("烹饪"), "the cooking window")
click("食谱：野菜蛋花汤")
step(2)
assert(visible("野菜 ×2") and visible("鸡蛋 ×1"), "the materials and their counts")
click("烹饪")
step(20)
shot("mix-cook")
click("关闭")
step(2)
assert(visible("正在制作中"), "the window stays while the pot is on")
wait(2)
assert(held("野菜蛋花汤") == 1, "the soup is cooked")
assert(held("野菜") == 0 and held("鸡蛋") == 1, "its materials are used")
close_top()

-- Medicine: the formula and its herbs from the hospital pharmacy, brewed at the stove.
go("校医院")
use("校医院药房")
assert(visible("交易:校医院药房"), "the pharmacy counter")
offer("配方：回气丹")
click("购买")
step(2)
close_top()
offer("枸杞")
click("批量购买")
step(3)
type_amount("2")
close_top()
offer("蜂蜜")
click("购买")
step(2)
close_top()
close_top()
assert(held("配方：回气丹") == 1 and held("枸杞") == 2 and held("蜂蜜") == 1)
assert(MixManager.LearnFromItem("配方：回气丹"))
InventoryMgr.AddItem("配方：回气丹", -1, false)
use("煎药炉")
assert(visible("炼药"), "the medicine window")
click("配方：回气丹")
step(2)
click("炼药")
step(20)
shot("mix-medicine")
wait(2)
assert(held("回气丹") == 1, "the pill is brewed")
close_top()

-- Making: the drawing and the ore at the smithy, forged at the furnace.
go("打铁巷")
use("铁匠铺")
assert(visible("交易:铁匠铺"), "the smithy counter")
offer("图纸：铁剑")
click("购买")
step(2)
close_top()
offer("铁矿石")
click("批量购买")
step(3)
type_amount("4")
close_top()
offer("木头")
click("购买")
step(2)
close_top()
close_top()
assert(MixManager.LearnFromItem("图纸：铁剑"))
InventoryMgr.AddItem("图纸：铁剑", -1, false)
local pieces = #GameMgr.Player.Backpack.EquipSlots
use("打铁炉")
assert(visible("打造"), "the making window")
click("图纸：铁剑")
step(2)
click("打造")
wait(2)
assert(#GameMgr.Player.Backpack.EquipSlots == pieces + 1, "a sword is made")
assert(visible("评分:"), "the result panel shows the piece")
shot("mix-make")
click("收起")
step(2)
close_top()
assert(held("铁矿石") == 0 and held("木头") == 0, "the ore and wood are used")
print("shop and workbenches: bought, sold, restocked, cooked, brewed and made")
