-- 任务“毕业擂台”的分步对话。
-- 每一段前后各有一行同样的“步骤-人名”标记，谈话面板只运行两行标记之间的部分。

-- 0-武术社社长
if GameMgr.CheckBasicPro("体质", 30) then
  DialogMgr.Say("武术社社长", "底子够了。下个月，武术馆，我给你留压轴的位置。")
  DialogMgr.UpdateMiss("毕业擂台")
else
  DialogMgr.Say("武术社社长", "还差点火候。再去练练，体质上来了再找我。")
end
-- 0-武术社社长

-- 2-武术社社长
DialogMgr.Say("武术社社长", "我当了三年社长，你是最让我省心的一个。")
DialogMgr.Say("武术社社长", "我这就要走出校门了。武术社交给你们，别忘了自己为什么练武。")
DialogMgr.Say("player", "社长，谢谢您。")
DialogMgr.CompleteMission("毕业擂台")
-- 2-武术社社长
