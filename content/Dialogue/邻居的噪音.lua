-- 任务“邻居的噪音”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 1-邻居
DialogMgr.Say("邻居", "啊……被发现了。我在练铁头功，每天撞墙三百下。")
DialogMgr.Narrate("他挠着脑门上的红印，不好意思地笑了。")
DialogMgr.Say("邻居", "以后我去操场练。这件锁子甲睡衣送你，算是赔罪。")
DialogMgr.UpdateMiss("邻居的噪音")
-- 1-邻居（完）

-- 2-舍管阿姨
DialogMgr.Say("舍管阿姨", "铁头功？撞墙？这届学生哟……行，阿姨知道了，辛苦你了。")
DialogMgr.CompleteMission("邻居的噪音")
-- 2-舍管阿姨（完）
