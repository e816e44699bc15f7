-- 申请补考。
DialogMgr.Say("老师", "补考？可以。不过先把教室那块黑板擦干净，擦得能照出人影为止。")
DialogMgr.AcceptMission("补考大作战")
