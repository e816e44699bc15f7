-- 让混混跑了。
DialogMgr.Narrate("混混扛着货跑远了，巷子里只剩一地碎纸箱。")
