-- 任务“酒保的托付”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-老渔夫
if DialogMgr.CheckItem("桂花酒", 1, true) then
  DialogMgr.AddItem("桂花酒", -1)
  DialogMgr.Narrate("老渔夫接过酒，看了一眼瓶口的红绳，半天没说话。")
  DialogMgr.Say("老渔夫", "红绳是我教他的，出海的酒都这么系，风浪再大也洒不出来。这小子，还记得。")
  DialogMgr.Say("老渔夫", "你回去告诉他：船还在，网我每年都补，他那个铺位一直空着。想回来就回来，不想回来，逢年过节来喝一杯也行。")
  DialogMgr.UpdateMiss("酒保的托付")
else
  DialogMgr.Say("老渔夫", "酒？什么酒？你两手空空的，莫不是半路上自己喝了？")
end
-- 0-老渔夫

-- 1-酒保
DialogMgr.Say("酒保", "……他真这么说？")
DialogMgr.Narrate("酒保背过身去，拿起一只早就擦干净的杯子，又擦了很久。")
DialogMgr.Say("酒保", "这礼拜天我关店一天。这些海货是前几天熟客送的，你拿去，就当跑腿钱。往后来喝酒，老样子，我请。")
DialogMgr.CompleteMission("酒保的托付")
-- 1-酒保
