-- 《谁是真凶》第三章：真相。玩家指认真凶，答对答错都会看到结局。
DialogMgr.Narrate("《谁是真凶·第三章　冠军的重量》")
DialogMgr.Narrate("三个人被叫到了空荡荡的玻璃柜前。屏幕闪烁着：“请指认真凶。”")
local pick = DialogMgr.Menu({"队长高远", "保洁员刘阿姨", "替补队员小满"})
if pick == 3 then
  DialogMgr.Say("player", "钥匙在器械室，指缝里的镁粉，年轮纹的鞋。小满，是你。")
  DialogMgr.Say("小满", "……我没想偷。我只是想抱一抱它。练了三年，我连摸都没摸过。")
  DialogMgr.Say("小满", "我抱着它在后门坐了一夜，天快亮了才发现柜门自己锁不上……我不敢送回去。")
  DialogMgr.Narrate("奖杯在器械室的软垫底下找到了，擦得锃亮。第二天的比赛，高远把替补席上的小满叫了上去。")
  DialogMgr.Narrate("屏幕上打出一行字：“恭喜你，侦探。有时候，真相比奖杯更重。”")
else
  DialogMgr.Say("player", "我觉得……是这个人。")
  DialogMgr.Narrate("被你指认的人愣住了。屏幕上的小满低下头，攥紧了背在身后的手。")
  DialogMgr.Narrate("“推理失败。真相还藏在线索里——镁粉、钥匙和那串脚印。”你可以再读一遍这一章。")
end
DialogMgr.AddSpecialTag("谁是真凶3", 1)
