-- 被寒山门人打退。
DialogMgr.Narrate("你和陈秋风背靠背退到了山道边上，脚下的雪一松，两个人一起滚下了半面雪坡。")
DialogMgr.Say("陈秋风", "咳……他们没追。是在等我们再上去。")
DialogMgr.Say("player", "先下山喘口气，再回来。")
