-- 撕碎的老照片。
DialogMgr.Say("崔雪儿", "这个？是我和崔乐小时候的合影。那天吵架，他一生气就给撕了。")
DialogMgr.Narrate("崔雪儿摊开手心，是七八块碎片，边角都磨毛了。")
DialogMgr.AcceptMission("破碎的合影")
