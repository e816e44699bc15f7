-- 在鸡鸣岛看见气球。
DialogMgr.Narrate("刚下船，你就看见了：码头边一条旧渔船的桅杆上，五颜六色的气球扎成了一大团，在海风里一鼓一鼓的，像桅杆顶上开了一朵花。")
DialogMgr.Narrate("渔船是老渔夫的。")
DialogMgr.UpdateMiss("飞走的气球")
