-- 崔雪儿的碎照片。
DialogMgr.Say("崔雪儿", "这是我和崔乐小时候的合影……被他撕碎了，说是生我的气。")
DialogMgr.Say("崔雪儿", "碎片我都捡回来了，可我怎么也拼不好。")
DialogMgr.AcceptMission("破碎的合影")
