-- 一炉铁打完了。
DialogMgr.Narrate("最后一块铁淬进水槽，“嗤”的一声冒起一大团白汽。炉火小了下来，打铁巷里终于能听见别的声音。")
DialogMgr.UpdateMiss("打铁帮工")
