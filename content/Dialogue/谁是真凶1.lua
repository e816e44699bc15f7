-- 破旧的游戏本里的推理游戏《谁是真凶》第一章：奖杯失踪。
DialogMgr.Narrate("屏幕闪了两下，跳出一行像素字：《谁是真凶·第一章　空了的玻璃柜》。")
DialogMgr.Narrate("青石中学武术队的冠军奖杯，一直放在体育馆门口的玻璃柜里。比赛前一晚，它不见了。")
DialogMgr.Say("值班的何老师", "我九点锁的门，十点巡了一圈，柜子还好好的。早上六点再来，柜门开着，奖杯没了。")
DialogMgr.Say("值班的何老师", "柜子的钥匙只有三把：我一把，队长一把，还有一把在保洁室挂着。")
DialogMgr.Narrate("屏幕上列出三个名字——")
DialogMgr.Narrate("队长高远：明天比赛的主力，昨晚说是在宿舍背套路。")
DialogMgr.Narrate("保洁员刘阿姨：每天五点半来拖地，钥匙就挂在她的工具间里。")
DialogMgr.Narrate("替补队员小满：练了三年一直没上过场，昨晚最后一个离开体育馆。")
local pick = DialogMgr.Menu({"先看看玻璃柜", "先问问小满"})
if pick == 1 then
  DialogMgr.Narrate("柜门的锁没有撬过的痕迹。柜子底板上，有一小撮白色的粉末。")
  DialogMgr.Say("player", "像是……镁粉？练器械的人手上才会抹这个。")
else
  DialogMgr.Say("小满", "我、我是最后走的，可我走的时候柜子还关着！我发誓！")
  DialogMgr.Narrate("他说话的时候一直把手背在身后。你注意到他的指缝里有一点白。")
end
DialogMgr.Narrate("屏幕一黑，跳出一行字：“线索已记录。第二章解锁。”")
DialogMgr.AddSpecialTag("谁是真凶1", 1)
