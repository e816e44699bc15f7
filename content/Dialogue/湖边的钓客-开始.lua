-- 钓客想换鱼。
DialogMgr.Say("湖边钓客", "一上午，就钓上来一把水草。回家又要被老伴笑话了。")
DialogMgr.Say("湖边钓客", "小伙子，你要是有鱼，换我几条？三条草鱼，两条鲤鱼。")
DialogMgr.AcceptMission("湖边的钓客")
