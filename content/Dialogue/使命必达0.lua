-- 特殊任务“使命必达”的分步对话：把包裹交给眼前的收件人（谈话面板不关）。
-- 收件人的触发值 0/1/2 决定包裹里是书、零食还是衣服；每人只收一次。
local who = DialogMgr.RandomCName()
local kinds = {"一本书", "一大袋零食", "一件新衣服"}
local delivered = who .. "已签收"
if MissionManager.CheckTrigger("使命必达", delivered) > 0 then
  DialogMgr.Say(who, "我的快递已经收到啦，谢谢你。")
else
  local kind = kinds[MissionManager.CheckTrigger("使命必达", who) + 1] or "一个包裹"
  DialogMgr.Narrate("你把包裹递了过去。对方拆开一看，里面是" .. kind .. "。")
  DialogMgr.Say(who, "终于到了！等了好几天呢，谢谢你跑这一趟。")
  MissionManager.SetTrigger("使命必达", delivered, 1)
  MissionManager.SetTrigger("使命必达", "已送达", 1)
  if MissionManager.CheckTrigger("使命必达", "已送达") >= 3 then
    DialogMgr.Narrate("三个包裹都送到了，该回去找快递小哥了。")
    DialogMgr.UpdateMiss("使命必达")
  end
end
