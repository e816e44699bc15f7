-- 拦住了崔乐。
DialogMgr.Narrate("崔乐被你按在草地上，挣了两下，忽然“哇”地哭了出来。")
DialogMgr.Say("崔乐", "我就是想让我姐多看我一眼……她一上大学就不理我了……")
DialogMgr.Say("player", "东西还回去，剩下的去跟你姐说。")
DialogMgr.UpdateMiss("樱园的小偷")
