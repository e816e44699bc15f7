-- 在松园找到画眉。
DialogMgr.Narrate("松园里静悄悄的，只有一棵老松树上吵得厉害：一只灰松鼠蹲在树杈上，正冲着一只画眉甩尾巴，画眉也不示弱，扑着翅膀啄它。")
DialogMgr.Say("player", "小满？")
DialogMgr.Narrate("你吹了声口哨。画眉歪着脑袋看了你一眼，又回头冲松鼠骂了一串，这才飞下来，落在你的手腕上。")
DialogMgr.Narrate("松鼠在树上气得直跺脚。你捧着画眉，赶紧往江湾镇走。")
DialogMgr.UpdateMiss("江边的画眉")
