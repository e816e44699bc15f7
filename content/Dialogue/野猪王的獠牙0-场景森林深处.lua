-- 在森林深处碰上野猪王。
DialogMgr.Narrate("越往里走，树皮上的獠牙印越深。地上的落叶被翻得乱七八糟，空气里一股土腥味。")
DialogMgr.Narrate("一声闷雷似的嚎叫从灌木后面滚出来。野猪王慢吞吞地站起身，鬃毛一根根竖起，两头野猪一左一右护在它身边。")
DialogMgr.Say("player", "……管理员说的“小轿车”，原来不是夸张。")
DialogMgr.StoryBattle("野猪王的獠牙")
