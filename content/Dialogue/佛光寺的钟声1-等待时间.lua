-- 远处的钟声。
DialogMgr.Narrate("“咚——”远处传来一声悠长的钟鸣，整座山都安静了下来。")
DialogMgr.UpdateMiss("佛光寺的钟声")
