-- 领着登山客上雪山。
DialogMgr.Narrate("一路上登山客话没停过：这块石头像乌龟，那棵树像他二舅。走到半山腰，他忽然蹲下，指着雪地上一串梅花似的脚印。")
DialogMgr.Say("登山客", "快看，好大的狗！")
DialogMgr.Say("player", "……那是狼。")
DialogMgr.Narrate("登山客立刻站到了你身后，一步也不肯离开了。前面护林站的小木屋冒着烟，护林员正站在门口往这边看。")
DialogMgr.UpdateMiss("登山客的日出")
