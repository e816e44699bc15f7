-- 孙不群的委托。
DialogMgr.Say("孙不群", "校园里的混混越来越多了，保卫处抓都抓不过来。")
DialogMgr.Say("孙不群", "你要是收拾了他们，把他们的证明带给我，我给你记功。")
DialogMgr.AcceptMission("小混混的末日")
