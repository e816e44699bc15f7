-- 任务“佛光寺的钟声”的分步对话，按“步骤-人名”分段，每段首尾各标一次。

-- 0-佛光寺住持
if DialogMgr.CheckItem("木头", 5, true) then
  DialogMgr.AddItem("木头", -5)
  DialogMgr.Say("佛光寺住持", "善哉。僧众今日便换上横木，施主且在寺中歇息半日。")
  DialogMgr.UpdateMiss("佛光寺的钟声")
  MissionManager.SetTrigger("佛光寺的钟声", "等待时间1", 12)
else
  DialogMgr.Say("佛光寺住持", "五截木头，不必急，慢慢寻来便是。")
end
-- 0-佛光寺住持（完）

-- 2-佛光寺住持
DialogMgr.Say("佛光寺住持", "钟声又响了，山下的人都听得见。老衲无以为报，有一门静心的功夫，传与施主。")
DialogMgr.AddGongFaToNpc("佛光禅定", 0)
DialogMgr.CompleteMission("佛光寺的钟声")
-- 2-佛光寺住持（完）
