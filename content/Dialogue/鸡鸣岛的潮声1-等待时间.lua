-- 风停雨住。
DialogMgr.Narrate("两天后，风停了，雨也住了。海面平得像一面镜子。")
EffectMgr.ControlRain(0, false, 2)
DialogMgr.UpdateMiss("鸡鸣岛的潮声")
