-- 巡到映雪湖。
DialogMgr.Narrate("湖边的栏杆上果然坐着两个拍照的学生。你咳嗽一声，他们吓得一哆嗦，乖乖从栏杆上跳了下来，连声说“马上走马上走”。")
DialogMgr.UpdateMiss("校园夜巡")
