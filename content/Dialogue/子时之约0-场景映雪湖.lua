-- 映雪湖边：只有子时（23 时到次日 1 时前）才有人赴约。
local hour = WorldMgr.Time.Hour
if hour ~= 23 and hour ~= 0 then
  if hour >= 1 and hour <= 4 then
    DialogMgr.Narrate("湖边黑漆漆的，一个人影也没有。纸条上写的是子时——夜里十一点到一点；现在已经" .. hour .. "点了，只能等明晚再来。")
  else
    DialogMgr.Narrate("湖边只有几个散步的人和一只打盹的野猫。纸条上写的是子时——夜里十一点到一点；现在才" .. hour .. "点，你来得不是时候。")
  end
  return
end
DialogMgr.Narrate("夜里的映雪湖黑得像一块墨。路灯早熄了，只有对岸的教学楼还亮着两扇窗。")
DialogMgr.Narrate("垂柳底下站着一个人，一身黑衣，脸上蒙着黑布。他背着手，像是已经等了很久。")
if DialogMgr.CheckItem("神秘纸条", 1, false) then
  DialogMgr.Say("黑衣蒙面人", "纸条收到了，人也来了。胆子不小。")
  DialogMgr.Narrate("他伸出两根手指。你把纸条递过去，他看也不看，就揉成一团收进了袖子里。")
  DialogMgr.AddItem("神秘纸条", -1)
else
  DialogMgr.Say("黑衣蒙面人", "来了。胆子不小。")
end
DialogMgr.Say("黑衣蒙面人", "听说前些天有人在操场上三两下就打发了两个混混。我不信道听途说，只信亲眼看见的。")
DialogMgr.Narrate("柳树后面晃出两个人：一个眉上带疤的壮汉，一个瘦得像竹竿的高个子，手里都攥着家伙。")
DialogMgr.Say("刀疤强", "就是他？看着也不怎么样嘛。")
DialogMgr.Say("麻杆", "哥，钱都收了，动手吧，早打完早吃烧烤。")
DialogMgr.Say("黑衣蒙面人", "让我看看你的成色。")
DialogMgr.StoryBattle("子时之约")
