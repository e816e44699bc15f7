-- 越过雪线，冰熊拦路。
DialogMgr.Narrate("越往上走，红旗子越稀。过了雪线，风里夹着冰粒，打在脸上像针扎。")
DialogMgr.Narrate("山顶就在眼前了。你刚绕过一块巨石，脚下的雪忽然一沉——冰洞里传出一声闷雷似的吼叫。")
DialogMgr.Narrate("一头浑身挂满冰碴的巨熊从洞口钻了出来，站直了足有两人高，两只小眼睛通红，显然是又一次被吵醒了。")
DialogMgr.Say("player", "……我就是路过。真的。")
DialogMgr.Narrate("雪线冰熊显然不打算听你解释。")
DialogMgr.StoryBattle("雪线之上")
