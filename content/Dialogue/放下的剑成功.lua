-- 打退了寒山门人。
DialogMgr.Narrate("蒙面人一个接一个退进风雪里，雪地上只剩下一串凌乱的脚印，很快也被风抹平了。")
DialogMgr.Say("陈秋风", "……他根本没来。他算准了我会来，派几个人就够了。")
DialogMgr.Say("陈秋风", "要是我一个人……刚才第三个人从背后上来的时候，我根本没看见。")
DialogMgr.Narrate("他把剑换到左手，慢慢地把右手攥白了的手指一根根松开。")
DialogMgr.Say("陈秋风", "走吧。回江湾镇。我想听爷爷亲口讲一遍。")
DialogMgr.UpdateMiss("放下的剑")
