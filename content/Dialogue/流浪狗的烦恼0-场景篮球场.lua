-- 护着纸箱的狗。
DialogMgr.Narrate("篮球场边，一黄一黑两条狗冲你狂叫，身后护着一个纸箱，里面窸窸窣窣的——是一窝小狗。")
DialogMgr.UpdateMiss("流浪狗的烦恼")
