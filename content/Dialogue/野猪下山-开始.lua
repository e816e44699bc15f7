-- 菜地被拱了。
DialogMgr.Say("公园管理员", "看看，看看！我种了一个春天的菜，一晚上就被野猪拱平了。")
DialogMgr.Say("公园管理员", "你要是能收拾几头野猪，带三张野猪皮回来，我也好跟上面交代。")
DialogMgr.AcceptMission("野猪下山")
