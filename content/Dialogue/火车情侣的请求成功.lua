-- 打退了商业街的流氓。
DialogMgr.Narrate("几个回合下来，小混混们东倒西歪，流氓头子捂着肚子往后退。")
DialogMgr.Say("商业街流氓", "行，你有种……咱们走着瞧！")
DialogMgr.Narrate("一伙人骂骂咧咧地钻进了小巷，再没回头。")
DialogMgr.UpdateMiss("火车情侣的请求")
