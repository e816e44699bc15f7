-- 图书馆的笔记本。
DialogMgr.Narrate("靠窗的座位底下，躺着一本贴满猫咪贴纸的笔记本，扉页上写着“沈佳敏”。")
DialogMgr.UpdateMiss("沈佳敏的笔记")
