-- 住持认出了藏宝图碎片。
if DialogMgr.CheckItem("藏宝图碎片", 1, false) then
  DialogMgr.Narrate("住持接过碎片，翻到背面，看见那枚莲花小印，扫帚“啪”地倒在了台阶上。")
else
  DialogMgr.Narrate("碎片不在身上，你只好照着记忆说：弯弯曲曲的线，一角写着“鸡鸣岛”，背面一枚莲花里头一个“佛”字的小印。住持手里的扫帚停住了。")
end
DialogMgr.Say("佛光寺住持", "……这枚印，是老衲年轻时自己刻的。四十年了，没想到还能再见到它盖过的东西。")
DialogMgr.Say("佛光寺住持", "施主是从哪里得来的？")
DialogMgr.Say("player", "森林公园的松林里，几个偷猎的人夜里在挖坑，说是一个黑衣人雇的。再往前，是映雪湖边一个蒙面人，给了我一页手抄的拳谱。")
DialogMgr.Narrate("住持闭上眼睛，半晌没有说话。殿里的香灰落了一截。")
DialogMgr.Say("佛光寺住持", "他回来了。")
DialogMgr.Say("佛光寺住持", "施主，随老衲到藏经阁前走一走。有些话，在佛像面前，老衲说不出口。")
DialogMgr.AcceptMission("藏经阁的锁")
