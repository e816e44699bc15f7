-- 母鸡忍无可忍。
DialogMgr.Narrate("第五个鸡蛋刚到手，母鸡就炸起了一身毛，扑棱着翅膀冲你扑了过来！")
DialogMgr.StoryBattle("偷蛋特殊")
