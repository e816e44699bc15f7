-- 申请补考。
DialogMgr.Say("老师", "补考？可以。不过你先把教室那块黑板擦干净——上学期的粉笔灰都没人管。")
DialogMgr.AcceptMission("补考大作战")
