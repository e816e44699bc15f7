-- 夜里十一点：子时到了。人在湖边就直接赴约，不在就提醒一声。
local hour = WorldMgr.Time.Hour
if hour ~= 23 and hour ~= 0 then
  -- 计时在睡觉之类不能开始对话的时候走完，拖到了别的钟点：悄悄等下一个夜里十一点。
  MissionManager.SetTrigger("子时之约", "等待时间0", (23 - hour - 1) % 24 + 1)
  return
end
if GameMgr.RtData.SceneName == "映雪湖" then
  DialogMgr.Narrate("湖边的路灯一盏接一盏地熄了。你看了一眼手机：十一点整，子时到了。")
  DialogMgr.StartConversation("子时之约0-场景映雪湖")
else
  DialogMgr.Narrate("手机闹钟“嗡”地震了一下：夜里十一点，子时到了。")
  DialogMgr.Say("player", "（“子时，映雪湖边”……现在过去，还来得及。）")
end
