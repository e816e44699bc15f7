-- 新社员第一次以社员身份走进武术馆。
DialogMgr.Narrate("你刚推开武术馆的门，里面的老社员们就列成两排，噼里啪啦地鼓起掌来。")
DialogMgr.Say("陈秋风", "欢迎新人！来一个！来一个！")
DialogMgr.Narrate("在一片起哄声里，你硬着头皮打了半套广播体操。大家笑成一团，却没有一个人笑话你。")
DialogMgr.Say("武术社社长", "行了，别闹了。新来的，过来领社服。")
DialogMgr.UpdateMiss("武术社招新")
