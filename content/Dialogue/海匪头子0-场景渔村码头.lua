-- 旧码头截住海匪头子：他天黑以后才回来取淡水（19 点到次日 5 点）。
local hour = WorldMgr.Time.Hour
if hour >= 19 or hour < 5 then
  DialogMgr.Narrate("风很大，马灯被吹得东倒西歪。一个络腮胡大汉扛着两桶淡水，从礁石那边大步走过来，腰里的弯刀磕得叮当响。")
  DialogMgr.Narrate("他身后跟着两个手下，其中一个怀里抱着一只锈迹斑斑的铁箱子。")
  DialogMgr.Say("海匪头子", "我当是谁，原来是把我的人撵下岛的那个学生。")
  DialogMgr.Say("player", "箱子放下。那不是你的东西。")
  DialogMgr.Say("海匪头子", "也不是你的。谁出钱就是谁的，这是海上的规矩。那个黑衣服的出了二十万。")
  DialogMgr.Say("海匪头子", "你要是能出二十一万，我现在就卖给你。出不起？")
  DialogMgr.Narrate("他把水桶往地上一放，慢慢抽出了弯刀。")
  DialogMgr.Say("海匪头子", "那就按岸上的规矩来：谁拳头硬，就是谁的。")
  DialogMgr.StoryBattle("海匪头子")
else
  DialogMgr.Narrate("白天的旧码头只剩几个留守的小喽啰，在坑边打着盹。礁石后面的湾里泊着一条船，甲板上一个人影也没有。")
  DialogMgr.Say("player", "（老渔夫说他天黑以后才回来取水。等天黑再来。）")
end
