-- 两条狗。
DialogMgr.Narrate("篮球架下，一黄一黑两条狗冲你狂叫，身后护着一个破纸箱。")
DialogMgr.Narrate("纸箱里有几只还没睁眼的小狗。")
DialogMgr.Say("player", "（得带点吃的来才行。）")
DialogMgr.UpdateMiss("流浪狗的烦恼")
