-- 孙不群的委托。
DialogMgr.Say("孙不群", "治安？唉，一言难尽。火车上、商业街、澡堂、图书馆，到处都有小混混。")
DialogMgr.Say("孙不群", "你替我收拾几个，把他们的证明带回来。带够了数，学校有奖励。")
DialogMgr.AcceptMission("小混混的末日")
