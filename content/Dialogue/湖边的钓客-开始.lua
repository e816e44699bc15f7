-- 湖边钓客的收获。
DialogMgr.Say("湖边钓客", "收获？一上午就钓上来一把水草。回家要挨骂的。")
DialogMgr.Say("湖边钓客", "小伙子，你要是有鱼，三条草鱼、两条鲤鱼，跟我换换？我不白要。")
DialogMgr.AcceptMission("湖边的钓客")
