-- 打跑了雇来的混混。
DialogMgr.Narrate("两个混混挨了几下，互相看了一眼，揣着钱一溜烟跑出了操场。")
DialogMgr.UpdateMiss("武痴的挑战")
