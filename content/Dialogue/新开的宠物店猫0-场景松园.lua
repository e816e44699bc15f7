-- 松树上的胖橘猫。
DialogMgr.Narrate("一棵老松树的树杈上，蹲着一团橘色的毛球，正冲你“哈——”地哈气。")
DialogMgr.UpdateMiss("新开的宠物店猫")
