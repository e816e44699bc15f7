-- 酒保有心事。
DialogMgr.Say("酒保", "……被你看出来了。")
DialogMgr.Narrate("酒保放下杯子，从酒柜最里面拿出一瓶桂花酒，瓶口用红绳缠了好几圈。")
DialogMgr.Say("酒保", "鸡鸣岛上有个老渔夫，我年轻时候跟他出过五年海。后来遇上一场大风，船差点翻了，我吓破了胆，上岸就再没回去，连声招呼都没打。")
DialogMgr.Say("酒保", "他好这一口。我……没脸自己去。你替我送一趟，什么也不用说，放下就走。")
DialogMgr.AddItem("桂花酒", 1)
DialogMgr.AcceptMission("酒保的托付")
