-- 跟保安老周巡逻。
DialogMgr.Say("保安老周", "要！我这老腰，一圈转下来就得歇半天。")
if DialogMgr.CheckItem("学生证", 1, false) then
  DialogMgr.Say("保安老周", "规矩还得走一遍，学生证我瞅瞅——行，本校的，照片比本人精神。")
else
  DialogMgr.Say("保安老周", "学生证都不带？算了算了，你这张脸我认得。")
end
DialogMgr.Say("保安老周", "樱园那边晾衣服的多，常有人顺手牵羊；映雪湖边上黑灯瞎火的，总有小年轻坐在栏杆上拍照，掉下去可不是闹着玩的。")
DialogMgr.Say("保安老周", "你替我两头各转一圈，回来跟我说一声。回来了咱俩杀一盘。")
DialogMgr.AcceptMission("校园夜巡")
