-- 树上的胖橘猫。
DialogMgr.Narrate("一棵老松树的树杈上，趴着一团橘色的毛球。")
DialogMgr.Narrate("它睁开一只眼睛看了看你，然后“哈——”地冲你哈了一口气。")
DialogMgr.UpdateMiss("新开的宠物店猫")
