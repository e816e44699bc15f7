-- 琢磨大爷的步子。
DialogMgr.Narrate("你一整天都在琢磨大爷的话：脚跟别落死，膝盖留点弯，气往下沉。走路时试，上楼时试，连排队打饭都在试，引得食堂大师傅直瞅你。")
DialogMgr.Narrate("夜深了，你定好闹钟：明早六点，再去操场。")
DialogMgr.UpdateMiss("四十年的跑道")
