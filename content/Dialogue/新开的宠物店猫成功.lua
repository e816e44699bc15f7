-- 四号楼累了。
DialogMgr.Narrate("折腾了半天，四号楼终于累了，乖乖地被你抱在怀里。")
DialogMgr.UpdateMiss("新开的宠物店猫")
