-- 考核结果出来了。
DialogMgr.Narrate("手机“嗡”地震了一下。武术社的群里跳出一条消息：“新社员名单如下……”")
DialogMgr.Narrate("你的名字排在第三个。下面还有一行：请新社员明天到武术馆报到。")
DialogMgr.UpdateMiss("武术社招新")
