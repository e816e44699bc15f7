-- 再过一天的清早：跟上了，大爷讲四十年前的擂台。
local hour, day = WorldMgr.Time.Hour, WorldMgr.Time.Day
if hour >= 5 and hour <= 7 and day >= DialogMgr.CheckSpeciaTag("四十年的跑道日") then
  DialogMgr.Narrate("这一回你没有盯着他的背影，只听自己的呼吸。脚落下去就起，像踩在一块一块浮着的木板上。转完最后一个弯，大爷就在你身边半步远。")
  DialogMgr.Say("晨跑大爷", "嗯，算你跟上了。故事给你讲。")
  DialogMgr.Say("晨跑大爷", "四十年前，这块跑道还是一片煤渣地，武术社第一届毕业擂台就搭在这儿。我那会儿是体育系的助教，被拉去当裁判。")
  DialogMgr.Say("晨跑大爷", "最后一场，两个后生，一个踏实，一个天分高得吓人。天分高的那个赢了——用的是一招早就说好不许用的手法。我看见了，哨子含在嘴里，愣是没吹出来。")
  DialogMgr.Say("晨跑大爷", "那个踏实的后生，腿再没好利索。我每天早上来跑，跑的就是那天没吹出来的那一声哨。")
  DialogMgr.Say("晨跑大爷", "步子你学会了。往后上了擂台，记着：赢要赢得干净。这些东西拿着，别像我，该出手的时候犹豫。")
  DialogMgr.CompleteMission("四十年的跑道")
end
