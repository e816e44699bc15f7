-- 实验园的课题。
DialogMgr.Say("实验园研究员", "我们在做药用植物的课题，样本还差两样：两株三七，三把金银花。你要是采到了，拿来给我。")
DialogMgr.AcceptMission("实验园的草药")
