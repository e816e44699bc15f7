-- 研究员缺样本。
DialogMgr.Say("实验园研究员", "我在做药用植物的课题，还缺两样样本：两株三七，三朵金银花。")
DialogMgr.AcceptMission("实验园的草药")
