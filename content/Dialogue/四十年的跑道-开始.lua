-- 晨跑大爷的脚步。
DialogMgr.Say("晨跑大爷", "脚底下有声音，说明你在跟地较劲。地又没惹你。")
DialogMgr.Say("晨跑大爷", "你是武术社的吧？我看你跑得跟打夯一样。")
DialogMgr.Say("晨跑大爷", "明天这个时候再来，跟着我跑一圈。跟得上，我给你讲个故事；跟不上，就当我没说。")
-- 记下哪天起可以跟跑：明天。
local old = DialogMgr.CheckSpeciaTag("四十年的跑道日")
DialogMgr.AddSpecialTag("四十年的跑道日", WorldMgr.Time.Day + 1 - math.max(old, 0))
DialogMgr.AcceptMission("四十年的跑道")
