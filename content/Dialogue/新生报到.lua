-- 任务“新生报到”的分步对话，按“步骤-人名”分段。

-- 0-舍管阿姨
DialogMgr.Say("舍管阿姨", "名字、学院、专业，都写这儿。字写大点，阿姨眼神不好。")
DialogMgr.Narrate("你在登记簿上一笔一画地写下名字。阿姨扶了扶老花镜，从抽屉里翻出一把拴着红绳的钥匙。")
DialogMgr.Say("舍管阿姨", "三楼，302。规矩我只说一遍：晚上十一点半熄灯，热水早六点到晚十点，楼道里不许练棍——去年有个小子把灯管打碎了三根。")
local pick = DialogMgr.Menu({"“记住了，阿姨。”", "“那……练拳可以吗？”"})
if pick == 2 then
  DialogMgr.Say("舍管阿姨", "拳也不行！要练去操场，武术馆也行。你们这届怎么都一个样。")
else
  DialogMgr.Say("舍管阿姨", "嗯，看着是个老实孩子。去吧，有事来值班室找我。")
end
DialogMgr.UpdateMiss("新生报到")
-- 2-辅导员
DialogMgr.Say("辅导员", "手续都办完了？好，欢迎来到望川。第一周先熟悉熟悉校园，食堂、图书馆、操场都转转。")
DialogMgr.Say("辅导员", "对了，武术社这几天在招新，社长就在武术馆。你要是有兴趣，可以去看看。")
DialogMgr.Say("player", "谢谢老师，我一定去。")
DialogMgr.CompleteMission("新生报到")
