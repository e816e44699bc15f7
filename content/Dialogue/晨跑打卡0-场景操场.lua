-- 晨跑五圈。
DialogMgr.Narrate("天刚蒙蒙亮，你绕着操场跑了五圈，呼出的气在晨光里变成白雾。")
DialogMgr.UpdateMiss("晨跑打卡")
