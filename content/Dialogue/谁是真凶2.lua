-- 《谁是真凶》第二章：钥匙与脚印。
DialogMgr.Narrate("《谁是真凶·第二章　第四把钥匙》")
DialogMgr.Narrate("你在游戏里翻开了保洁室的登记本。最后一页写着：钥匙昨晚被借走过一次，借的人只签了一个“高”字。")
DialogMgr.Say("高远", "那是我借的没错。我的那把丢了半个月了，昨天下午去拿备用的——六点就还回去了。")
DialogMgr.Say("刘阿姨", "是还了。可我早上来的时候，钥匙挂钩上是湿的，像是被人攥了一路汗。")
DialogMgr.Narrate("体育馆后门外是一片刚浇过水的草坪。泥地上留着一串脚印，鞋底的花纹很特别：一圈一圈的，像树的年轮。")
local pick = DialogMgr.Menu({"比对队员们的鞋", "去找高远丢的那把钥匙"})
if pick == 1 then
  DialogMgr.Narrate("全队只有两个人穿这种纹路的训练鞋：队长高远，和替补小满。鞋是同一天团购的。")
else
  DialogMgr.Narrate("你在器械室的镁粉桶底下摸到了一把钥匙，钥匙圈上挂着一枚褪色的队徽——那是高远入队那年发的。")
end
DialogMgr.Say("player", "丢了半个月的钥匙，为什么会出现在器械室？谁最常待在那里？")
DialogMgr.Narrate("屏幕一黑：“线索已记录。第三章解锁。”")
DialogMgr.AddSpecialTag("谁是真凶2", 1)
