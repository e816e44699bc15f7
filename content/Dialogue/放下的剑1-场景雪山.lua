-- 雪山上找到了陈秋风。
DialogMgr.Narrate("风卷着雪粒子打在脸上，生疼。山道拐角的背风处，陈秋风一个人站着，剑已经出了鞘。")
DialogMgr.Say("陈秋风", "萧寒山！我是陈远舟的孙子！你出来！")
DialogMgr.Narrate("回答他的不是人声。四周的雪坡上一下子站起来好几个黑布蒙面的人，把山道前后都堵死了。")
DialogMgr.Say("寒山门人", "师父说了，姓陈的小子会来。师父还说，他不值得师父亲自下山。")
DialogMgr.Say("陈秋风", "你们……")
DialogMgr.Say("player", "秋风，剑别握那么紧。我来了。")
DialogMgr.StoryBattle("放下的剑")
