-- 清早的操场上遇见晨跑大爷；别的时候他不在，什么也不发生。
local hour = WorldMgr.Time.Hour
if hour >= 5 and hour <= 7 then
  DialogMgr.Narrate("天刚蒙蒙亮，操场上只有一个老人在跑。你跑了两圈才发现：他从你身边过去的时候，一点脚步声也没有。")
  DialogMgr.Say("主角", "大爷，您跑步怎么一点声音都没有？")
  DialogMgr.Say("晨跑大爷", "脚底下有声音，说明你在跟地较劲。地又没惹你。")
  DialogMgr.Say("晨跑大爷", "你是武术社的吧？我看你跑得跟打夯一样。明天这个时候再来，跟着我跑一圈。跟得上，我给你讲个故事；跟不上，就当我没说。")
  DialogMgr.AddSpecialTag("四十年的跑道日", WorldMgr.Time.Day + 1)
  DialogMgr.AcceptMission("四十年的跑道")
end
