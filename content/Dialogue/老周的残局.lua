-- 任务“老周的残局”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。
-- 三步里走对两步算赢；输了局面留着，改天再来。

-- 0-保安老周
local good = 0
DialogMgr.Say("保安老周", "红先。想好了再动，落子无悔。")
if DialogMgr.Menu({"车先沉底，将他一军", "兵往前拱一步", "马退回来护着帅"}) == 1 then
  good = good + 1
  DialogMgr.Say("保安老周", "嗯？……先将军，逼我动帅。有点意思。")
else
  DialogMgr.Say("保安老周", "慢了。你慢一步，我的炮就架上来了。")
end
if DialogMgr.Menu({"车回头吃他的炮", "马跳挂角，再将一军", "帅往旁边挪一格"}) == 2 then
  good = good + 1
  DialogMgr.Say("保安老周", "挂角马……好家伙，我这帅没地方躲了。")
else
  DialogMgr.Say("保安老周", "贪子儿了吧？吃了我的炮，你的马可就没了。")
end
if DialogMgr.Menu({"兵进九宫，闷死他", "车横过来，守住底线", "兵往边上走，留着以后用"}) == 1 then
  good = good + 1
  DialogMgr.Say("保安老周", "小兵进宫……行，行。")
else
  DialogMgr.Say("保安老周", "守？这时候还守，三更天都给你守过去了。")
end
if good >= 2 then
  DialogMgr.Narrate("老周盯着棋盘看了半天，把黑帅轻轻放倒，又把棋子一个一个收回铁皮盒子里。")
  DialogMgr.Say("保安老周", "二十年，头一回。")
  DialogMgr.Say("保安老周", "跟你说个事，别往外传。我年轻时候在武术社待过三年，练的就是棍。那几年社里出了大事，人走的走、散的散，最冷清的时候就剩七个人，我是其中一个。")
  DialogMgr.Say("保安老周", "后来我没练出名堂，就来看大门了。看着看着，一届一届的孩子从这门里进来、出去。你要上毕业擂台了吧？这盒东西你拿去，别给武术社丢人。")
  DialogMgr.CompleteMission("老周的残局")
else
  DialogMgr.Say("保安老周", "差一口气。局面我给你留着，琢磨好了再来。")
end
-- 0-保安老周
