-- 四号楼累了。
DialogMgr.Narrate("折腾了半天，四号楼终于累了，翻着肚皮让你抱了起来。")
DialogMgr.UpdateMiss("新开的宠物店猫")
