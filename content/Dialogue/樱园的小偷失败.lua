-- 崔乐跑了。
DialogMgr.Narrate("崔乐像只猴子一样翻过了围墙，只在墙根下留下一只鞋。")
DialogMgr.Say("player", "……跑得倒挺快。")
