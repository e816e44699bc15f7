-- 赶走了挖坑的海匪。
DialogMgr.Narrate("最后一把铁锹飞进了海里。海匪们捂着胳膊腿往快艇上跑，有一个跑掉了一只鞋也不敢回头捡。")
DialogMgr.Say("鸡鸣岛海匪", "你等着！等老大回来，有你好看的！")
DialogMgr.Say("player", "你们老大去哪了？")
DialogMgr.Say("鸡鸣岛海匪", "关你屁事！……他、他前天半夜自己一个人上岛转了一圈，回来就不让我们挖这边了，说是“用不着了”……哎我跟你说这个干嘛！")
DialogMgr.Narrate("快艇突突地开走了，留下满地的坑和两盏还亮着的马灯。")
DialogMgr.UpdateMiss("海匪上岛")
