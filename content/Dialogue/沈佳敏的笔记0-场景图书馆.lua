-- 找到了笔记本。
DialogMgr.Narrate("靠窗那排座位底下，躺着一本贴满卡通贴纸的笔记本。")
DialogMgr.Narrate("扉页上写着：沈佳敏，国术课。")
DialogMgr.UpdateMiss("沈佳敏的笔记")
