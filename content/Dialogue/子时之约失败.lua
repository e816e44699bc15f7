-- 没能过打手那一关；下一个子时还可以再来。
DialogMgr.Narrate("你被刀疤强一肩膀撞翻在湖边的草地上，眼冒金星。")
DialogMgr.Say("麻杆", "就这？哥，咱这钱挣得也太容易了。")
DialogMgr.Say("黑衣蒙面人", "……看来是我高看你了。")
DialogMgr.Say("黑衣蒙面人", "湖就在这儿，跑不了。哪天你觉得自己配得上，子时再来。")
DialogMgr.Narrate("等你爬起来，三个人都不见了，只有湖面上的风一阵阵地吹。")
-- 下一个子时再提醒一声。
MissionManager.SetTrigger("子时之约", "等待时间0", (23 - WorldMgr.Time.Hour - 1) % 24 + 1)
