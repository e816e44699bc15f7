-- 被拱了的菜地。
DialogMgr.Say("公园管理员", "野猪！半夜下山，把我种的菜全拱了。你要是能打几头，带三张野猪皮回来，我好跟上面交代。")
DialogMgr.AcceptMission("野猪下山")
