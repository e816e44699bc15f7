-- 饭点过去了。
DialogMgr.Narrate("饭点终于过去了，后厨安静下来，只剩下洗碗池里哗哗的水声。")
DialogMgr.UpdateMiss("食堂帮厨")
