-- 毕业擂台。
DialogMgr.Narrate("武术馆里座无虚席，连窗台上都坐满了人。你踏上擂台的那一刻，掌声像潮水一样涌来。")
DialogMgr.Narrate("对手是体育学院的师兄，一拳一脚都沉得吓人。你想起老渔夫说的话，不硬顶，顺着他的劲走。")
DialogMgr.Narrate("最后一招，你借力一带，师兄踉跄着退出了擂台边线。全场安静了一秒，然后炸开了锅。")
DialogMgr.UpdateMiss("毕业擂台")
