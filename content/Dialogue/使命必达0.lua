-- 把包裹交给收件人。
local talks = {"书", "零食", "衣服"}
DialogMgr.Narrate("你把包裹递了过去。对方拆开看了一眼，笑着道了谢。")
MissionManager.SetTrigger("使命必达", "已送达", 1)
if MissionManager.CheckTrigger("使命必达", "已送达") >= 3 then
  DialogMgr.Narrate("三个包裹都送到了，该回去找快递小哥了。")
  DialogMgr.UpdateMiss("使命必达")
end
