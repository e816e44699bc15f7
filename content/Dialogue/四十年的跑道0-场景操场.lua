-- 第二天清早：第一回没跟上。
local hour, day = WorldMgr.Time.Hour, WorldMgr.Time.Day
if hour >= 5 and hour <= 7 and day >= DialogMgr.CheckSpeciaTag("四十年的跑道日") then
  DialogMgr.Say("晨跑大爷", "来了？跑吧。")
  DialogMgr.Narrate("大爷起步不快，可一转弯他就像被风推着走。你使足了劲，前脚掌拍得跑道啪啪响，半圈不到就被甩开了十几米。")
  DialogMgr.Say("晨跑大爷", "脚跟落地太死，膝盖绷得太直，气憋在胸口。回去琢磨，明天再来。")
  DialogMgr.Narrate("你一整天都在琢磨大爷的话：脚跟别落死，膝盖留点弯，气往下沉。走路时试，上楼时试，连排队打饭都在试。")
  DialogMgr.AddSpecialTag("四十年的跑道日", day + 1 - DialogMgr.CheckSpeciaTag("四十年的跑道日"))
  DialogMgr.UpdateMiss("四十年的跑道")
end
