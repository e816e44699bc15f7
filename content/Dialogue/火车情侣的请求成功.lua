-- 赶走了商业街流氓。
DialogMgr.Say("商业街流氓", "行……你给我等着！")
DialogMgr.Narrate("流氓头子捂着肚子，带着三个小弟灰溜溜地钻进了巷子。")
DialogMgr.UpdateMiss("火车情侣的请求")
