-- 白狼王退走，雪地里留下人的脚印。
DialogMgr.Narrate("白狼王挨了你最后一记，在雪地里打了个滚，爬起来，冲着山顶长嚎一声。")
DialogMgr.Narrate("狼群跟着它，一头接一头退进了风雪里。它走到山口最高处时回过头，用那只独眼看了你很久。")
DialogMgr.Narrate("风稍稍停了。你这才发现，狼群刚才守着的那片雪地上，有一串人的脚印，一直往山顶延伸。脚印很浅，步子很匀，像是走的人根本不怕冷，也不累。")
DialogMgr.Narrate("脚印旁边的岩石上，勾着一缕被风撕破的黑布。")
DialogMgr.Say("player", "（又是黑衣……狼不是自己下山的，是被他赶下来的。）")
DialogMgr.Say("player", "（现在上去，还不是时候。先下山吧。）")
DialogMgr.UpdateMiss("雪山之约")
MissionManager.SetTrigger("雪山之约", "等待时间2", 24)
